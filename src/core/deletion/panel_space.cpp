// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/panel_space.h"

#include "core/walk/freed_space.h"

namespace tessaly {

PanelSpace::PanelSpace(const QStringList& files) {
  for (const PlannedRemoval& planned : planRemovals(files)) looked_.insert(planned.path, planned);
}

qint64 PanelSpace::lengthOf(const QStringList& files) const {
  qint64 bytes = 0;
  for (const QString& path : files) bytes += looked_.value(path).size;
  return bytes;
}

double PanelSpace::potentialSavings(double requested, const QStringList& keptBack) const {
  return qMax(0.0, requested - double(lengthOf(keptBack)));
}

qint64 PanelSpace::freedByDeleting(const QStringList& files) const {
  FreedSpace freed;
  for (const QString& path : files) {
    const auto found = looked_.constFind(path);
    if (found == looked_.constEnd() || !found->regularFile) continue;
    freed.nameRemoved(found->device, found->inode, found->linkCount, found->allocatedBytes);
  }
  return freed.bytes();
}

qint64 PanelSpace::leastFreedByArchiving(const QStringList& files) const {
  return qMax<qint64>(0, freedByDeleting(files) - lengthOf(files));
}

}  // namespace tessaly
