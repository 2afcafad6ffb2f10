// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/grid/found_files.h"
#include "core/walk/directory_walk.h"
#include "core/walk/seen_files.h"

namespace tessaly {

// The files of one search: what the walk accepted, each file once. The files live in a
// FoundFiles that the result grid shares, so the grid keeps them when the next search starts.
class FileCollection {
 public:
  FileCollection();

  // False when the same file (device and inode) has been collected already.
  bool add(const QString& folder, const WalkEntry& entry);
  // Starts a new, empty set of files; grids made from the old one keep it.
  void clear();
  // The walk is over: the record of the files seen, which a million files make large, is given
  // back before the grouping and the reading. Nothing is added after it until clear().
  void endAdding() { seen_.clear(); }

  // The files may be reordered (sortCollection) until a grid shares them.
  FoundFiles::Files& files() { return files_->files(); }
  const FoundFiles::Files& files() const { return files_->files(); }
  const QString& folderText(const FoundFile& file) const { return files_->folderText(file); }
  // The description of the file's extension; empty without one.
  const QString& typeText(const FoundFile& file) const { return files_->typeText(file); }
  // Sorts like the type text compared without regard to a-z case; equal texts share a rank.
  quint32 typeRank(const FoundFile& file) const { return typeRanks_[file.type]; }
  const std::vector<quint32>& typeRanks() const { return typeRanks_; }
  const std::vector<QString>& folders() const { return files_->folders(); }
  QString fullPath(const FoundFile& file) const { return files_->fullPath(file); }
  quint64 device(const FoundFile& file) const { return files_->device(file); }
  platform::FileSnapshot snapshot(const FoundFile& file) const { return files_->snapshot(file); }
  std::shared_ptr<const FoundFiles> shared() const { return files_; }

 private:
  void rankTypes();

  std::shared_ptr<FoundFiles> files_;
  std::vector<quint32> typeRanks_;
  SeenFiles seen_;
};

// Compares with the letters a to z taken as A to Z and no other folding, after leading and
// trailing blanks are removed: the key comparison of the duplicate search.
int compareKeyText(QStringView a, QStringView b);
// The same comparison of texts already trimmed.
int compareFoldedTexts(QStringView a, QStringView b);
// Each text's rank by compareKeyText, from 0; texts that compare equal share one.
std::vector<quint32> keyTextRanks(const std::vector<QString>& texts);

}  // namespace tessaly
