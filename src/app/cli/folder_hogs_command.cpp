// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/search_options.h"
#include "core/folderhogs/folder_hogs.h"
#include "core/grid/grid_text.h"

namespace tessaly::cli {
namespace {

const QString kMainOption = QStringLiteral("main");
const QString kAllOption = QStringLiteral("all");
const QString kHtmlOption = QStringLiteral("html");
const QString kApparentOption = QStringLiteral("apparent");
const QString kNoHiddenOption = QStringLiteral("no-hidden");

int runFolderHogs(const Arguments& parser) {
  if (parser.isSet(kMainOption) && parser.isSet(kAllOption))
    return failUsage(QStringLiteral("Give one of --main and --all."));
  const FolderHogsMode mode = parser.isSet(kAllOption) ? FolderHogsMode::AllFolders : FolderHogsMode::MainFolders;
  const QString htmlFile = parser.value(kHtmlOption);
  QList<WalkRoot> roots;
  for (const QString& argument : parser.operands()) {
    const QString path = realFolderPath(argument);
    roots.append({path, path});
  }
  if (roots.isEmpty()) return failUsage(QStringLiteral("No folder given."));

  CliProgress progress;
  FolderHogsScan scan(mode, progress, {.includeHidden = !parser.isSet(kNoHiddenOption)});
  scan.run(roots);
  if (progress.failed()) return 1;

  const FolderTable table = scan.table(parser.isSet(kApparentOption) ? SpaceMeasure::Length : SpaceMeasure::DiskBytes);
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
                          "newest access date, the folder, and the other size. The size is the space the folder "
                          "takes on the disk, as du counts it (a file with several names once), and the last "
                          "column its files' length; with --apparent the two change places. Hidden folders are "
                          "walked unless --no-hidden is given."),
           {switchOption(kMainOption, QStringLiteral("The folders directly below each PATH, each with its whole "
                                                     "subtree (the default).")),
            switchOption(kAllOption, QStringLiteral("Every folder, each with its own files only.")),
            switchOption(kApparentOption, QStringLiteral("Orders and shares the folders by their files' length "
                                                         "instead of the space they take on the disk; the disk "
                                                         "bytes go to the last column.")),
            switchOption(kNoHiddenOption, QStringLiteral("Leaves hidden folders out (hidden files still count).")),
            valueOption(kHtmlOption, QStringLiteral("FILE"),
                        QStringLiteral("Writes the grid as a web page into FILE instead."), Completion::File)},
           {QStringLiteral("PATH..."), QStringLiteral("The folders to measure."), Completion::Folder, true}},
          runFolderHogs};
}

const bool registered = registerCommand(folderHogsCommand);

}  // namespace
}  // namespace tessaly::cli
