// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/options/option_table.h"

namespace tessaly::options {

// The program's completion scripts for the three shells, made from its option table: the
// commands, each command's options, the values of options with choices, and files or folders
// where an option's value or an operand is one.

// For bash-completion's folder, named after the program.
QString bashCompletion(const Program& program);
// For zsh's function path, named "_" + the program.
QString zshCompletion(const Program& program);
// For fish's completions folder, named after the program + ".fish".
QString fishCompletion(const Program& program);

}  // namespace tessaly::options
