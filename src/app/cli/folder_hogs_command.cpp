// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "core/folderhogs/folder_hogs.h"
#include "core/grid/grid_text.h"

namespace tessaly::cli {
namespace {

const QString kMainOption = QStringLiteral("main");
const QString kAllOption = QStringLiteral("all");
const QString kHtmlOption = QStringLiteral("html");

int runFolderHogs(const Arguments& parser) {
  if (parser.isSet(kMainOption) && parser.isSet(kAllOption))
    return failUsage(QStringLiteral("Give one of --main and --all."));
  const FolderHogsMode mode = parser.isSet(kAllOption) ? FolderHogsMode::AllFolders : FolderHogsMode::MainFolders;
  const QString htmlFile = parser.value(kHtmlOption);
  QList<WalkRoot> roots;
  for (const QString& argument : parser.operands()) {
    // An added folder is stored as its full path, so a relative one is made absolute.
    const QString path = QFileInfo(argument).absoluteFilePath();
    roots.append({path, path});
  }
  if (roots.isEmpty()) return failUsage(QStringLiteral("No folder given."));

  CliProgress progress;
  FolderHogsScan scan(mode, progress);
  scan.run(roots);
  if (progress.failed()) return 1;

  const ResultTable table = scan.table();
  if (!htmlFile.isEmpty()) {
    if (!writeWebPage(table, htmlFile)) return fail(QStringLiteral("Cannot write the web page ") + htmlFile);
    return 0;
  }
  const QStringList lines = gridAsTabLines(table);
  printOut(lines.join(u'\n') + u'\n');
  return 0;
}

CliCommand folderHogsCommand() {
  return {{QStringLiteral("folder-hogs"),
           {},
           QStringLiteral("The folders that take the most space, largest first."),
           QStringLiteral("Tab-separated lines after a heading line: size, share of the drive, files, sub-folders, the "
                          "newest access date and the folder."),
           {switchOption(kMainOption, QStringLiteral("The folders directly below each PATH, each with its whole "
                                                     "subtree (the default).")),
            switchOption(kAllOption, QStringLiteral("Every folder, each with its own files only.")),
            valueOption(kHtmlOption, QStringLiteral("FILE"),
                        QStringLiteral("Writes the grid as a web page into FILE instead."), Completion::File)},
           {QStringLiteral("PATH..."), QStringLiteral("The folders to measure."), Completion::Folder, true}},
          runFolderHogs};
}

const bool registered = registerCommand(folderHogsCommand);

}  // namespace
}  // namespace tessaly::cli
