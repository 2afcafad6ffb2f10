// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_candidates.h"

#include <algorithm>

namespace tessaly {

// The first block ends at the size or at kFirstBlockSize, whichever is smaller, and the last block
// starts a block before the end but never before firstEnd. Size 40000 gives firstEnd 16384 and
// lastStart 23616, so the middle is [16384, 23616). Size 20000 gives lastStart 16384: the last
// block is short and the middle is empty. Size 10000 gives 10000 for both.
FileParts partsOf(qint64 size) {
  const qint64 firstEnd = std::min(size, kFirstBlockSize);
  return {firstEnd, std::max(firstEnd, size - kLastBlockSize)};
}

std::vector<CandidateGroup> splitByHash(std::vector<CandidateGroup> groups) {
  std::vector<CandidateGroup> split;
  split.reserve(groups.size());
  for (CandidateGroup& group : groups) {
    // A stable sort keeps the files of one hash in the order they had, so each run stays in
    // collection order.
    std::stable_sort(group.begin(), group.end(),
                     [](const ContentCandidate& a, const ContentCandidate& b) { return a.hash < b.hash; });
    for (auto run = group.begin(); run != group.end();) {
      // The run ends at the first candidate with another hash. A run of one file cannot match
      // anything and is dropped.
      const auto end = std::find_if(run, group.end(), [&](const ContentCandidate& c) { return c.hash != run->hash; });
      if (end - run >= 2) split.emplace_back(std::make_move_iterator(run), std::make_move_iterator(end));
      run = end;
    }
  }
  return split;
}

}  // namespace tessaly
