// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "app/cli/search_options.h"
#include "core/common/text_routines.h"
#include "core/search/keep_one_copy.h"
#include "core/search/match_mode.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

const QString kUsage = QStringLiteral(
    "duplicates [--match 0..7] [--larger N | --smaller N | --between N M] [--unit bytes|KB] [--pattern P] "
    "[--keep first|newest|oldest|in:FOLDER] [--delete | --trash [--all-copies] [--unverified]] PATH...");
const QString kKeepOption = QStringLiteral("keep");
const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kAllCopiesOption = QStringLiteral("all-copies");
const QString kUnverifiedOption = QStringLiteral("unverified");
const QString kInFolderPrefix = QStringLiteral("in:");

enum class Removal { None, Delete, Trash };

struct DuplicateArguments {
  SearchArguments search;
  std::optional<KeepChoice> keep;
  Removal removal = Removal::None;
  bool allCopies = false;
  bool unverified = false;
};

void declareOptions(QCommandLineParser& parser) {
  declareSearchOptions(parser, true);
  parser.addOption(valueOption(kKeepOption, QStringLiteral("RULE"),
                               QStringLiteral("Marks all but one file of each group: the first listed, the newest, "
                                              "the oldest or the one in FOLDER.")));
  parser.addOption(QCommandLineOption(kDeleteOption, QStringLiteral("Deletes the marked files.")));
  parser.addOption(QCommandLineOption(kTrashOption, QStringLiteral("Moves the marked files to the trash.")));
  parser.addOption(QCommandLineOption(kAllCopiesOption, QStringLiteral("Removes every file of a group all the same.")));
  parser.addOption(QCommandLineOption(
      kUnverifiedOption, QStringLiteral("Removes files of groups not proven by their contents (--match 0 to 6).")));
}

std::optional<KeepChoice> parseKeep(const QString& text) {
  if (text == QStringLiteral("first")) return KeepChoice{KeepRule::FirstListed, {}};
  if (text == QStringLiteral("newest")) return KeepChoice{KeepRule::Newest, {}};
  if (text == QStringLiteral("oldest")) return KeepChoice{KeepRule::Oldest, {}};
  if (text.startsWith(kInFolderPrefix) && text.size() > kInFolderPrefix.size()) {
    const QString folder = platform::absolutePath(text.mid(kInFolderPrefix.size()));
    if (QFileInfo(folder).isDir()) return KeepChoice{KeepRule::InFolder, folder};
  }
  return std::nullopt;
}

std::optional<DuplicateArguments> parseArguments(const QCommandLineParser& parser) {
  DuplicateArguments parsed;
  if (parser.isSet(kKeepOption)) {
    const QString rule = parser.value(kKeepOption);
    parsed.keep = parseKeep(rule);
    if (!parsed.keep) {
      failUsage(rule.startsWith(kInFolderPrefix)
                    ? QStringLiteral("--keep in: needs a folder that exists.")
                    : QStringLiteral("--keep is first, newest, oldest or in: followed by a folder."),
                kUsage);
      return std::nullopt;
    }
  }
  if (parser.isSet(kDeleteOption) && parser.isSet(kTrashOption)) {
    failUsage(QStringLiteral("Give one of --delete and --trash."), kUsage);
    return std::nullopt;
  }
  parsed.removal = parser.isSet(kDeleteOption)  ? Removal::Delete
                   : parser.isSet(kTrashOption) ? Removal::Trash
                                                : Removal::None;
  parsed.allCopies = parser.isSet(kAllCopiesOption);
  parsed.unverified = parser.isSet(kUnverifiedOption);
  std::optional<SearchArguments> search = parseSearchArguments(parser, true, kUsage);
  if (!search) return std::nullopt;
  parsed.search = *search;
  // Files that only share a name, a size or a date may hold different data.
  if (parsed.removal != Removal::None && parsed.search.settings.matchMode != MatchMode::SameContents &&
      !parsed.unverified) {
    failUsage(QStringLiteral("--delete and --trash remove only duplicates proven by their contents (--match 7); give "
                             "--unverified to remove files of another match all the same."),
              kUsage);
    return std::nullopt;
  }
  return parsed;
}

// The marks of "Mark all but one in each group" for a keep rule; without one, a removal takes
// every row, as "Mark all" does.
std::vector<bool> marksOf(const DuplicateSearch& search, const DuplicateArguments& arguments) {
  const FileTable& table = search.table();
  if (!arguments.keep) return std::vector<bool>(size_t(table.rowCount()), arguments.removal != Removal::None);
  std::vector<bool> marks(size_t(table.rowCount()), false);
  for (qsizetype row : rowsToMarkKeepingOne(table, search.groupStarts(), *arguments.keep)) marks[size_t(row)] = true;
  return marks;
}

// Removes the marked files, each only while it is still as the search listed it, through the
// one removal pipeline (see removeFromCommandLine).
int removeMarked(const DuplicateSearch& search, const std::vector<bool>& marks, const DuplicateArguments& arguments) {
  const FileTable& table = search.table();
  std::vector<KnownFile> marked;
  QSet<QString> markedPaths;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    if (!marks[size_t(row)]) continue;
    if (const std::optional<KnownFile> file = table.knownFile(row)) {
      marked.push_back(*file);
      markedPaths.insert(file->path);
    }
  }
  MessagesToStderr messages;
  const bool trash = arguments.removal == Removal::Trash;
  CommandLineRemoval removal;
  removal.options.method = trash ? RemovalMethod::Trash : RemovalMethod::Delete;
  removal.groups =
      copyGroupsWithMarks(table, search.groupStarts(), arguments.search.settings.matchMode == MatchMode::SameContents,
                          [&](const QString& path) { return markedPaths.contains(path); });
  removal.allCopies = arguments.allCopies;
  removal.doneText = trash ? QStringLiteral("moved to the trash") : QStringLiteral("deleted");
  return removeFromCommandLine(marked, removal);
}

int runDuplicates(const QCommandLineParser& parser) {
  const std::optional<DuplicateArguments> arguments = parseArguments(parser);
  if (!arguments) return 2;
  if (arguments->removal != Removal::None) {
    if (const int refused = refusedWithoutSafeHarbor()) return refused;
  }
  DuplicateSearch search(arguments->search.settings);
  if (!runSearch(search, arguments->search.roots)) return 1;
  const std::vector<bool> marks = marksOf(search, *arguments);
  printGrid(search.table(), true, arguments->keep || arguments->removal != Removal::None ? marks : std::vector<bool>{});
  if (arguments->removal == Removal::None || search.table().rows.empty()) return 0;
  return removeMarked(search, marks, *arguments);
}

const bool registered = registerCommand(
    {QStringLiteral("duplicates"), kUsage,
     QStringLiteral("Duplicate files by the match mode (0 filename, 1 and size, 2 and date/time, 3 size, 4 size and "
                    "date/time, 5 size and type, 6 type and date/time, 7 same contents), in groups, each row ending in "
                    "its shade (shaded or plain). --keep adds a last column, marked or unmarked, marking all but the "
                    "kept file of each group (a group without a file in the FOLDER of in:FOLDER stays unmarked). "
                    "--delete or --trash then removes the marked files (every listed file without --keep), only "
                    "groups proven by their contents (--match 7) unless --unverified is given; a file the safe harbor "
                    "protects stays, a file changed since it was listed stays, and a run that would leave a group "
                    "without any file is refused unless --all-copies is given. Defaults: --match 0 --larger 250 --unit "
                    "KB --pattern \"*.*\"."),
     declareOptions, runDuplicates});

}  // namespace
}  // namespace tessaly::cli
