// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

#include "app/cli/cli_progress.h"
#include "core/common/known_file.h"
#include "core/deletion/removal_run.h"
#include "core/search/copy_group.h"

namespace tessaly::cli {

// Every subcommand that removes files refuses, as the windows do, while the safe harbor list
// has not been built: the message says how to build it. Returns the exit code of the refusal,
// or 0 when the list exists (and is then loaded).
int refusedWithoutSafeHarbor();

// What a command line removal was told to do besides the files.
struct CommandLineRemoval {
  RemovalOptions options;
  std::vector<CopyGroup> groups;  // duplicate groups, when the files are copies
  bool allCopies = false;         // a group may lose every file
  QString doneText;               // "deleted", "moved to the trash", "archived into X and deleted"
  bool dryRun = false;            // lists what would go, touching nothing
};

// --dry-run of every subcommand that removes files.
Option dryRunOption();
bool dryRunAsked(const Arguments& arguments);

// The one removal of the command line, through the program's one pipeline: the files the safe
// harbor protects stay and are named on stderr; a removal that would leave a duplicate group
// without any file is refused unless allCopies; then the run, or with dryRun the list of what
// would go. Prints what was removed on stdout and every file left in place on stderr. Exit code:
// 0 when every file went, 1 when any stayed, 2 when refused.
int removeFromCommandLine(const std::vector<KnownFile>& files, const CommandLineRemoval& removal,
                          const Arguments& arguments);

}  // namespace tessaly::cli
