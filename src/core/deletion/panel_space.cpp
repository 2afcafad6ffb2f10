// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/panel_space.h"

#include "core/walk/freed_space.h"
#include "platform/directory_reader.h"

namespace tessaly {

// Link count and allocated size are recorded only for paths that are still regular files with the
// listed device and inode. Skipped files are absent from onDisk_, so freedByDeleting counts them
// as freeing nothing.
PanelSpace::PanelSpace(const std::vector<KnownFile>& files) {
  for (const KnownFile& file : files) {
    platform::EntryStatus status;
    if (!platform::pathStatus(file.path, &status) || status.kind != platform::EntryStatus::File) continue;
    if (status.device != file.snapshot.device || status.inode != file.snapshot.inode) continue;
    onDisk_.insert(file.path, {status.linkCount, status.allocatedBytes});
  }
}

// The listed sizes are used, not the sizes now on disk.
qint64 PanelSpace::lengthOf(const std::vector<KnownFile>& files) {
  qint64 bytes = 0;
  for (const KnownFile& file : files) bytes += file.snapshot.size;
  return bytes;
}

// The result is clamped at zero: a request of 1000 with 1500 kept back gives 0.
double PanelSpace::potentialSavings(double requested, const std::vector<KnownFile>& keptBack) const {
  return qMax(0.0, requested - double(lengthOf(keptBack)));
}

qint64 PanelSpace::freedByDeleting(const std::vector<KnownFile>& files) const {
  FreedSpace freed;
  for (const KnownFile& file : files) {
    const auto found = onDisk_.constFind(file.path);
    if (found == onDisk_.constEnd()) continue;
    freed.nameRemoved(file.snapshot.device, file.snapshot.inode, found->linkCount, found->allocatedBytes);
  }
  return freed.bytes();
}

qint64 PanelSpace::leastFreedByArchiving(const std::vector<KnownFile>& files) const {
  // The files' whole listed length is subtracted from what deleting would free, with a floor of
  // zero. For example, 10 MB freed against 12 MB listed gives 0.
  return qMax<qint64>(0, freedByDeleting(files) - lengthOf(files));
}

}  // namespace tessaly
