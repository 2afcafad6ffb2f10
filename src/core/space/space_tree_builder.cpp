// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/space/space_tree_builder.h"

#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

// Encodes only the last part of the path, the same host bytes the parent's file scan later reports
// for this folder, so that addEntry can match the two by name.
QByteArray lastName(const QString& path) { return platform::encodePath(platform::fileNameOf(path)); }

}  // namespace

// "." reaches the folder itself where a link names the root, as the walk opens it.
qint64 rootOwnBytes(const QString& path) {
  platform::EntryStatus status;
  // A failed status counts as 0 bytes instead of stopping the run.
  return platform::pathStatus(platform::joinPath(path, QStringLiteral(".")), &status) ? status.allocatedBytes : 0;
}

// levels_ grows to the deepest depth reached, and each slot is reused by every folder entered at
// that depth.
void SpaceTreeBuilder::folderEntered(const QString& path, int depth) {
  depth_ = depth;
  if (levels_.size() <= size_t(depth)) levels_.resize(size_t(depth) + 1);
  Level& level = levels_[size_t(depth)];
  // A root has no listing above it, so its own blocks are read here; a deeper folder starts at 0
  // and gets its own blocks when the parent's scan reports it.
  if (depth == 0) {
    level.folder = tree_.addRoot(path);
    tree_.addOwnBytes(level.folder, rootOwnBytes(path));
  } else {
    Level& parent = levels_[size_t(depth) - 1];
    level.folder = tree_.add(parent.folder, lastName(path), SpaceKind::Folder, 0, 0);
    // Recording the new item in the parent's level lets addEntry find it by name, so it adds only
    // own blocks and never adds the folder a second time.
    parent.entered.add(level.folder);
  }
  // Drops the entered list left by an earlier folder at this depth, which would otherwise match
  // names that belong to another folder.
  level.entered.clear();
}

void SpaceTreeBuilder::entryFound(const QString&, const WalkEntry& entry) {
  // A folder's blocks are taken as they are; any other entry goes through diskBytes_, so a file
  // with several names takes its blocks only at the first.
  addEntry(entry, entry.isFolder() ? entry.allocatedBytes : diskBytes_.diskBytes(entry));
}

void SpaceTreeBuilder::addEntry(const WalkEntry& entry, qint64 diskBytes) {
  Level& level = levels_[size_t(depth_)];
  // copied is declared first because hostName may view its bytes, so it must live as long as
  // hostName.
  const QByteArray copied = entry.hostName ? QByteArray() : platform::encodePath(entry.name);
  const QByteArrayView hostName = entry.hostName ? QByteArrayView(entry.hostName) : QByteArrayView(copied);
  if (entry.isFolder()) {
    // Looks only among the folders entered at this depth, comparing host bytes.
    const SpaceItemId* entered =
        level.entered.match([&](SpaceItemId item) { return tree_.hostName(item) == hostName; });
    if (entered) {
      tree_.addOwnBytes(*entered, diskBytes);
    } else {  // not entered: hidden, another drive, or no access
      tree_.add(level.folder, hostName, SpaceKind::Folder, diskBytes, 0);
    }
    return;
  }
  // Entries with the system attribute become Other, so they carry only their own blocks.
  const SpaceKind kind = entry.attributes & SystemAttribute ? SpaceKind::Other : SpaceKind::File;
  // A negative size is stored as a length of 0.
  tree_.add(level.folder, hostName, kind, diskBytes, qMax<qint64>(entry.size, 0));
}

// Returning depth_ to the parent's level sends the parent's later entries back to its own folder.
void SpaceTreeBuilder::folderLeft(const QString&, int depth) {
  levels_[size_t(depth)].entered.clear();
  depth_ = depth - 1;
}

}  // namespace tessaly
