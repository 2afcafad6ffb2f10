// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/search/content_search.h"
#include "core/search/folder_trees.h"
#include "core/search/size_condition.h"

namespace tessaly {

// What a folder's tree holds in all.
struct TreeTotals {
  qint64 bytes = 0;          // the lengths of its files, each name counted
  qint64 diskBytes = 0;      // the blocks they take, each file once
  qint64 files = 0;          // each name counted
  qint64 folders = 0;        // below it
  DosStamp newestWrite = 0;  // of its files
};

// What the "Same folders" search found.
struct FolderGroups {
  // Indexes into the trees: folders holding the same tree (the same names, each file with the
  // same bytes), each group in path order, the groups largest first.
  std::vector<std::vector<quint32>> groups;
  std::vector<TreeTotals> totals;  // by tree index
  ContentGroups contents;          // the reading of the files that could make a copy
};

// Groups the folders whose whole trees are the same. Only the files of folders that already
// agree in names, sizes and shape are read, once, by the "Same contents" search; a folder with
// a file that could not be read, or changed, is nobody's copy. A group is listed at the highest
// level: one whose folders all lie in folders of a listed group is left out, those say it all.
// The size condition picks by a tree's total length; a tree without files is never listed.
FolderGroups findSameFolders(const std::vector<TreeFolder>& folders, const FileCollection& collection,
                             const SizeLimits& limits, Progress& progress);

}  // namespace tessaly
