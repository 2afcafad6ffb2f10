// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessaly {

// The two choices of the tools that measure space, one for the whole program: whether hidden
// folders are walked (yes until the user says otherwise), and whether the files' lengths are
// shown in place of the space they take on the disk (no until the user asks).
bool storedIncludeHidden();
void storeIncludeHidden(bool included);
bool storedShowLengths();
void storeShowLengths(bool shown);

}  // namespace tessaly
