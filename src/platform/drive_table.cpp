// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/drive_table.h"

#include "platform/mount_table.h"
#include "platform/xdg_paths.h"

namespace tessaly::platform {
namespace {

// Not owned here; nullptr means the system table is used.
const DriveTable* installedTable = nullptr;

bool holds(const QString& mountPoint, const QString& path) {
  // "/" is checked apart because "/" plus a slash would be "//"; the slash added below keeps
  // "/media/usb" from holding "/media/usb2".
  if (mountPoint == QStringLiteral("/")) return path.startsWith(u'/');
  return path == mountPoint || path.startsWith(mountPoint + u'/');
}

}  // namespace

const DriveTable& driveTable() {
  static const MountTable systemTable;
  return installedTable ? *installedTable : systemTable;
}

void setDriveTable(const DriveTable* table) { installedTable = table; }

DriveInfo driveHolding(const QString& path) {
  DriveInfo best;
  for (const DriveInfo& drive : driveTable().drives()) {
    // For "/home/a" both "/" (1 character) and "/home" (5) hold, so "/home" wins; a default
    // DriveInfo comes back when none holds.
    if (holds(drive.mountPoint, path) && drive.mountPoint.size() > best.mountPoint.size()) best = drive;
  }
  return best;
}

DriveInfo currentDrive() { return driveHolding(homeFolder()); }

}  // namespace tessaly::platform
