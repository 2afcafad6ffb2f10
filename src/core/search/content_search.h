// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/search/content_phase.h"
#include "core/search/content_reading_order.h"
#include "core/search/content_runner.h"
#include "core/search/file_collection.h"

namespace tessaly {

// What the "Same contents" search found.
struct ContentGroups {
  // Collection indexes of files with equal bytes, each group in collection order, the groups
  // in the order of their first files. The empty files are one group.
  std::vector<std::vector<quint32>> groups;
  std::vector<quint32> unreadable;  // files that could not be read, each once
  std::vector<quint32> changed;     // files that changed during the search, left out
};

// Files are duplicates only when their bytes are equal: the phases narrow the collection's
// files from equal sizes to equal bytes, and nothing is called equal on a hash alone. The
// reading runs on a few threads of its own; the calling thread reports each phase to the
// progress. A cancel, from any thread, stops the search after the blocks being read, and the
// groups proven so far are its result.
class ContentSearch {
 public:
  // places: where the files lie, which sets the reading order on spinning disks.
  explicit ContentSearch(Progress& progress, const DiskPlaces& places = DiskPlaces::host())
      : runner_(progress), places_(places) {}

  ContentGroups run(const FileCollection& collection);
  // Only the files whose index is set in taking take part.
  ContentGroups run(const FileCollection& collection, const std::vector<bool>& taking);

 private:
  PhaseRunner runner_;
  const DiskPlaces& places_;
};

}  // namespace tessaly
