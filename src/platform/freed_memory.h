// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessaly::platform {

// Gives the pages of memory freed so far back to the host. The allocator keeps freed memory
// for reuse, so a large phase's scratch would otherwise stay counted against the program
// while the next phase adds its own.
void releaseFreedMemory();

}  // namespace tessaly::platform
