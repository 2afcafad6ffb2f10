// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/freed_space.h"

#include "core/walk/directory_walk.h"
#include "platform/directory_reader.h"

namespace tessaly {
namespace {

// Every entry below a folder, each name once: the walk lists a folder's sub-folders as its
// entries too, so a folder's own blocks are counted where its parent lists it.
class FolderFreedSpace final : public WalkVisitor {
 public:
  void entryFound(const QString&, const WalkEntry& entry) override {
    freed.nameRemoved(entry.device, entry.inode, entry.isFolder() ? 1 : entry.linkCount, entry.allocatedBytes);
  }

  FreedSpace freed;
};

}  // namespace

void FreedSpace::nameRemoved(quint64 device, quint64 inode, quint32 linkCount, qint64 allocatedBytes) {
  if (linkCount <= 1) {
    bytes_ += allocatedBytes;
    return;
  }
  quint32& gone = namesGone_[{device, inode}];
  if (++gone == linkCount) bytes_ += allocatedBytes;
}

qint64 diskBytesFreedByRemovingFolder(const QString& folder, Progress& progress) {
  platform::EntryStatus top;
  if (!platform::pathStatus(folder, &top) || top.kind != platform::EntryStatus::Folder) return 0;
  FolderFreedSpace visitor;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  request.enterHiddenFolders = true;
  DirectoryWalk(request, visitor, progress).walk(folder);
  return visitor.freed.bytes() + top.allocatedBytes;
}

qint64 allocatedBytesOf(const QString& path) {
  platform::EntryStatus status;
  return platform::pathStatus(path, &status) ? status.allocatedBytes : 0;
}

}  // namespace tessaly
