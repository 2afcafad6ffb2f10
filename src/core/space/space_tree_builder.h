// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/space/space_tree.h"
#include "core/walk/directory_walk.h"
#include "core/walk/entered_folders.h"
#include "core/walk/seen_files.h"

namespace tessaly {

// Builds a space tree from what a walk finds, as du counts it: every folder, file and link with
// the blocks it takes, a file with several names counted at the first name reached (the others
// take 0 bytes on disk, their length stays). The walk's file scan must hand over every entry
// (the folder hogs mask), folders included, so each folder's own blocks are known.
class SpaceTreeBuilder final : public WalkVisitor {
 public:
  explicit SpaceTreeBuilder(SpaceTree& tree) : tree_(tree) {}

  void folderEntered(const QString& path, int depth) override;
  void entryFound(const QString& folder, const WalkEntry& entry) override;
  // An entry whose blocks the caller took from its own count (a file is reached once per run).
  void addEntry(const WalkEntry& entry, qint64 diskBytes);
  void folderLeft(const QString& path, int depth) override;

 private:
  // One open folder and the sub-folders the walk entered; each one's own blocks are taken from
  // the folder's file scan.
  struct Level {
    SpaceItemId folder = kNoSpaceItem;
    EnteredFolders<SpaceItemId> entered;
  };

  SpaceTree& tree_;
  std::vector<Level> levels_;  // by depth
  int depth_ = -1;
  DiskBytesOnce diskBytes_;  // a file with several names takes its blocks at the first
};

// The blocks a root folder takes itself: no listing above it gives them.
qint64 rootOwnBytes(const QString& path);

}  // namespace tessaly
