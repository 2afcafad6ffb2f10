// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

#include "platform/folder_place.h"

namespace tessaly {

// The safe harbor's folders by identity. Each protected folder that exists is known by its
// device and inode, so that a path reaching it any other way (a bind mount, another letter case
// on a file system that ignores case, a link, "//" or "..") meets the same protection as the
// entry as written. The folders above a folder are found through the system ("..", and at the
// top of a bind mount the folder above the one it shows), never by cutting a path's text.
// What is found for a folder is kept, per folder and mount, until forgetFolders().
class HarborPlaces {
 public:
  // Bits of an entry as the safe harbor keeps them: bit k when list k names the folder, bit
  // kLists + k when list k names it with "*.*".
  static constexpr int kLists = 3;

  // stop: a folder that neither counts itself nor lets the folders above it count (the top of a
  // folder run, whose own protection is for the warning alone).
  explicit HarborPlaces(std::optional<platform::FolderIdentity> stop = std::nullopt);

  // Forgets the entries and every folder looked at.
  void clear();
  // An entry's folder, found as the system finds it (a link followed); one that does not exist
  // is left out.
  void add(const QString& folder, quint8 bits);
  bool isEmpty() const { return entries_.empty(); }

  // The lists (bit k for list k) whose entries protect what lies directly in the folder: its own
  // entries and the "*.*" entries of itself and of every folder above it. 0 for a path that
  // names no folder.
  quint8 listsProtecting(const QString& folder);
  quint8 listsProtecting(const platform::OpenFolder& folder);
  // The folder lies somewhere below the stop folder.
  bool liesBelowStop(const QString& folder);

  // Forgets the folders looked at, not the entries: the tree may have changed since.
  void forgetFolders() { reached_.clear(); }

 private:
  // What reaches a folder from itself and above: the lists with a "*.*" entry there, and
  // whether the stop folder is among them.
  struct Reach {
    quint8 lists = 0;
    bool stopReached = false;
  };

  quint8 listsProtecting(const platform::FolderHandle& folder, const platform::FolderPlace& place);
  Reach reachOf(const platform::FolderHandle& folder, const platform::FolderPlace& place, int depth);
  quint8 entryBits(const platform::FolderIdentity& identity) const;
  bool isStop(const platform::FolderPlace& place) const { return stop_ && place.identity == *stop_; }

  std::optional<platform::FolderIdentity> stop_;
  std::unordered_map<platform::FolderIdentity, quint8, platform::FolderPlaceHash> entries_;
  std::unordered_map<platform::FolderPlace, Reach, platform::FolderPlaceHash> reached_;
};

}  // namespace tessaly
