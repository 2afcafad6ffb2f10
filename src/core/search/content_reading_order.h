// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/search/content_candidates.h"
#include "core/search/content_reading.h"
#include "core/search/content_runner.h"

namespace tessaly {

// Where the files of a search lie: the host's answer, or a test's.
class DiskPlaces {
 public:
  virtual ~DiskPlaces() = default;
  // Whether the file system on a device sits on a spinning disk.
  virtual bool spinning(quint64 device) const = 0;
  // Where an open file's first stored block lies on its device; nothing when that cannot be told.
  virtual std::optional<quint64> firstPhysicalOffset(const platform::ReadOnlyFile& file) const = 0;

  static const DiskPlaces& host();
};

// The files a hash phase reads, in the order they are read, and where each run starts (the
// last entry is the end). A run's files lie in one folder.
struct FolderRuns {
  std::vector<ContentCandidate*> files;
  std::vector<size_t> starts;
};

// The order in which the hash phases read the files. Folder by folder (walk order within a
// folder), except on a spinning disk: there the files are read in the order of their first
// blocks on the disk, so that the head sweeps the disk once per phase instead of seeking back
// and forth between folders. Files whose place cannot be told follow the others, folder by folder.
class ReadingOrder {
 public:
  ReadingOrder(const CandidateFiles& files, const DiskPlaces& places) : files_(files), places_(places) {}

  // The files of the groups in reading order. On a spinning disk, a file not met before is
  // first opened to ask where it lies; that runs as the phase with nothing read (a file the
  // walk did not list is given no place, and the phase's own opening tells what became of it),
  // and the runner is told the disk spins.
  FolderRuns runsOf(std::vector<CandidateGroup>& groups, PhaseRunner& runner, ContentPhase phase, qint64 bytes);
  // Whether a file of the group lies on a spinning disk.
  bool onSpinningDisk(const CandidateGroup& group);

 private:
  bool onSpinningDisk(const ContentCandidate& candidate);
  void locate(std::vector<ContentCandidate*> unplaced, PhaseRunner& runner, ContentPhase phase, qint64 files,
              qint64 bytes);

  const CandidateFiles& files_;
  const DiskPlaces& places_;
  std::map<quint64, bool> spinningDevices_;
  // By collection index, for the files on spinning disks: where each begins on its disk.
  std::vector<quint64> firstBlocks_;
};

}  // namespace tessaly
