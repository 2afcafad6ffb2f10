// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/entry_facts.h"

#include "core/walk/directory_walk.h"

namespace tessaly {

// Each bit comes from one test: read-only when the owner cannot write, hidden by the name,
// directory for folders, and system for entries of kind Other.
quint8 entryAttributes(const char* name, const platform::EntryStatus& status) {
  quint8 attributes = 0;
  if (!status.ownerWritable) attributes |= ReadOnlyAttribute;
  if (isHiddenName(name)) attributes |= HiddenAttribute;
  if (status.kind == platform::EntryStatus::Folder) attributes |= DirectoryAttribute;
  if (status.kind == platform::EntryStatus::Other) attributes |= SystemAttribute;
  return attributes;
}

// Epoch seconds become local wall-clock seconds on the host, and only then are packed.
DosStamp localStamp(qint64 secondsSinceEpoch) { return packWallSeconds(platform::localWallSeconds(secondsSinceEpoch)); }

EntryStamps entryStamps(const platform::EntryStatus& status) {
  // An entry without a birth time gets creation stamp 0 rather than a packed epoch.
  return {localStamp(status.accessSeconds), localStamp(status.writeSeconds),
          status.hasBirth ? localStamp(status.birthSeconds) : 0};
}

}  // namespace tessaly
