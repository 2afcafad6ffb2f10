// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>

#include "core/options/option_table.h"

namespace tessaly::app {

// The desktop program's option table: --help, --version and the folder to open folder hogs on.
options::Program guiProgram();

// --help or --version anywhere before "--": the text is printed and the exit code returned.
// Nothing else is read here, so it works before the application (and a display) exists.
std::optional<int> answerOnTerminal(const QStringList& arguments);

// What the window should open with, after the toolkit took its own options: the folder for
// folder hogs (empty for none), or nullopt after a wrong command line or a folder that cannot
// be opened was explained on stderr (exit status 2).
std::optional<QString> folderToOpen(const QStringList& arguments);

}  // namespace tessaly::app
