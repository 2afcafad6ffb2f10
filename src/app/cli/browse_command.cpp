// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "core/browse/browse_sorts.h"
#include "core/browse/folder_files.h"
#include "core/grid/grid_text.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kUsage = QStringLiteral("browse [--pattern P] FOLDER");
const QString kPatternOption = QStringLiteral("pattern");
const QString kFolderHeading = QStringLiteral("Folder");

void declareOptions(QCommandLineParser& parser) {
  parser.addOption(valueOption(kPatternOption, QStringLiteral("P"), QStringLiteral("The file pattern (\"*.*\").")));
}

// Why the folder cannot be browsed; empty when it can.
QString refusalOf(const QString& folder) {
  platform::EntryStatus status;
  QString reason;
  if (!platform::pathStatus(folder, &status, &reason))
    return QStringLiteral("Cannot open the folder ") + platform::displayPath(folder) + QStringLiteral(": ") + reason;
  if (status.isLink)
    return platform::displayPath(folder) +
           QStringLiteral(" is a link, not a folder: browse never enters a link. Give the folder it leads to.");
  if (status.kind != platform::EntryStatus::Folder || !platform::OpenFolder::openReal(folder).isOpen())
    return QStringLiteral("Cannot open the folder ") + platform::displayPath(folder);
  return {};
}

// The files' grid in the order the window shows first: by name, in that command's direction.
FileTable filesTable(const FolderFiles& listed) {
  std::vector<ResultEntry> rows;
  for (quint32 file = 0; file < quint32(listed.files->files().size()); ++file) rows.push_back({file});
  FileTable table(listed.files, browseColumns(), std::move(rows));
  const BrowseSort& byName = browseSorts().front();
  table.sortRows(byName.key, byName.column, browseSortDirections().isDescending(0));
  return table;
}

int runBrowse(const QCommandLineParser& parser) {
  if (parser.positionalArguments().size() != 1) return failUsage(QStringLiteral("Give one folder."), kUsage);
  const QString pattern = parser.isSet(kPatternOption) ? parser.value(kPatternOption) : QStringLiteral("*.*");
  if (pattern.isEmpty()) return failUsage(QStringLiteral("--pattern needs a file pattern."), kUsage);
  const QString folder = platform::absolutePath(parser.positionalArguments().first());
  const QString refusal = refusalOf(folder);
  if (!refusal.isEmpty()) return fail(refusal);

  QStringList lines{kFolderHeading};
  lines += visibleSubFolders(folder);
  lines += QString();
  lines += gridAsTabLines(filesTable(listFolderFiles(folder, pattern)));
  printOut(lines.join(u'\n') + u'\n');
  return 0;
}

const bool registered = registerCommand(
    {QStringLiteral("browse"), kUsage,
     QStringLiteral("One folder as the browse window lists it: a \"Folder\" heading and the names of its sub-folders "
                    "(hidden ones and links left out), an empty line, then its files matching the pattern as "
                    "tab-separated lines under the grid's headings, in name order. A FOLDER that is a link is "
                    "refused."),
     declareOptions, runBrowse});

}  // namespace
}  // namespace tessaly::cli
