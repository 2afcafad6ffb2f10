// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/removal_plan.h"

#include "platform/directory_reader.h"

namespace tessaly {
namespace {

// A path whose status cannot be read, or that is not a regular file, gets regularFile false. All
// other fields keep their defaults, such as size 0 and linkCount 1.
PlannedRemoval lookAt(const QString& path) {
  platform::EntryStatus status;
  PlannedRemoval planned;
  planned.path = path;
  planned.regularFile = platform::pathStatus(path, &status) && status.kind == platform::EntryStatus::File;
  if (planned.regularFile) {
    planned.size = status.size;
    planned.modifiedSeconds = status.writeSeconds;
    planned.modifiedNanoseconds = status.writeNanoseconds;
    planned.device = status.device;
    planned.inode = status.inode;
    planned.linkCount = status.linkCount;
    planned.allocatedBytes = status.allocatedBytes;
  }
  return planned;
}

}  // namespace

// Entries follow the input order, one per path, and a path listed twice is looked at twice.
std::vector<PlannedRemoval> planRemovals(const QStringList& paths) {
  std::vector<PlannedRemoval> plan;
  plan.reserve(size_t(paths.size()));
  for (const QString& path : paths) plan.push_back(lookAt(path));
  return plan;
}

// Only size and modification time, in seconds and nanoseconds, are compared. An entry that was not
// a regular file when planned never passes.
bool stillAsPlanned(const PlannedRemoval& planned) {
  const PlannedRemoval now = lookAt(planned.path);
  return planned.regularFile && now.regularFile && now.size == planned.size &&
         now.modifiedSeconds == planned.modifiedSeconds && now.modifiedNanoseconds == planned.modifiedNanoseconds;
}

}  // namespace tessaly
