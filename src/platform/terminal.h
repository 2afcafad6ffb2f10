// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessaly::platform {

// Standard error is a terminal someone watches, not a file or a pipe.
bool stderrIsTerminal();
// The width of that terminal in columns; 80 when it does not tell.
int stderrColumns();

}  // namespace tessaly::platform
