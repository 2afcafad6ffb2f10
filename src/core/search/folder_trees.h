// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "core/search/file_collection.h"
#include "core/walk/directory_walk.h"

namespace tessaly {

// One folder of a walk, with what it holds: the whole of it, so that two folders can be told
// to hold the same tree.
struct TreeFolder {
  static constexpr quint32 kNoParent = 0xFFFFFFFF;

  struct Entry {
    QString name;
    quint32 target = 0;  // a file: its index in the collection; a folder: its index in the trees
    bool isFolder = false;
    bool firstName = false;  // a file: the name the collection keeps, where its blocks are counted
  };

  QString path;
  quint32 parent = kNoParent;
  platform::FileSnapshot snapshot;  // the folder itself: its identity and modification time
  std::vector<Entry> entries;
  // Every entry is a file or a folder the walk went through, each reached for the first time:
  // a link, a device, another drive's folder, a folder that could not be opened, a walk cut
  // short or a folder reached by a second path leave a tree that cannot be vouched for.
  bool whole = true;
  int listedSubFolders = 0;  // as the folder's listing gave them
  int walkedSubFolders = 0;
};

// Records every folder and file of a walk as trees, each file also going into the collection
// (once, however many names it has). The walk is to list every entry: see folderTreeRequest.
class FolderTrees final : public WalkVisitor {
 public:
  FolderTrees(FileCollection& collection, Progress& progress) : collection_(collection), progress_(progress) {}

  void folderEntered(const QString& path, int depth) override;
  void entryFound(const QString& folder, const WalkEntry& entry) override;
  void folderLeft(const QString& path, int depth) override;

  // Parents before their sub-folders.
  const std::vector<TreeFolder>& folders() const { return folders_; }
  std::vector<TreeFolder> takeFolders() { return std::move(folders_); }

 private:
  using Identity = std::pair<quint64, quint64>;  // device, inode

  FileCollection& collection_;
  Progress& progress_;
  std::vector<TreeFolder> folders_;
  std::vector<quint32> open_;             // the folder of each depth the walk is in
  QHash<Identity, quint32> linkedFiles_;  // files with several names: their collection index
  QSet<Identity> seenFolders_;
};

// Every entry of every folder, hidden ones too, so that nothing a folder holds goes unseen.
WalkRequest folderTreeRequest();

}  // namespace tessaly
