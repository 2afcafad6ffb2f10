// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/common/known_file.h"

namespace tessaly {

// The files a window has marked for deletion: each path once, in the order of marking, with
// the count and byte total of the files that existed when they were marked. A mark belongs to
// the file's path, not to a grid row, so sorting, shrinking or refilling a grid never moves it
// to another file; it keeps what the listing saw of the file, which the removal checks again.
// Taking a mark away gives back exactly what it added to the totals.
class MarkedFiles {
 public:
  // Marks the file, or takes its mark away. sizeNow is the file's size as it is now, none when
  // it does not exist: such a file is marked but not counted. True when it is marked afterwards.
  bool toggle(const KnownFile& file, std::optional<qint64> sizeNow);
  // Marks the file unless it is marked already.
  void mark(const KnownFile& file, std::optional<qint64> sizeNow);
  bool contains(const QString& path) const { return marks_.contains(path); }
  bool isEmpty() const { return marks_.isEmpty(); }
  void clear();

  qint64 count() const { return count_; }
  qint64 bytes() const { return bytes_; }
  // Every marked file as it was listed, in the order of marking.
  std::vector<KnownFile> files() const;
  // Their paths, in the same order.
  QStringList paths() const;

 private:
  struct Mark {
    quint64 order = 0;
    std::optional<qint64> countedSize;  // none: the file did not exist when it was marked
    KnownFile file;
  };
  void add(const KnownFile& file, std::optional<qint64> sizeNow);
  std::vector<const Mark*> inOrder() const;

  QHash<QString, Mark> marks_;
  quint64 nextOrder_ = 0;
  qint64 count_ = 0;
  qint64 bytes_ = 0;
};

// The counter text: the window's prefix, the marked count and the byte total ("1 file 5 bytes",
// "Marked for deletion: 2 files 1,234 bytes").
QString markedCounterText(const QString& prefix, const MarkedFiles& marks);

// The size of the file at the path as it is now, hidden and read-only files included (a link
// is looked at, never followed); none when nothing is there.
std::optional<qint64> currentFileSize(const QString& path);
// A folder listed as one row counts the length it was listed with, while it is still that
// folder (the same device and inode); none otherwise.
std::optional<qint64> listedFolderSize(const KnownFile& folder);

}  // namespace tessaly
