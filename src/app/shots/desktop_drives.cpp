// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/desktop_drives.h"

namespace tessaly::shots {

// Each drive of the system table is kept when it is mounted at "/" or at the home drive found at
// construction, in the system's order; a home folder on the root drive yields that drive once.
QList<platform::DriveInfo> DesktopDrives::drives() const {
  QList<platform::DriveInfo> shown;
  for (const platform::DriveInfo& drive : system_.drives())
    if (drive.mountPoint == QStringLiteral("/") || drive.mountPoint == homeDrive_) shown.append(drive);
  return shown;
}

}  // namespace tessaly::shots
