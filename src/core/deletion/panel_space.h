// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QStringList>

#include "core/deletion/removal_plan.h"

namespace tessaly {

// What the files of the deletion window take and would free, as they were when the window
// looked at them; the figures follow the panels as files move between them.
class PanelSpace {
 public:
  explicit PanelSpace(const QStringList& files);

  // The caller's potential savings less the lengths of the files kept back.
  double potentialSavings(double requested, const QStringList& keptBack) const;
  // The blocks deleting the files gives back: a file with a name outside them frees nothing.
  qint64 freedByDeleting(const QStringList& files) const;
  // Archiving frees at least this much: the archive takes at most about the files' lengths.
  qint64 leastFreedByArchiving(const QStringList& files) const;

 private:
  qint64 lengthOf(const QStringList& files) const;

  QHash<QString, PlannedRemoval> looked_;
};

}  // namespace tessaly
