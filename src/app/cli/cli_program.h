// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/options/option_table.h"

namespace tessaly::cli {

// tessaly-cli's own part of its table: its name, options and texts, and the man page's
// sections; the subcommands add themselves (cliProgram).
options::Program programTexts();

}  // namespace tessaly::cli
