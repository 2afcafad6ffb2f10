// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_runner.h"

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tessaly {
namespace {

unsigned readersByCores() {
  return std::clamp(unsigned(std::max(1, QThread::idealThreadCount())), PhaseRunner::kFewestReaders,
                    PhaseRunner::kMostReadersByCores);
}

// Jobs that wait without working stand for reads that wait on the disk: more readers join,
// except on a spinning disk, and every job still runs once.
TEST(PhaseRunner, ReadersWaitingOnTheDiskAreJoinedByMoreExceptOnASpinningDisk) {
  constexpr size_t kJobs = 400;
  for (bool spinning : {false, true}) {
    SCOPED_TRACE(spinning ? "spinning" : "solid-state");
    Progress silent;
    PhaseRunner runner(silent);
    if (spinning) runner.readFromSpinningDisk();
    std::vector<std::atomic<int>> runs(kJobs);
    std::mutex mutex;
    std::set<std::thread::id> readers;
    runner.run(ContentPhase::FirstBlocks, kJobs, qint64(kJobs), 0, [&](size_t job) {
      ++runs[job];
      {
        const std::lock_guard<std::mutex> lock(mutex);
        readers.insert(std::this_thread::get_id());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const std::atomic<int>& count) { return count == 1; }));
    if (spinning) {
      EXPECT_LE(readers.size(), readersByCores());
    } else {
      EXPECT_GT(readers.size(), readersByCores());
      EXPECT_LE(readers.size(), PhaseRunner::kMostReaders);
    }
  }
}

// A cancel stops the readers, the added ones too, before the jobs run out.
TEST(PhaseRunner, ACancelStopsEveryReader) {
  constexpr size_t kJobs = 100000;
  Progress progress;
  PhaseRunner runner(progress);
  std::atomic<size_t> ran{0};
  runner.run(ContentPhase::Bytes, kJobs, qint64(kJobs), 0, [&](size_t) {
    if (++ran == 50) progress.cancel();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_LT(ran.load(), 50 + size_t(PhaseRunner::kMostReaders));
}

}  // namespace
}  // namespace tessaly
