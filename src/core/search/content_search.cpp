// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_search.h"

#include <algorithm>

#include "core/search/content_stages.h"
#include "platform/directory_reader.h"

namespace tessaly {

// Runs the "Same contents" search: groups the taken files by size, narrows them by first-block,
// last-block and whole-file hashes, confirms them byte by byte, then returns the groups as
// collection indexes along with the files the runner left out.
ContentGroups ContentSearch::run(const FileCollection& collection) {
  return run(collection, std::vector<bool>(collection.files().size(), true));
}

ContentGroups ContentSearch::run(const FileCollection& collection, const std::vector<bool>& taking) {
  // Taken for the whole search: a search at the same time holds what this one leaves.
  const platform::HeldDescriptors held(collection.folders().size());
  CandidateFolders folders(collection, held.count());
  const CandidateFiles files(collection, folders);
  ReadingOrder order(files, places_);
  SizeClasses sizes = groupBySize(collection, taking, runner_);
  std::vector<CandidateGroup> groups = narrowByFirstBlock(std::move(sizes.groups), files, order, runner_);
  groups = narrowByLastBlock(std::move(groups), files, order, runner_);
  groups = narrowByWholeFile(std::move(groups), files, order, runner_);
  groups = confirmByBytes(std::move(groups), files, runner_);

  ContentGroups found;
  for (const CandidateGroup& group : groups) {
    std::vector<quint32>& members = found.groups.emplace_back();
    for (const ContentCandidate& candidate : group) members.push_back(candidate.file);
  }
  // Empty files skip every reading phase: they are equal without reading and form one group only
  // when there are two or more.
  if (sizes.empties.size() >= 2) found.groups.push_back(std::move(sizes.empties));
  // front() is safe because every group here holds at least two files.
  std::sort(found.groups.begin(), found.groups.end(),
            [](const std::vector<quint32>& a, const std::vector<quint32>& b) { return a.front() < b.front(); });
  found.unreadable = runner_.unreadable();
  found.changed = runner_.changed();
  return found;
}

}  // namespace tessaly
