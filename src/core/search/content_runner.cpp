// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_runner.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace tessaly {
namespace {

// The cores this process may run on, which a pinned or confined process has fewer of.
unsigned coreCount() { return unsigned(std::max(1, QThread::idealThreadCount())); }

// The number of cores is clamped between the runner's fewest and most readers, then capped by the
// number of jobs. With 2 jobs, at most 2 readers start.
unsigned readerCount(size_t jobs) {
  const unsigned wanted = std::clamp(coreCount(), PhaseRunner::kFewestReaders, PhaseRunner::kMostReadersByCores);
  return unsigned(std::min<size_t>(wanted, jobs));
}

// Whether the readers waited more than they worked since the last look: the process's time on
// the cores against the cores they could have had.
class WaitingReaders {
 public:
  bool waitedSinceLastLook(unsigned readers) {
    // std::clock counts the processor time of the whole process across all its threads, not of the
    // readers alone.
    const std::clock_t cpuNow = std::clock();
    const auto wallNow = std::chrono::steady_clock::now();
    const double cpuSeconds = double(cpuNow - cpu_) / CLOCKS_PER_SEC;
    // For example, 4 readers on 8 cores over 0.5 seconds could use 2 core-seconds. Less than 1
    // second of processor time means they mostly waited.
    const double coreSeconds = std::chrono::duration<double>(wallNow - wall_).count() * std::min(readers, coreCount());
    cpu_ = cpuNow;
    wall_ = wallNow;
    return cpuSeconds < kBusyShare * coreSeconds;
  }

 private:
  static constexpr double kBusyShare = 0.5;
  std::clock_t cpu_ = std::clock();
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
};

}  // namespace

void PhaseRunner::run(ContentPhase phase, size_t jobs, qint64 files, qint64 bytes,
                      const std::function<void(size_t)>& job) {
  // The counts start again at zero for each phase; counted adds to them from the jobs.
  filesDone_ = 0;
  bytesDone_ = 0;
  const auto progressNow = [&] { return ContentProgress{phase, filesDone_.load(), files, bytesDone_.load(), bytes}; };
  reportProgress(progressNow());
  // The phase's start is reported even when there is nothing to run.
  if (jobs == 0 || cancelled()) return;

  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  unsigned running = 0;
  // Threads of its own for each phase: a thread takes the rights of the one that starts it.
  std::vector<std::thread> readers;
  // On a spinning disk the limit is the cores-based count; otherwise it is kMostReaders. Either
  // way it is never more than the jobs.
  const unsigned mostReaders = unsigned(std::min<size_t>(spinningDisk_ ? readerCount(jobs) : kMostReaders, jobs));
  readers.reserve(mostReaders);
  const auto addReader = [&] {
    ++running;
    readers.emplace_back([&] {
      // Each reader takes the next job index from the shared counter until the jobs run out or the
      // search is cancelled.
      for (size_t i = next++; i < jobs && !cancelled(); i = next++) job(i);
      const std::lock_guard<std::mutex> lock(mutex);
      // The count is lowered under the mutex, so that the waiting loop cannot miss the last reader
      // finishing.
      if (--running == 0) finished.notify_one();
    });
  };
  std::unique_lock<std::mutex> lock(mutex);
  for (unsigned r = 0; r < readerCount(jobs); ++r) addReader();
  WaitingReaders waiting;
  // Wakes every kReportInterval to report progress, until the predicate sees that no reader is
  // left running.
  while (!finished.wait_for(lock, kReportInterval, [&] { return running == 0; })) {
    const unsigned readersNow = running;
    // The mutex is released while reporting, so that readers finishing meanwhile are not held up.
    lock.unlock();
    reportProgress(progressNow());
    progress_.pump();
    // One reader is added only below the limit, while jobs remain, and when the readers waited
    // more than they worked, which means they were held up by the disk rather than by the
    // processor.
    const bool addOne = readers.size() < mostReaders && next < jobs && waiting.waitedSinceLastLook(readersNow);
    lock.lock();
    // No reader is added once all have finished, so the wait's predicate can end the loop.
    if (addOne && running > 0) addReader();
  }
  lock.unlock();
  for (std::thread& reader : readers) reader.join();
  // The last report shows the totals the phase reached, including after cancellation.
  reportProgress(progressNow());
}

void PhaseRunner::counted(qint64 files, qint64 bytes) {
  // Relaxed order is enough here: the counts are only read for progress reports.
  filesDone_.fetch_add(files, std::memory_order_relaxed);
  bytesDone_.fetch_add(bytes, std::memory_order_relaxed);
}

void PhaseRunner::reportProgress(const ContentProgress& progress) { progress_.report(progressStatus(progress)); }

// Removes the unreadable and changed candidates, recording their file indexes. Then it drops every
// group left with fewer than two files.
void PhaseRunner::settle(std::vector<CandidateGroup>& groups) {
  for (CandidateGroup& group : groups) {
    std::erase_if(group, [this](const ContentCandidate& candidate) {
      if (candidate.state == CandidateState::Unreadable) unreadable_.push_back(candidate.file);
      if (candidate.state == CandidateState::Changed) changed_.push_back(candidate.file);
      return candidate.state == CandidateState::Unreadable || candidate.state == CandidateState::Changed;
    });
  }
  std::erase_if(groups, [](const CandidateGroup& group) { return group.size() < 2; });
}

}  // namespace tessaly
