// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "core/walk/folder_stack.h"
#include "platform/directory_reader.h"

namespace tessaly {

// One entry of the tree as the walk reaches it: the open folder that holds it and its name
// there, so that whatever is done to it is done through that folder.
struct ReachedEntry {
  const SharedFolder& folder;
  const char* name;
  const QString& path;
  const platform::EntryStatus& status;
};

// What a folder run does with the entries of its tree.
class FolderWalkVisitor {
 public:
  virtual ~FolderWalkVisitor() = default;
  // A file, link, socket or device.
  virtual void entryReached(const ReachedEntry& entry) = 0;
  // A sub-folder whose contents have all been reached; its folder still holds it.
  virtual void folderDone(const ReachedEntry& folder) { Q_UNUSED(folder) }
  // A sub-folder on another mounted file system: never entered.
  virtual void otherMountReached(const QString& path) = 0;
  // A sub-folder that cannot be opened (no access, or it changed during the run).
  virtual void folderNotOpened(const QString& path, const QString& reason) = 0;
};

// The walk of a folder run over one opened folder, depth first, every entry in the order the
// file system lists it, hidden ones included, on the shared folder stack. It never follows a
// link and never enters another mounted file system.
class FolderWalk {
 public:
  // pump runs before every entry; the walk stops at the next entry once stop() is true.
  FolderWalk(FolderWalkVisitor& visitor, std::function<void()> pump, std::function<bool()> stop);
  void run(const SharedFolder& top, const QString& topPath);

 private:
  bool enterSubFolder(int depth, const char* name, const platform::EntryStatus& status);
  void leave(int depth);
  bool ensureOpen(int depth);

  FolderWalkVisitor& visitor_;
  std::function<void()> pump_;
  std::function<bool()> stop_;
  FolderStack stack_;
};

}  // namespace tessaly
