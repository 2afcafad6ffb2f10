// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <memory>

#include "platform/directory_reader.h"

namespace tessaly {

// An open folder that a walk and what it hands entries to may both hold.
using SharedFolder = std::shared_ptr<const platform::OpenFolder>;

// The open folders of a depth-first walk, one level per folder from the top (depth 0) down,
// kept on an explicit stack so a tree of any depth walks without deep recursion. Every
// sub-folder is opened by its name relative to its open parent, never through a link. Only
// the deepest levels keep their descriptor: a level that gave it back is opened again when
// the walk returns to it, name by name from the nearest open level above, and each folder so
// opened must be the very folder walked before (same device and inode). The top keeps its
// descriptor for the whole walk.
class FolderStack {
 public:
  struct Level {
    SharedFolder folder;  // null while the level has given its descriptor back
    platform::FolderListing listing;
    platform::FolderListing::Iterator next{nullptr, nullptr};
    QByteArray name;               // in the parent folder
    platform::EntryStatus status;  // of the folder as it was opened
    qsizetype pathLength = 0;
    bool lost = false;  // it could not be opened again: gone, or another folder is in its place

    // Reads the folder's names once; a folder that stops answering keeps what it listed.
    void readListing();
    // Takes the names read ahead of the walk in place of reading them.
    void takeListing(const platform::FolderListing& readAhead);
    bool listingLeft() const { return next != listing.end(); }
  };

  // descriptorBudget: the most descriptors the levels may hold at once.
  explicit FolderStack(int descriptorBudget);

  // Begins a walk at the top folder; what an earlier walk left is forgotten.
  Level& start(SharedFolder top, const platform::EntryStatus& status, const QString& path);
  Level& operator[](int depth) { return levels_[size_t(depth)]; }

  // Opens the sub-folder named in the level at depth as the level below it, when it is still
  // the folder that was looked at (looked); null with the host's reason otherwise.
  Level* enter(int depth, const char* name, const platform::EntryStatus& looked, QString* reason);
  // Takes the sub-folder named in the level at depth as the level below it, opened already
  // and checked against the look at it.
  Level& enterOpened(int depth, const char* name, SharedFolder opened, const platform::EntryStatus& looked);
  // The level is done: its descriptor and listing go.
  void leave(int depth);
  // Opens the level again if it gave its descriptor back; false when a folder on the way is
  // gone or is another one now, and that folder and the levels below it are lost.
  bool ensureOpen(int depth);

  // The path of the level's folder.
  const QString& pathOf(int depth);
  // The path pathOf or entryPath gave last; the same string all along.
  const QString& path() const { return path_; }
  // The path of an entry named in the level's folder.
  const QString& entryPath(int depth, const char* name);

 private:
  Level& placeBelow(int depth, const char* name, SharedFolder opened, const platform::EntryStatus& status);
  void giveBackDescriptors(int depth);

  const int descriptorBudget_;
  std::deque<Level> levels_;  // deque: a level stays put while deeper ones are added
  int lowestOpen_ = 1;        // the levels from 1 up to this one have given back their descriptor
  QString path_;              // the path of the level worked on last, or of one of its entries
  QString name_;              // reused, so a name is decoded into existing storage
};

// The reason given for a folder that was replaced by another while the walk was inside it.
QString changedFolderReason();

// The sub-folder named in parent, opened without following a link, when it is the very folder
// looked at (same device and inode), with its status as opened; closed otherwise, with the
// host's reason or changedFolderReason().
platform::OpenFolder openLookedSubFolder(const platform::OpenFolder& parent, const char* name,
                                         const platform::EntryStatus& looked, platform::EntryStatus* opened,
                                         QString* reason);

}  // namespace tessaly
