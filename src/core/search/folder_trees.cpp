// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/folder_trees.h"

#include "platform/directory_reader.h"
#include "platform/path_names.h"

namespace tessaly {

WalkRequest folderTreeRequest() {
  WalkRequest request;
  request.pattern = QStringLiteral("*.*");
  request.fileMask = kAllEntriesMask;
  request.enterHiddenFolders = true;
  return request;
}

// open_ is cut back to the entered depth and then extended, so open_[d] is always the open folder
// at depth d. A root at depth 0 has no parent.
void FolderTrees::folderEntered(const QString& path, int depth) {
  TreeFolder folder;
  folder.path = path;
  if (depth > 0) folder.parent = open_[size_t(depth - 1)];
  platform::EntryStatus status;
  if (platform::pathStatus(path, &status) && status.kind == platform::EntryStatus::Folder) {
    folder.snapshot = {status.device, status.inode, 0, status.modifiedNanoseconds()};
    // One folder reached by two paths (a root inside another, a bind mount) is not its own copy.
    if (!seenFolders_.contains({status.device, status.inode}))
      seenFolders_.insert({status.device, status.inode});
    else
      folder.whole = false;
  } else {
    // A path that cannot be examined, or is no longer a folder, cannot be vouched for.
    folder.whole = false;
  }
  open_.resize(size_t(depth));
  open_.push_back(quint32(folders_.size()));
  folders_.push_back(std::move(folder));
}

void FolderTrees::entryFound(const QString& folder, const WalkEntry& entry) {
  Q_UNUSED(folder)
  TreeFolder& holder = folders_[open_.back()];
  if (entry.isFolder()) {
    // Listed sub-folders are counted here and walked ones in folderLeft; a mismatch means one was
    // never walked.
    ++holder.listedSubFolders;
    return;
  }
  if (entry.attributes & SystemAttribute) {
    holder.whole = false;  // a link or a special file: nothing to compare
    return;
  }
  const Identity identity{entry.device, entry.inode};
  quint32 file = 0;
  // Only files with several links are remembered, which keeps the hash small. A later name of such
  // a file reuses its collection index with firstName false, so its blocks are counted once.
  const bool firstName = collection_.add(holder.path, entry);
  if (firstName) {
    file = quint32(collection_.files().size() - 1);
    if (entry.linkCount > 1) linkedFiles_.insert(identity, file);
  } else if (const auto known = linkedFiles_.constFind(identity); known != linkedFiles_.cend()) {
    file = *known;
  } else {
    holder.whole = false;  // reached again through a folder reached twice
    return;
  }
  holder.entries.push_back({entry.name, file, false, firstName});
}

void FolderTrees::folderLeft(const QString& path, int depth) {
  Q_UNUSED(path)
  const quint32 index = open_[size_t(depth)];
  TreeFolder& folder = folders_[index];
  // A cancel or a sub-folder left unwalked makes the tree incomplete.
  if (progress_.cancelled() || folder.listedSubFolders != folder.walkedSubFolders) folder.whole = false;
  open_.resize(size_t(depth));
  if (folder.parent == TreeFolder::kNoParent) return;
  TreeFolder& parent = folders_[folder.parent];
  ++parent.walkedSubFolders;
  // The folder joins its parent's entries only when it is left, once its own entries are complete;
  // target is its index in folders_.
  parent.entries.push_back({platform::fileNameOf(folder.path), index, true, false});
}

}  // namespace tessaly
