// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/options/option_table.h"

namespace tessaly::options {

// The program's manual page in section 1, in the man macros: name, synopsis, description, the
// program's options, each command with its options, then the program's sections.
QString manPage(const Program& program);

}  // namespace tessaly::options
