// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <vector>

#include "core/common/known_file.h"

namespace tessaly {

// What the files of the deletion window take and would free, as they were when the window
// looked at them; the figures follow the panels as files move between them.
class PanelSpace {
 public:
  explicit PanelSpace(const std::vector<KnownFile>& files);

  // The caller's potential savings less the lengths of the files kept back.
  double potentialSavings(double requested, const std::vector<KnownFile>& keptBack) const;
  // The blocks deleting the files gives back: a file with a name outside them frees nothing.
  qint64 freedByDeleting(const std::vector<KnownFile>& files) const;
  // Archiving frees at least this much: the archive takes at most about the files' lengths.
  qint64 leastFreedByArchiving(const std::vector<KnownFile>& files) const;

 private:
  // The names a file has and the blocks it takes, as it is now; none for a file that is gone
  // or is another one than the listed file.
  struct OnDisk {
    quint32 linkCount = 1;
    qint64 allocatedBytes = 0;
  };

  static qint64 lengthOf(const std::vector<KnownFile>& files);

  QHash<QString, OnDisk> onDisk_;
};

}  // namespace tessaly
