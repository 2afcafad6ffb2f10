// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/clean/linux_junk.h"
#include "core/clean/temporary_files.h"
#include "core/grid/file_table.h"
#include "core/walk/directory_walk.h"
#include "core/walk/seen_files.h"

namespace tessaly {

// The columns of quick clean's grid, in their order.
enum QuickCleanColumn {
  SizeColumn,
  ModifiedColumn,
  TimeColumn,
  AccessColumn,
  FileNameColumn,
  TypeColumn,
  OnDiskColumn
};
std::vector<FileColumn> quickCleanColumns();

// What one quick clean search looks for.
struct QuickCleanChoice {
  QStringList patternLines;  // the design's temporary-file types, matched by extension
  QStringList linuxLines;    // lines of linuxJunkPatternLines, matched by the whole name
  QList<JunkFolderKind> junkFolders;

  bool isEmpty() const { return patternLines.isEmpty() && linuxLines.isEmpty() && junkFolders.isEmpty(); }
};

// One search of quick clean: every file of the ticked roots that a chosen pattern finds
// (hidden files too; links and other odd entries, hidden folders and other mounted drives are
// never looked at), and each chosen junk folder of the user that lies in a ticked root, as one
// row with everything it holds: its length and blocks, and for its dates those of its newest
// file. Files inside a listed junk folder are left to its row.
class TemporaryFileScan final : private WalkVisitor {
 public:
  TemporaryFileScan(const QuickCleanChoice& choice, Progress& progress);

  // Starts uncancelled; a cancel keeps what was found.
  void run(const QList<WalkRoot>& roots);

  qint64 tempFilesFound() const { return qint64(files_->files().size()); }
  // The grid of what was found, largest first (equal sizes in the order found).
  FileTable table() const;

 private:
  void entryFound(const QString& folder, const WalkEntry& entry) override;
  bool insideJunkFolder(const QString& folder) const;
  void addJunkFolder(const JunkFolder& junk);

  TemporaryFileMatcher matcher_;
  LinuxJunkMatcher linuxMatcher_;
  QList<JunkFolderKind> junkKinds_;
  Progress& progress_;
  DirectoryWalk walk_;
  std::shared_ptr<FoundFiles> files_;
  DiskBytesOnce diskBytes_;
  std::vector<JunkFolder> junkFolders_;  // those of this run, listed after the walk
};

}  // namespace tessaly
