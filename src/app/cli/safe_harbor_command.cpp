// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "core/common/text_routines.h"
#include "core/safeharbor/folder_list_build.h"
#include "core/safeharbor/folders_file.h"
#include "platform/installed_software.h"
#include "platform/xdg_paths.h"

namespace tessaly::cli {
namespace {

const QString kBuildOption = QStringLiteral("build");

// The build of the safe harbor window: the entries with "*.*" stay, the folders installed
// software names are added, and the list is saved to folders.txt.
int runSafeHarbor(const Arguments& parser) {
  if (!parser.isSet(kBuildOption)) return failUsage(QStringLiteral("Give --build."));
  const QStringList built = buildFolderList(readFoldersFile(), platform::installedSoftware(), {});
  QString error;
  if (!saveFoldersFile(built, &error)) return fail(error);
  recordBuild(!built.isEmpty());
  printOut(
      QStringLiteral("%1 folders in %2\n").arg(formatThousands(qint64(built.size())), platform::foldersListPath()));
  return kExitDone;
}

CliCommand safeHarborCommand() {
  return {{QStringLiteral("safe-harbor"),
           QStringLiteral("--build"),
           QStringLiteral("Builds the safe harbor list of folders not to delete, which every removal needs."),
           QStringLiteral("As \"Build list of folders\" of the safe harbor window: the entries of folders.txt that "
                          "end in *.* stay, every other one is replaced by the folders installed software names "
                          "(the package manager's file lists and the desktop entries), and the list is saved."),
           {switchOption(kBuildOption, QStringLiteral("Builds the list and saves it to folders.txt."))},
           {}},
          runSafeHarbor};
}

const bool registered = registerCommand(safeHarborCommand);

}  // namespace
}  // namespace tessaly::cli
