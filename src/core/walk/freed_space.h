// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPair>
#include <QString>

#include "core/common/progress.h"

namespace tessaly {

// The blocks removals give back to the disk. A file's blocks come back when the last of its
// names goes: a file that keeps a name elsewhere frees nothing, one whose every name goes frees
// its blocks once.
class FreedSpace {
 public:
  // One name of the file is gone (or is to go).
  void nameRemoved(quint64 device, quint64 inode, quint32 linkCount, qint64 allocatedBytes);
  qint64 bytes() const { return bytes_; }

 private:
  QHash<QPair<quint64, quint64>, quint32> namesGone_;  // only files with more than one name
  qint64 bytes_ = 0;
};

// What removing the folder with everything in it would free: the blocks of every entry whose
// names all lie inside it, and the folders' own. Hidden folders are counted, other mounted file
// systems are not.
qint64 diskBytesFreedByRemovingFolder(const QString& folder, Progress& progress);

// The blocks a file takes now; 0 when it is not there.
qint64 allocatedBytesOf(const QString& path);

}  // namespace tessaly
