// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_cleaning.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// A run that started, with the removal kind, whether zipping also deletes, whether the folder
// itself went, and how many files were removed.
FolderRunReport report(RemovalMethod kind, bool deleteAfterZip, bool folderRemoved, qint64 removedFiles) {
  FolderRunReport run;
  run.started = true;
  run.kind = kind;
  run.deleteAfterZip = deleteAfterZip;
  run.folderRemoved = folderRemoved;
  run.removedFiles = removedFiles;
  return run;
}

TEST(CleanedSizeLabel, SaysTheFolderIsGoneOnlyWhenItIs) {
  const struct {
    const char* what;
    FolderRunReport run;
    std::optional<QString> label;
  } cases[] = {
      {"deleted whole", report(RemovalMethod::Delete, true, true, 3), "DELETED"},
      {"an empty folder removed", report(RemovalMethod::Delete, true, true, 0), "DELETED"},
      {"trashed whole", report(RemovalMethod::Trash, true, true, 3), "TRASHED"},
      {"zipped and deleted whole", report(RemovalMethod::Zip, true, true, 3), "DELETED"},
      {"deleted, some kept", report(RemovalMethod::Delete, true, false, 2), "PARTLY DELETED"},
      {"trashed, some kept", report(RemovalMethod::Trash, true, false, 2), "PARTLY TRASHED"},
      {"zipped and deleted, some kept", report(RemovalMethod::Zip, true, false, 2), "PARTLY DELETED"},
      {"zipped, files kept", report(RemovalMethod::Zip, false, false, 3), "ZIPPED"},
      {"nothing removed", report(RemovalMethod::Delete, true, false, 0), std::nullopt},
      {"no run", FolderRunReport{}, std::nullopt},
  };
  // The folder's removal decides the label, not the file count. An empty folder removed still
  // reads DELETED, and zipping that deletes reads as deleting. A zip that keeps its files reads
  // ZIPPED. A started run that removed nothing gets no label, like a run never started.
  for (const auto& c : cases) EXPECT_EQ(cleanedSizeLabel(c.run), c.label) << c.what;
}

}  // namespace
}  // namespace tessaly
