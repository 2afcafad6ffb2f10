// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_program.h"

namespace tessaly::cli {

options::Program programTexts() {
  options::Program program;
  program.main.name = QStringLiteral("tessaly-cli");
  program.main.summary = QStringLiteral(
      "Finds and reclaims disk space on the command line: the searches of the Tessaly 99 windows, with their "
      "results on standard output.");
  program.main.description = QStringLiteral(
      "Each subcommand runs one tool of the desktop program tessaly(1) without its window: duplicate files, file "
      "hogs, files by date, folder hogs, statistics, quick clean, the internet cache, file details, and the removal, "
      "archiving and restoring of files. Results go to standard output, messages to standard error.");
  program.synopsis = QStringLiteral("COMMAND [OPTION]... [OPERAND]...");
  program.main.options = {options::helpOption(), options::versionOption()};
  program.sections = {
      {QStringLiteral("Exit status"),
       QStringLiteral("0: done.\n\n1: done, but something failed or was left: a folder that could not be opened, a "
                      "file that could not be read, a file that stayed.\n\n2: a wrong command line or a refusal; "
                      "nothing was done."),
       true},
      {QStringLiteral("Environment"),
       QStringLiteral("XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME: where the settings "
                      "($XDG_CONFIG_HOME/tessaly/registry.ini), the safe harbor list "
                      "($XDG_DATA_HOME/tessaly/folders.txt) and the trash are, as in tessaly(1)."),
       false},
      {QStringLiteral("See also"), QStringLiteral("tessaly(1)"), false},
  };
  return program;
}

}  // namespace tessaly::cli
