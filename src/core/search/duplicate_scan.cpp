// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/duplicate_search.h"

namespace tessaly {

// The last run's files, trees and table are dropped before walking, so present only ever sees
// files from this walk.
void DuplicateSearch::scan(const QList<WalkRoot>& roots, Progress& progress) {
  collection_.clear();
  trees_.clear();
  table_ = FileTable{};
  progress.resetCancel();
  // Only "Same folders" records whole trees, and files reach the collection as a side effect. The
  // other modes collect just the files that the pattern, mask and size limits accept.
  if (settings_.findDups && settings_.matchMode == MatchMode::SameFolders) {
    FolderTrees trees(collection_, progress);
    DirectoryWalk(folderTreeRequest(), trees, progress).walkRoots(roots);
    trees_ = trees.takeFolders();
  } else {
    CollectingVisitor visitor(collection_, settings_.limits);
    WalkRequest request;
    request.pattern = settings_.pattern;
    request.fileMask = kDuplicatesMask;
    DirectoryWalk(request, visitor, progress).walkRoots(roots);
  }
  present(progress);
}

}  // namespace tessaly
