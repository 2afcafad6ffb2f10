// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessaly::platform {

// How many blocks the calling thread has read from the disk since it started; what it found in
// memory is not counted.
long threadBlocksRead();

}  // namespace tessaly::platform
