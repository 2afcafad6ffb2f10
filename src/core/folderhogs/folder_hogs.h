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
#include "core/walk/entered_folders.h"
#include "core/walk/seen_files.h"

namespace tessaly {

enum class FolderHogsMode {
  MainFolders,  // the folders directly below each root, with the totals of their subtree
  AllFolders,   // every folder, with its own files only
};

struct FolderHogsOptions {
  // Hidden folders (~/.cache, ~/.local/share) hold much of a home's space, so they are walked
  // unless the user leaves them out; hidden files count either way.
  bool includeHidden = true;
  // The tree of everything walked is kept only for what shows it (the folder map, the tree of
  // the command line's JSON): it takes several times the memory of the lines.
  bool keepTree = true;
};

// The status text after a scan.
QString folderCountText(int folders);

// One scan of the folder hogs tool over the ticked roots. Besides the lines of the grid it may keep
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
  // Everything the last run walked; null unless the options keep the tree.
  std::shared_ptr<SpaceTree> tree() const { return tree_; }

 private:
  struct Open {
    FolderTotals totals;
    bool scanned = false;  // all folders: the file scan began
  };

  void folderEntered(const QString& path, int depth) override;
  void fileScanBegins(const QString& path, int depth) override;
  void entryFound(const QString& folder, const WalkEntry& entry) override;
  void folderLeft(const QString& path, int depth) override;
  // The line of the sub-folder of that name the level entered, or null when it has none.
  FolderRecord* enteredLineNamed(EnteredFolders<size_t>& level, const QString& name);

  FolderHogsMode mode_;
  Progress& progress_;
  DirectoryWalk walk_;
  std::shared_ptr<SpaceTree> tree_;
  bool keepTree_;
  std::optional<SpaceTreeBuilder> builder_;  // a new one, on a new tree, for each run
  DiskBytesOnce diskBytes_;                  // a file with several names takes its blocks at the first
  double driveTotal_ = 0;
  int depth_ = 0;                                // the level whose entries come in
  Open main_;                                    // main folders: the one being walked
  std::vector<Open> open_;                       // all folders: one per open level
  std::vector<EnteredFolders<size_t>> entered_;  // by depth: the lines, by index in records_
  std::vector<FolderRecord> records_;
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
