// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <memory>

#include "core/grid/file_table.h"
#include "core/search/content_search.h"
#include "core/search/duplicate_groups.h"
#include "core/search/folder_trees.h"
#include "core/search/same_folders.h"
#include "core/search/size_condition.h"
#include "core/walk/directory_walk.h"

namespace tessaly {

inline QString noFilesFoundText() { return QCoreApplication::translate("DuplicateSearch", "No files found."); }
// The type text of a "Same folders" row: "Folder of 12 files".
QString folderRowDescription(qint64 files);

struct SearchSettings {
  bool findDups = true;  // false: file hogs
  MatchMode matchMode = MatchMode::FilenameOnly;
  SizeLimits limits;
  QString pattern = QStringLiteral("*.*");
  // File hogs: largest length first, as designed, rather than most space on the disk.
  bool hogsByLength = false;
};

// Collects the walk's files that pass the size condition.
class CollectingVisitor final : public WalkVisitor {
 public:
  CollectingVisitor(FileCollection& collection, const SizeLimits& limits) : collection_(collection), limits_(limits) {}
  void entryFound(const QString& folder, const WalkEntry& entry) override;

 private:
  FileCollection& collection_;
  SizeLimits limits_;
};

// The search behind "&Start" in either mode: walk, group or order, and the grid's rows.
class DuplicateSearch {
 public:
  explicit DuplicateSearch(SearchSettings settings) : settings_(std::move(settings)) {}

  // Walks every root in order (a ticked drive or added folder) and presents what it found;
  // after a cancel the files collected so far are presented. "Same contents" then reads the
  // files on threads of its own and reports each phase to the progress; a cancel during the
  // walk or the reading presents only the groups proven. "Same folders" walks every entry
  // whatever the pattern and the sizes, and lists a row per folder. The run starts uncancelled.
  void scan(const QList<WalkRoot>& roots, Progress& progress);

  // For a collection filled without a walk: groups (addDups, or the reading of "Same
  // contents") or orders (reSort) it into the grid's rows.
  FileCollection& collection() { return collection_; }
  void present(Progress& progress);

  // The rows refer to the collection's files; the grid can share them.
  const FileTable& table() const { return table_; }
  // Duplicates mode: the first row of each group, in row order. "Same folders": the rows are
  // folders, each with its tree's length as its size and its files counted in its type text.
  const std::vector<quint32>& groupStarts() const { return groupStarts_; }
  // "Same folders": what each row's tree holds, by row.
  const std::vector<TreeTotals>& folderRowTotals() const { return folderRowTotals_; }
  // "12 duplicates found" or "12 file hogs found", and what "Same contents" could not read;
  // empty when nothing was found or left out.
  QString statusText() const;
  // "Same contents": the full paths of the files that could not be read, each once.
  QStringList unreadableFiles() const;

 private:
  void presentSameContents(Progress& progress);
  void presentSameFolders(Progress& progress);

  SearchSettings settings_;
  FileCollection collection_;
  std::vector<TreeFolder> trees_;  // "Same folders": what the walk found
  FileTable table_;
  std::vector<quint32> groupStarts_;
  std::vector<TreeTotals> folderRowTotals_;
  ContentGroups contentGroups_;
};

}  // namespace tessaly
