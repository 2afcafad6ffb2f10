// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>

#include "core/walk/directory_walk.h"
#include "core/walk/folder_stack.h"
#include "platform/directory_reader.h"

namespace tessaly {

// The walk of one opened root, level by level on the shared folder stack: each folder's
// sub-folders first, then its files.
class TreeWalker {
 public:
  TreeWalker(const WalkRequest& request, WalkVisitor& visitor, Progress& progress, WalkTally& tally);
  void run(platform::OpenFolder root, const platform::EntryStatus& rootStatus, const QString& rootPath);

 private:
  enum class Phase { SubFolders, Files, Done };
  // What the walk keeps for each level beside its folder.
  struct LevelState {
    Phase phase = Phase::SubFolders;
    bool listedAnything = false;  // an entry the sub-folder listing returns
    bool enteredSubFolder = false;
  };

  void enter(int depth);
  bool enterNextSubFolder(int depth);
  void scanFiles(int depth);
  void leave(int depth);
  void unwind(int depth);
  void reportFolder();
  void fillEntry(const platform::EntryStatus& status);

  const WalkRequest& request_;
  WalkVisitor& visitor_;
  Progress& progress_;
  WalkTally& tally_;
  const bool everyName_;

  FolderStack stack_;
  std::deque<LevelState> states_;     // by depth; deque: a state stays put while deeper ones are added
  platform::EntryStatus rootStatus_;  // tells another drive
  const QString& path_;               // the path of the level being worked on
  WalkEntry entry_;                   // reused, so a name is copied into existing storage
};

}  // namespace tessaly
