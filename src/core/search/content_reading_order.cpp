// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_reading_order.h"

#include <algorithm>
#include <limits>

#include "platform/disk_kind.h"

namespace tessaly {
namespace {

// A phase reads the files of one folder in runs of at most this many at a time, so that a
// huge folder still spreads over the readers.
constexpr size_t kMostFilesPerFolderRun = 256;

// What firstBlocks_ holds for a file not asked yet, and for one whose place cannot be told.
constexpr quint64 kNotAsked = std::numeric_limits<quint64>::max();
// A second marker, kept apart from kNotAsked, stands for a file that was asked but gave no place.
// It is therefore not asked again in later phases, and it is moved behind the placed files.
constexpr quint64 kUntold = kNotAsked - 1;

// The host's answers come straight from the platform layer.
class HostDiskPlaces final : public DiskPlaces {
 public:
  bool spinning(quint64 device) const override { return platform::onSpinningDisk(device); }
  std::optional<quint64> firstPhysicalOffset(const platform::ReadOnlyFile& file) const override {
    return file.firstPhysicalOffset();
  }
};

// The files of the groups in folder order (walk order within a folder).
std::vector<ContentCandidate*> inFolderOrder(std::vector<CandidateGroup>& groups, const CandidateFiles& files) {
  // The pointers point into the groups' vectors and stay valid only while those vectors are left
  // unchanged.
  std::vector<ContentCandidate*> ordered;
  for (CandidateGroup& group : groups) {
    for (ContentCandidate& candidate : group) ordered.push_back(&candidate);
  }
  // Sorts by folder index, then by collection index within a folder.
  std::sort(ordered.begin(), ordered.end(), [&](const ContentCandidate* a, const ContentCandidate* b) {
    const quint32 folderA = files.folder(*a);
    const quint32 folderB = files.folder(*b);
    return folderA != folderB ? folderA < folderB : a->file < b->file;
  });
  return ordered;
}

// Cuts files, in the order they are to be read, into runs of one folder.
FolderRuns inRuns(std::vector<ContentCandidate*> ordered, const CandidateFiles& files) {
  FolderRuns runs;
  runs.files = std::move(ordered);
  for (size_t i = 0; i < runs.files.size(); ++i) {
    const bool newFolder = i == 0 || files.folder(*runs.files[i]) != files.folder(*runs.files[i - 1]);
    // A new run starts at each change of folder and after every 256 files of one folder. 600 files
    // of one folder give starts 0, 256 and 512. The i == 0 case pushes first, so starts.back()
    // always exists.
    if (newFolder || i - runs.starts.back() >= kMostFilesPerFolderRun) runs.starts.push_back(i);
  }
  // The end entry makes the number of runs starts.size() - 1; an empty input gives starts {0} and
  // no runs.
  runs.starts.push_back(runs.files.size());
  return runs;
}

}  // namespace

const DiskPlaces& DiskPlaces::host() {
  static const HostDiskPlaces places;
  return places;
}

FolderRuns ReadingOrder::runsOf(std::vector<CandidateGroup>& groups, PhaseRunner& runner, ContentPhase phase,
                                qint64 bytes) {
  std::vector<ContentCandidate*> ordered = inFolderOrder(groups, files_);
  std::vector<ContentCandidate*> unplaced;
  for (ContentCandidate* candidate : ordered) {
    if (!onSpinningDisk(*candidate)) continue;
    // The table is made only when a file on a spinning disk is met, and it is kept across phases.
    // While it is empty, every phase keeps plain folder order.
    if (firstBlocks_.empty()) firstBlocks_.assign(files_.count(), kNotAsked);
    if (firstBlocks_[candidate->file] == kNotAsked) unplaced.push_back(candidate);
  }
  if (firstBlocks_.empty()) return inRuns(std::move(ordered), files_);
  // The runner is told before locate runs, so that the locating phase already uses the reader
  // limit for spinning disks.
  runner.readFromSpinningDisk();
  // Locating reports the phase's own file and byte totals. Only the files not asked in an earlier
  // phase are opened.
  if (!unplaced.empty()) locate(std::move(unplaced), runner, phase, qint64(ordered.size()), bytes);

  const auto placeOf = [&](const ContentCandidate* candidate) {
    const quint64 place = firstBlocks_[candidate->file];
    // Files never asked, including those on disks that do not spin once the table exists, are
    // treated as having no place.
    return place == kNotAsked ? kUntold : place;
  };
  // A stable partition puts the placed files first and keeps the others in folder order behind
  // them.
  const auto untold = std::stable_partition(ordered.begin(), ordered.end(),
                                            [&](const ContentCandidate* c) { return placeOf(c) != kUntold; });
  std::stable_sort(ordered.begin(), untold, [&](const ContentCandidate* a, const ContentCandidate* b) {
    const quint64 deviceA = files_.device(*a);
    const quint64 deviceB = files_.device(*b);
    // Placed files are sorted by device, then by their first block's offset on it, so that each
    // disk is swept once.
    return deviceA != deviceB ? deviceA < deviceB : placeOf(a) < placeOf(b);
  });
  return inRuns(std::move(ordered), files_);
}

bool ReadingOrder::onSpinningDisk(const CandidateGroup& group) {
  // Stops at the first file found on a spinning disk.
  return std::any_of(group.begin(), group.end(), [this](const ContentCandidate& c) { return onSpinningDisk(c); });
}

bool ReadingOrder::onSpinningDisk(const ContentCandidate& candidate) {
  const quint64 device = files_.device(candidate);
  const auto known = spinningDevices_.find(device);
  if (known != spinningDevices_.end()) return known->second;
  // Each device is asked once, and the answer is kept in spinningDevices_ for later candidates and
  // phases.
  return spinningDevices_[device] = places_.spinning(device);
}

void ReadingOrder::locate(std::vector<ContentCandidate*> unplaced, PhaseRunner& runner, ContentPhase phase,
                          qint64 files, qint64 bytes) {
  const FolderRuns runs = inRuns(std::move(unplaced), files_);
  // Each folder run is one job. A job writes only the firstBlocks_ entries of its own run's files.
  runner.run(phase, runs.starts.size() - 1, files, bytes, [&](size_t run) {
    for (size_t i = runs.starts[run]; i < runs.starts[run + 1] && !runner.cancelled(); ++i) {
      const ContentCandidate& candidate = *runs.files[i];
      platform::ReadOnlyFile file;
      std::optional<quint64> place;
      // A file that cannot be opened, or is not the one the walk listed, gets no place. Its state
      // is left for the phase's own opening to set.
      if (files_.openListed(candidate, file)) place = places_.firstPhysicalOffset(file);
      firstBlocks_[candidate.file] = place.value_or(kUntold);
    }
  });
}

}  // namespace tessaly
