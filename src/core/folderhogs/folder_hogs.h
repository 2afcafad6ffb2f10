// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/folderhogs/folder_table.h"
#include "core/grid/sort_directions.h"
#include "core/space/space_tree_builder.h"
#include "core/walk/directory_walk.h"

namespace tessaly {

enum class FolderHogsMode {
  MainFolders,  // the folders directly below each root, with the totals of their subtree
  AllFolders,   // every folder, with its own files only
};

struct FolderHogsOptions {
  // Hidden folders (~/.cache, ~/.local/share) hold much of a home's space, so they are walked
  // unless the user leaves them out; hidden files count either way.
  bool includeHidden = true;
};

// The status text after a scan.
QString folderCountText(int folders);

// One scan of the folder hogs tool over the ticked roots. Besides the lines of the grid it keeps
// the space tree of everything it walked, for the folder map.
class FolderHogsScan final : private WalkVisitor {
 public:
  FolderHogsScan(FolderHogsMode mode, Progress& progress, FolderHogsOptions options = {});

  // Starts uncancelled; a cancel keeps the lines of the folders already left.
  void run(const QList<WalkRoot>& roots);

  // One record a listed folder, in no particular order.
  const std::vector<FolderRecord>& records() const { return records_; }
  // Fewer than two lines count as nothing found, as the tool has always reported it.
  bool nothingFound() const { return records_.size() < 2; }
  // The grid: largest first by the measure, equal sizes in descending order of their line's text.
  FolderTable table(SpaceMeasure measure, SizeStyle style = SizeStyle::Bytes) const;
  // The same grid, taking the records into it instead of copying them: records() is empty after.
  FolderTable takeTable(SpaceMeasure measure, SizeStyle style = SizeStyle::Bytes);
  // Everything the last run walked.
  std::shared_ptr<SpaceTree> tree() const { return tree_; }

 private:
  struct Open {
    FolderTotals totals;
    SpaceItemId item = kNoSpaceItem;
    bool scanned = false;  // all folders: the file scan began
  };

  void folderEntered(const QString& path, int depth) override;
  void fileScanBegins(const QString& path, int depth) override;
  void entryFound(const QString& folder, const WalkEntry& entry) override;
  void folderLeft(const QString& path, int depth) override;
  // What a folder takes on disk: everything below it (main folders), or itself and its items
  // but its sub-folders, which have lines of their own (all folders), as du -S counts.
  qint64 diskBytesOf(SpaceItemId folder) const;

  FolderHogsMode mode_;
  Progress& progress_;
  DirectoryWalk walk_;
  std::shared_ptr<SpaceTree> tree_;
  std::optional<SpaceTreeBuilder> builder_;  // a new one, on a new tree, for each run
  double driveTotal_ = 0;
  int depth_ = 0;           // the level whose entries come in
  Open main_;               // main folders: the one being walked
  std::vector<Open> open_;  // all folders: one per open level
  std::vector<FolderRecord> records_;
  std::vector<SpaceItemId> recordItems_;  // each record's folder in the tree, until the run ends
};

// The five sort commands of the window, in menu order.
enum FolderHogsSort {
  FolderSortBySize,
  FolderSortByFiles,
  FolderSortBySubFolders,
  FolderSortByAccessDate,
  FolderSortByName
};
const std::vector<SortCommand>& folderHogsSorts();
// Their directions last for the whole run of the program; every scan sets the size direction
// back to descending.
SortDirections& folderHogsSortDirections();

}  // namespace tessaly
