// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/search_options.h"

namespace tessaly::cli {
namespace {

// Hands the whole run to the shared search runner, with the same false flag that fileHogsCommand
// gives searchOptions.
int runFileHogs(const Arguments& parser) { return runSearchCommand(parser, false); }

CliCommand fileHogsCommand() {
  return {{QStringLiteral("file-hogs"),
           {},
           QStringLiteral("The largest files: those that pass the size condition, largest first."),
           QStringLiteral("Tab-separated lines after a heading line. Without a size condition the "
                          "files of 250 KB and more are listed."),
           searchOptions(false),
           searchOperands()},
          runFileHogs};
}

// Initializing this namespace-scope constant calls registerCommand during static initialization,
// so the command is known without any other file naming it.
const bool registered = registerCommand(fileHogsCommand);

}  // namespace
}  // namespace tessaly::cli
