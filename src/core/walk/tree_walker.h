// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>

#include "core/walk/directory_walk.h"
#include "core/walk/folder_stack.h"
#include "core/walk/status_read_ahead.h"
#include "platform/directory_reader.h"

namespace tessaly {

// The walk of one opened root, level by level on the shared folder stack: each folder's
// sub-folders first, then its files. Helpers may look at a folder's entries ahead of it
// (readAheadHelpers); what the walk hands over and in which order stays the same.
class TreeWalker {
 public:
  TreeWalker(const WalkRequest& request, WalkVisitor& visitor, Progress& progress, WalkTally& tally,
             ReadAheadHelpers readAheadHelpers);
  void run(platform::OpenFolder root, const platform::EntryStatus& rootStatus, const QString& rootPath);
  StatusReadAhead& readAhead() { return readAhead_; }

 private:
  enum class Phase { SubFolders, Files, Done };
  // What the walk keeps for each level beside its folder.
  struct LevelState {
    Phase phase = Phase::SubFolders;
    bool listedAnything = false;  // an entry the sub-folder listing returns
    bool enteredSubFolder = false;
    size_t nextPlace = 0;  // in the listing, of the next entry the sub-folder pass takes
    std::shared_ptr<FolderStatuses> lookedAhead;
  };

  void enter(int depth, std::shared_ptr<FolderStatuses> readAhead = nullptr);
  bool enterNextSubFolder(int depth);
  bool enterSubFolder(int depth, const char* name, const platform::EntryStatus& status,
                      const std::shared_ptr<FolderStatuses>& readAhead);
  void scanFiles(int depth);
  void leave(int depth);
  void unwind(int depth);
  void reportFolder();
  void fillEntry(const platform::EntryStatus& status, const EntryStamps* stamps);
  bool entryStatus(int depth, size_t place, const char* name, platform::EntryStatus* status, const EntryStamps** stamps,
                   std::shared_ptr<FolderStatuses>* subFolder);
  bool wantedLook(const platform::FolderListing::Entry& listed) const;
  bool entersFolder(const char* name, const platform::EntryStatus& status) const;

  const WalkRequest request_;
  WalkVisitor& visitor_;
  Progress& progress_;
  WalkTally& tally_;
  const bool everyName_;

  FolderStack stack_;
  StatusReadAhead readAhead_;
  std::deque<LevelState> states_;     // by depth; deque: a state stays put while deeper ones are added
  platform::EntryStatus rootStatus_;  // tells another drive
  const QString& path_;               // the path of the level being worked on
  WalkEntry entry_;                   // reused, so a name is copied into existing storage
};

}  // namespace tessaly
