// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tessaly::platform {

// Whether the file system on a device (EntryStatus::device) sits on a spinning disk, where
// several reads at once make the head seek back and forth. A virtual machine's disk says it
// spins whatever stands behind it, so it counts as not spinning; a device the kernel cannot
// place (a btrfs volume, tmpfs, a network share) counts as not spinning either.
bool onSpinningDisk(quint64 device);

}  // namespace tessaly::platform
