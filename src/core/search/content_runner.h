// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

#include "core/search/content_candidates.h"
#include "core/search/content_phase.h"

namespace tessaly {

// What the phases of the "Same contents" search share: a few reader threads, the progress
// (reports, pumps and the cancel), the counts of the running phase and the files left out so
// far. The walk and the grouping stay on the calling thread; only the reading runs elsewhere,
// so a window stays live.
class PhaseRunner {
 public:
  // How often the calling thread reports while the readers work.
  static constexpr std::chrono::milliseconds kReportInterval{10};
  // Readers by the cores: enough to keep a disk busy and use a few cores.
  static constexpr unsigned kFewestReaders = 2;
  static constexpr unsigned kMostReadersByCores = 4;
  // While the readers mostly wait on the disk, more of them keep more reads in flight, which a
  // solid-state disk serves at once; at most this many.
  static constexpr unsigned kMostReaders = 8;

  explicit PhaseRunner(Progress& progress) : progress_(progress) {}

  // Safe from any thread: the readers stop after the block they are reading.
  bool cancelled() const { return progress_.cancelled(); }

  // Runs job(i) for every i below jobs on the reader threads, each i once, and returns when
  // all have ended. Meanwhile the calling thread reports the phase's progress against these
  // totals, once before any reading and then every few milliseconds, and pumps as often; and
  // while the readers use less than half the cores they may, it adds a reader. Jobs test
  // cancelled() themselves.
  void run(ContentPhase phase, size_t jobs, qint64 files, qint64 bytes, const std::function<void(size_t)>& job);
  // On a spinning disk more reads in flight only make the head seek: the readers stay as many
  // as the cores ask for.
  void readFromSpinningDisk() { spinningDisk_ = true; }
  // Jobs tell what they have read.
  void counted(qint64 files, qint64 bytes);
  void reportProgress(const ContentProgress& progress);

  // Takes the files that could not be read or changed out of the groups, noting each, and
  // drops the groups left with fewer than two files.
  void settle(std::vector<CandidateGroup>& groups);
  // Collection indexes, each file once.
  const std::vector<quint32>& unreadable() const { return unreadable_; }
  const std::vector<quint32>& changed() const { return changed_; }

 private:
  Progress& progress_;
  bool spinningDisk_ = false;
  std::atomic<qint64> filesDone_{0};
  std::atomic<qint64> bytesDone_{0};
  std::vector<quint32> unreadable_;
  std::vector<quint32> changed_;
};

}  // namespace tessaly
