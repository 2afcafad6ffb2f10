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

const QString kUsage = QStringLiteral("safe-harbor --build");
const QString kBuildOption = QStringLiteral("build");

void declareOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kBuildOption, QStringLiteral("Builds the list of folders from installed software, as the window's build does.")));
}

// The build of the safe harbor window: the entries with "*.*" stay, the folders installed
// software names are added, and the list is saved to folders.txt.
int runSafeHarbor(const QCommandLineParser& parser) {
  if (!parser.isSet(kBuildOption)) return failUsage(QStringLiteral("Give --build."), kUsage);
  const QStringList built = buildFolderList(readFoldersFile(), platform::installedSoftware(), {});
  QString error;
  if (!saveFoldersFile(built, &error)) return fail(error);
  recordBuild(!built.isEmpty());
  printOut(
      QStringLiteral("%1 folders in %2\n").arg(formatThousands(qint64(built.size())), platform::foldersListPath()));
  return 0;
}

const bool registered = registerCommand(
    {QStringLiteral("safe-harbor"), kUsage,
     QStringLiteral("builds the safe harbor list of folders not to delete (folders.txt), which every removal needs: "
                    "entries ending in *.* are kept, every other entry is replaced by the folders installed software "
                    "names"),
     declareOptions, runSafeHarbor});

}  // namespace
}  // namespace tessaly::cli
