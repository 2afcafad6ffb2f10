// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "app/cli/search_options.h"
#include "core/common/text_routines.h"
#include "core/plan/listing_json.h"
#include "core/search/keep_one_copy.h"
#include "core/search/match_mode.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

const QString kKeepOption = QStringLiteral("keep");
const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kAllCopiesOption = QStringLiteral("all-copies");
const QString kUnverifiedOption = QStringLiteral("unverified");
const QString kInFolderPrefix = QStringLiteral("in:");

enum class Removal { None, Delete, Trash };

struct DuplicateArguments {
  SearchArguments search;
  OutputKind output = OutputKind::Text;
  std::optional<KeepChoice> keep;
  Removal removal = Removal::None;
  bool allCopies = false;
  bool unverified = false;
};

std::vector<Option> duplicateOptions() {
  std::vector<Option> table = searchOptions(true);
  table.push_back({kKeepOption,
                   {},
                   {QStringLiteral("RULE")},
                   QStringLiteral("Marks all but one file of each group: every file but the first listed (first), "
                                  "the one with the latest modification date and time (newest), the earliest "
                                  "(oldest), or the first listed inside FOLDER or below it (in:FOLDER; a group "
                                  "without a file there stays unmarked). Adds a last column, marked or unmarked."),
                   Completion::Choice,
                   {QStringLiteral("first"), QStringLiteral("newest"), QStringLiteral("oldest"), kInFolderPrefix}});
  table.push_back(switchOption(kDeleteOption, QStringLiteral("Deletes the marked files (every listed file without "
                                                             "--keep).")));
  table.push_back(switchOption(kTrashOption, QStringLiteral("Moves the marked files to the trash (every listed "
                                                            "file without --keep).")));
  table.push_back(switchOption(kAllCopiesOption, QStringLiteral("Removes files all the same when every file of a "
                                                                "group would go.")));
  table.push_back(switchOption(kUnverifiedOption, QStringLiteral("Removes files of groups not proven by their "
                                                                 "contents (--match 0 to 6) all the same.")));
  table.push_back(dryRunOption());
  return table;
}

std::optional<KeepChoice> parseKeep(const QString& text) {
  if (text == QStringLiteral("first")) return KeepChoice{KeepRule::FirstListed, {}};
  if (text == QStringLiteral("newest")) return KeepChoice{KeepRule::Newest, {}};
  if (text == QStringLiteral("oldest")) return KeepChoice{KeepRule::Oldest, {}};
  if (text.startsWith(kInFolderPrefix) && text.size() > kInFolderPrefix.size()) {
    const QString folder = realFolderPath(text.mid(kInFolderPrefix.size()));
    if (platform::OpenFolder::openRoot(folder).isOpen()) return KeepChoice{KeepRule::InFolder, folder};
  }
  return std::nullopt;
}

