// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>

#include "app/cli/cli_command.h"
#include "core/browse/browse_sorts.h"
#include "core/browse/folder_files.h"
#include "core/grid/grid_text.h"
#include "core/plan/listing_json.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly::cli {
namespace {

// The same text names the command and, through beginListing, the JSON listing.
const QString kCommandName = QStringLiteral("browse");
const QString kPatternOption = QStringLiteral("pattern");
const QString kJsonOption = QStringLiteral("json");
const QString kFolderHeading = QStringLiteral("Folder");

// Why the folder cannot be browsed; empty when it can.
QString refusalOf(const QString& folder) {
  platform::EntryStatus status;
  QString reason;
  if (!platform::pathStatus(folder, &status, &reason))
    return QStringLiteral("Cannot open the folder ") + platform::displayPath(folder) + QStringLiteral(": ") + reason;
  if (status.isLink)
    return platform::displayPath(folder) +
           QStringLiteral(" is a link, not a folder: browse never enters a link. Give the folder it leads to.");
  // The folder is opened only to test that this works. The open handle is dropped as soon as the
  // test is done.
  if (status.kind != platform::EntryStatus::Folder || !platform::OpenFolder::openReal(folder).isOpen())
    return QStringLiteral("Cannot open the folder ") + platform::displayPath(folder);
  return {};
}

// The files' grid in the order the window shows first: by name, in that command's direction.
FileTable filesTable(const FolderFiles& listed) {
  std::vector<ResultEntry> rows;
  // There is one row per listed file, and each row holds that file's index, from 0 up to the count
  // minus one.
  for (quint32 file = 0; file < quint32(listed.files->files().size()); ++file) rows.push_back({file});
  FileTable table(listed.files, browseColumns(), std::move(rows));
  // The first sort command is taken as the one by name. Its direction is the one stored at index
  // 0.
  const SortCommand& byName = browseSorts().front();
  table.sortRows(byName.key, byName.column, browseSortDirections().isDescending(0));
  return table;
}

void printText(const QStringList& subFolders, const FileTable& files) {
  // The text layout is the heading, one sub-folder name per line, an empty line, then the grid.
  // With no sub-folders, the output begins with "Folder" followed by two line ends.
  QStringList lines{kFolderHeading};
  lines += subFolders;
  lines += QString();
  lines += gridAsTabLines(files);
  printOut(lines.join(u'\n') + u'\n');
}

void printJson(const QString& folder, const QStringList& subFolders, const FileTable& files) {
  // The writer sends each piece of bytes straight to standard output.
  JsonWriter json([](const QByteArray& bytes) { std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout); });
  beginListing(json, kCommandName);
  // Every row is marked true, so the JSON reports each file as marked.
  writeFileRows(json, files, std::vector<bool>(size_t(files.rowCount()), true));
  json.key(u"folders");
  json.beginArray();
  // Sub-folders are written as full paths made by joining each name to the folder.
  for (const QString& name : subFolders) writeFolderPath(json, platform::joinPath(folder, name));
  json.endArray();
  // This closes the object that beginListing opened.
  json.endObject();
  json.finish();
}

int runBrowse(const Arguments& arguments) {
  if (arguments.operands().size() != 1) return failUsage(QStringLiteral("Give one folder."));
  // The default pattern applies only when --pattern is absent. Giving it with an empty value is a
  // usage error.
  const QString pattern = arguments.isSet(kPatternOption) ? arguments.value(kPatternOption) : QStringLiteral("*.*");
  if (pattern.isEmpty()) return failUsage(QStringLiteral("--pattern needs a file pattern."));
  // The path is made absolute before the checks, so any refusal names the full path.
  const QString folder = platform::absolutePath(arguments.operands().first());
  const QString refusal = refusalOf(folder);
  if (!refusal.isEmpty()) return fail(refusal);

  // The folder is read only after it has passed refusalOf.
  const QStringList subFolders = visibleSubFolders(folder);
  const FileTable files = filesTable(listFolderFiles(folder, pattern));
  if (arguments.isSet(kJsonOption))
    printJson(folder, subFolders, files);
  else
    printText(subFolders, files);
  return kExitDone;
}

CliCommand browseCommand() {
  return {{kCommandName,
           {},
           QStringLiteral("One folder as the browse window lists it."),
           QStringLiteral("A \"Folder\" heading and the names of the folder's sub-folders (hidden ones and links left "
                          "out), an empty line, then its files that match the pattern as tab-separated lines under "
                          "the grid's headings (Modified, Time, Access, Size, Filename, Type), in name order. A "
                          "FOLDER that is a link is refused: browse never enters a link."),
           {valueOption(kPatternOption, QStringLiteral("P"), QStringLiteral("The file pattern; \"*.*\" by default.")),
            switchOption(kJsonOption, QStringLiteral("Writes one JSON document instead: \"files\" with every file "
                                                     "marked, \"folders\" with the sub-folders' paths."))},
           {QStringLiteral("FOLDER"), QStringLiteral("The folder to list."), Completion::Folder, false}},
          runBrowse};
}

const bool registered = registerCommand(browseCommand);

}  // namespace
}  // namespace tessaly::cli
