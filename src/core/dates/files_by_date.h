// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <memory>
#include <vector>

#include "core/dates/date_query.h"
#include "core/grid/file_table.h"
#include "core/grid/sort_directions.h"
#include "core/walk/directory_walk.h"
#include "core/walk/seen_files.h"

namespace tessaly {

// The columns of the files-by-date grid with their design widths: the design's seven and the
// space each file takes on the disk.
std::vector<FileColumn> filesByDateColumns();
// The sort commands of the grid, one per column in column order.
const std::vector<SortCommand>& filesByDateSorts();
// Their directions belong to the program, not to one window: they last from one opening of
// the window to the next.
SortDirections& filesByDateSortDirections();

// The status text after a search: "Found : " and the count in plain digits.
QString foundCountText(qint64 found);

// One search of the files accessed tool: the files matching the pattern (hidden files and
// hidden folders left out) whose chosen date lies in the query's range, in the order the walk
// meets them. The query is fixed for the whole search.
class FilesByDateSearch final : private WalkVisitor {
 public:
  FilesByDateSearch(const DateQuery& query, const QString& pattern, Progress& progress);

  // Starts uncancelled; a cancel keeps what was found.
  void run(const QList<WalkRoot>& roots);

  qint64 foundCount() const { return qint64(files_->files().size()); }
  // The grid: one row per file found, in the order found.
  FileTable table(const std::vector<FileColumn>& columns = filesByDateColumns()) const;

 private:
  void entryFound(const QString& folder, const WalkEntry& entry) override;

  DateQuery query_;
  Progress& progress_;
  DirectoryWalk walk_;
  std::shared_ptr<FoundFiles> files_;
  DiskBytesOnce diskBytes_;
};

}  // namespace tessaly