std::optional<DuplicateArguments> parseArguments(const Arguments& parser) {
  DuplicateArguments parsed;
  const std::optional<OutputKind> output = outputKind(parser, true);
  if (!output) return std::nullopt;
  parsed.output = *output;
  if (parser.isSet(kKeepOption)) {
    const QString rule = parser.value(kKeepOption);
    parsed.keep = parseKeep(rule);
    if (!parsed.keep) {
      failUsage(rule.startsWith(kInFolderPrefix)
                    ? QStringLiteral("--keep in: needs a folder that exists.")
                    : QStringLiteral("--keep is first, newest, oldest or in: followed by a folder."));
      return std::nullopt;
    }
  }
  if (parser.isSet(kDeleteOption) && parser.isSet(kTrashOption)) {
    failUsage(QStringLiteral("Give one of --delete and --trash."));
    return std::nullopt;
  }
  parsed.removal = parser.isSet(kDeleteOption)  ? Removal::Delete
                   : parser.isSet(kTrashOption) ? Removal::Trash
                                                : Removal::None;
  // The report of a removal would break a document or a list of paths.
  if (parsed.removal != Removal::None && parsed.output != OutputKind::Text) {
    failUsage(
        QStringLiteral("--delete and --trash go with the text output only; a JSON listing is removed with "
                       "tessaly-cli remove."));
    return std::nullopt;
  }
  if (dryRunAsked(parser) && parsed.removal == Removal::None) {
    failUsage(QStringLiteral("--dry-run goes with --delete or --trash."));
    return std::nullopt;
  }
  parsed.allCopies = parser.isSet(kAllCopiesOption);
  parsed.unverified = parser.isSet(kUnverifiedOption);
  std::optional<SearchArguments> search = parseSearchArguments(parser, true);
  if (!search) return std::nullopt;
  parsed.search = *search;
  // Files that only share a name, a size or a date may hold different data.
  if (parsed.removal != Removal::None && parsed.search.settings.matchMode != MatchMode::SameContents &&
      !parsed.unverified) {
    failUsage(
        QStringLiteral("--delete and --trash remove only duplicates proven by their contents (--match 7); give "
                       "--unverified to remove files of another match all the same."));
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
int removeMarked(const DuplicateSearch& search, const std::vector<bool>& marks, const DuplicateArguments& arguments,
                 const Arguments& parser) {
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
  removal.dryRun = dryRunAsked(parser);
  removal.doneText = trash ? QStringLiteral("moved to the trash") : QStringLiteral("deleted");
  return removeFromCommandLine(marked, removal, parser);
}

// The groups in the chosen kind; a JSON document carries the marks of --keep (none without it).
void printDuplicates(const DuplicateSearch& search, const DuplicateArguments& arguments,
                     const std::vector<bool>& marks) {
  const FileTable& table = search.table();
  switch (arguments.output) {
    case OutputKind::Text:
      printTable(table, search.groupStarts(),
                 arguments.keep || arguments.removal != Removal::None ? marks : std::vector<bool>{});
      return;
    case OutputKind::NulPaths: printNulPaths(table, search.groupStarts()); return;
    case OutputKind::Json: {
      const MatchMode mode = arguments.search.settings.matchMode;
      JsonWriter json = jsonToStdout();
      beginListing(json, QStringLiteral("duplicates"));
      json.key(u"match");
      json.string(matchModeName(mode));
      json.key(u"verified");
      json.boolean(mode == MatchMode::SameContents);
      writeGroupRows(json, table, search.groupStarts(),
                     arguments.keep ? marks : std::vector<bool>(size_t(table.rowCount()), false));
      json.endObject();
      json.finish();
      return;
    }
  }
}

int runDuplicates(const Arguments& parser) {
  const std::optional<DuplicateArguments> arguments = parseArguments(parser);
  if (!arguments) return kExitRefused;
  if (arguments->removal != Removal::None) {
    if (const int refused = refusedWithoutSafeHarbor()) return refused;
  }
  DuplicateSearch search(arguments->search.settings);
  const std::optional<int> exitCode = runSearch(search, arguments->search.folders, parser);
  if (!exitCode) return kExitIncomplete;
  const std::vector<bool> marks = marksOf(search, *arguments);
  printDuplicates(search, *arguments, marks);
  if (arguments->removal == Removal::None || search.table().rows.empty()) return *exitCode;
  return std::max(*exitCode, removeMarked(search, marks, *arguments, parser));
}

CliCommand duplicatesCommand() {
  return {
      {QStringLiteral("duplicates"),
       {},
       QStringLiteral("Duplicate files, in groups, by the match mode."),
       QStringLiteral("Tab-separated lines after a heading line; the first column, Group, numbers the groups from "
                      "1. Without a size condition the files of 250 KB and more are compared.\n\n"
                      "--delete or --trash removes the marked files, only of groups proven by their contents "
                      "(--match 7) unless --unverified is given, and only while each is still the file that was "
                      "listed; a file the safe harbor protects stays, a file changed since it was listed stays and is "
                      "named, and a run that would leave a group without any file is refused unless --all-copies is "
                      "given. Removals refuse to run before the safe harbor list is built (safe-harbor --build)."),
       duplicateOptions(),
       searchOperands()},
      runDuplicates};
}

const bool registered = registerCommand(duplicatesCommand);

}  // namespace
}  // namespace tessaly::cli
