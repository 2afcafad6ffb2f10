// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly::platform {

// Whether the file system on a device (EntryStatus::device) sits on a spinning disk, where
// several reads at once make the head seek back and forth. A virtual machine's disk says it
// spins whatever stands behind it, so it counts as not spinning; a device the kernel cannot
// place (a btrfs volume, tmpfs, a network share) counts as not spinning either.
// sysfs: where the kernel's sysfs is mounted.
bool onSpinningDisk(quint64 device, const QString& sysfs = QStringLiteral("/sys"));

}  // namespace tessaly::platform
