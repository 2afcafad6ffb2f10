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
const QString kLinkOption = QStringLiteral("link");
const QString kHardOption = QStringLiteral("hard");
const QString kAllCopiesOption = QStringLiteral("all-copies");
const QString kUnverifiedOption = QStringLiteral("unverified");
// The "in:" prefix is also the fourth completion choice, so completion offers it without a folder
// after it.
const QString kInFolderPrefix = QStringLiteral("in:");

enum class Removal { None, Delete, Trash, Link };

// An empty keep means --keep was not given; search holds the settings and folders shared with the
// other searches.
struct DuplicateArguments {
  SearchArguments search;
  OutputKind output = OutputKind::Text;
  std::optional<KeepChoice> keep;
  Removal removal = Removal::None;
  bool hardLinks = false;
  bool allCopies = false;
  bool unverified = false;
};

std::vector<Option> duplicateOptions() {
  // The shared search options come first, then the duplicate-only options in the order help lists
  // them.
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
  table.push_back(switchOption(kLinkOption, QStringLiteral("Replaces each marked file (every listed file but the "
                                                           "first of its group without --keep) by a clone of a "
                                                           "copy of its group that stays, sharing its blocks.")));
  table.push_back(switchOption(kHardOption, QStringLiteral("With --link: where blocks cannot be shared, a hard link "
                                                           "instead; the copies then become one file.")));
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
  // "in:" needs at least one character after the prefix. The folder is resolved and must open as a
  // root: "in:/data" passes only if /data can be opened, and "in:" alone gives nullopt.
  if (text.startsWith(kInFolderPrefix) && text.size() > kInFolderPrefix.size()) {
    const QString folder = realFolderPath(text.mid(kInFolderPrefix.size()));
    if (platform::OpenFolder::openRoot(folder).isOpen()) return KeepChoice{KeepRule::InFolder, folder};
  }
  return std::nullopt;
}

// The checks run in a fixed order and stop at the first refusal: output form, keep rule, one
// removal, --hard, removal against output form, --dry-run, search arguments, same-folders, then
// --unverified. Each refusal is printed before nullopt is returned.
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
  // The switches that are set are counted: --delete with --trash counts 2 and is refused.
  if (int(parser.isSet(kDeleteOption)) + int(parser.isSet(kTrashOption)) + int(parser.isSet(kLinkOption)) > 1) {
    failUsage(QStringLiteral("Give one of --delete, --trash and --link."));
    return std::nullopt;
  }
  if (parser.isSet(kHardOption) && !parser.isSet(kLinkOption)) {
    failUsage(QStringLiteral("--hard goes with --link."));
    return std::nullopt;
  }
  // The checks above leave at most one of the three switches set, so the order of this chain
  // cannot change the result.
  parsed.removal = parser.isSet(kDeleteOption)  ? Removal::Delete
                   : parser.isSet(kTrashOption) ? Removal::Trash
                   : parser.isSet(kLinkOption)  ? Removal::Link
                                                : Removal::None;
  parsed.hardLinks = parser.isSet(kHardOption);
  // The report of a removal would break a document or a list of paths.
  if (parsed.removal != Removal::None && parsed.output != OutputKind::Text) {
    failUsage(
        QStringLiteral("--delete, --trash and --link go with the text output only; a JSON listing is removed "
                       "with tessaly-cli remove."));
    return std::nullopt;
  }
  // --dry-run without any removal is refused rather than ignored.
  if (dryRunAsked(parser) && parsed.removal == Removal::None) {
    failUsage(QStringLiteral("--dry-run goes with --delete, --trash or --link."));
    return std::nullopt;
  }
  parsed.allCopies = parser.isSet(kAllCopiesOption);
  parsed.unverified = parser.isSet(kUnverifiedOption);
  // The search arguments are parsed only after the removal checks, so a conflict among the removal
  // options is reported first.
  std::optional<SearchArguments> search = parseSearchArguments(parser, true);
  if (!search) return std::nullopt;
  parsed.search = *search;
  // A same-folders group holds folder rows, which the file marks and removals here cannot handle.
  if (parsed.search.settings.matchMode == MatchMode::SameFolders && (parsed.keep || parsed.removal != Removal::None)) {
    failUsage(
        QStringLiteral("--keep, --delete, --trash and --link mark and remove files; a folder of a same-folders "
                       "group is removed with tessaly-cli clean-folder."));
    return std::nullopt;
  }
  // Files that only share a name, a size or a date may hold different data; a link compares every
  // copy with the one it is linked to, whatever found the groups.
  if (parsed.removal != Removal::None && parsed.removal != Removal::Link &&
      parsed.search.settings.matchMode != MatchMode::SameContents && !parsed.unverified) {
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
  // Without --keep every row gets the same mark: with --delete over five rows that is five trues,
  // and with no removal it is five falses.
  if (!arguments.keep) return std::vector<bool>(size_t(table.rowCount()), arguments.removal != Removal::None);
  std::vector<bool> marks(size_t(table.rowCount()), false);
  // Only the rows that rowsToMarkKeepingOne returns are marked. A group it leaves alone, such as
  // one with no file under the in: folder, keeps every row unmarked.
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
  // A marked row whose knownFile is empty is skipped, so that row is neither removed nor counted
  // in markedPaths.
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    if (!marks[size_t(row)]) continue;
    if (const std::optional<KnownFile> file = table.knownFile(row)) {
      marked.push_back(*file);
      markedPaths.insert(file->path);
    }
  }
  // The dialogs object is installed for the whole removal with answerYes false, so every question
  // the removal asks gets the refusing answer and is printed with it.
  MessagesToStderr messages;
  CommandLineRemoval removal;
  switch (arguments.removal) {
    case Removal::Trash:
      removal.options.method = RemovalMethod::Trash;
      removal.doneText = QStringLiteral("moved to the trash");
      break;
    case Removal::Link:
      removal.options.method = RemovalMethod::Link;
      removal.options.hardLinks = arguments.hardLinks;
      removal.doneText = QStringLiteral("linked to a copy that stays");
      break;
    // None is grouped with Delete only so the switch covers every value. runDuplicates calls this
    // function only when some removal was asked for.
    case Removal::None:
    case Removal::Delete:
      removal.options.method = RemovalMethod::Delete;
      removal.doneText = QStringLiteral("deleted");
      break;
  }
  // Groups are rebuilt with their marks taken by path from markedPaths. The flag passed in is true
  // only when the groups were found by their contents.
  removal.groups =
      copyGroupsWithMarks(table, search.groupStarts(), arguments.search.settings.matchMode == MatchMode::SameContents,
                          [&](const QString& path) { return markedPaths.contains(path); });
  removal.allCopies = arguments.allCopies;
  removal.dryRun = dryRunAsked(parser);
  return removeFromCommandLine(marked, removal, parser);
}

// The folder rows of "same-folders", as groups.
std::vector<std::vector<JsonFolder>> folderGroupsOf(const DuplicateSearch& search) {
  const FileTable& table = search.table();
  const std::vector<quint32>& starts = search.groupStarts();
  std::vector<std::vector<JsonFolder>> groups;
  for (size_t g = 0; g < starts.size(); ++g) {
    // Group g runs from its own start to the next group's start, and the last group runs to the
    // end of the table: starts {0,3,5} over 7 rows give rows 0–2, 3–4 and 5–6.
    const qsizetype end = g + 1 < starts.size() ? qsizetype(starts[g + 1]) : table.rowCount();
    std::vector<JsonFolder>& group = groups.emplace_back();
    for (qsizetype row = starts[g]; row < end; ++row) {
      // folderRowTotals is indexed by table row, like the table itself.
      const TreeTotals& totals = search.folderRowTotals()[size_t(row)];
      group.push_back({table.filePath(row), totals.bytes, totals.diskBytes, totals.files, totals.folders});
    }
  }
  return groups;
}

// The groups in the chosen kind; a JSON document carries the marks of --keep (none without it).
void printDuplicates(const DuplicateSearch& search, const DuplicateArguments& arguments,
                     const std::vector<bool>& marks) {
  const FileTable& table = search.table();
  switch (arguments.output) {
    case OutputKind::Text:
      // The Mark column appears only with --keep or a removal. --delete without --keep therefore
      // lists every row as marked.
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
      // "verified" records whether the match mode reads file contents.
      json.boolean(readsContents(mode));
      if (mode == MatchMode::SameFolders)
        writeFolderGroups(json, folderGroupsOf(search));
      else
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
  // The safe harbor check runs before the search, so a refused removal costs no scan.
  if (arguments->removal != Removal::None) {
    if (const int refused = refusedWithoutSafeHarbor()) return refused;
  }
  DuplicateSearch search(arguments->search.settings);
  const std::optional<int> exitCode = runSearch(search, arguments->search.folders, parser);
  // When runSearch gives no exit code, nothing is listed or removed and the run ends with exit
  // code 1.
  if (!exitCode) return kExitIncomplete;
  const std::vector<bool> marks = marksOf(search, *arguments);
  // The listing is printed before the removal, so it shows the files as they were found, including
  // ones the removal then keeps.
  printDuplicates(search, *arguments, marks);
  // An empty result skips the removal. Otherwise the worse of the two codes is returned: a search
  // that ends with 0 and a removal that ends with 1 give 1.
  if (arguments->removal == Removal::None || search.table().rows.empty()) return *exitCode;
  return std::max(*exitCode, removeMarked(search, marks, *arguments, parser));
}

CliCommand duplicatesCommand() {
  return {{QStringLiteral("duplicates"),
           {},
           QStringLiteral("Duplicate files, in groups, by the match mode."),
           QStringLiteral(
               "Tab-separated lines after a heading line; the first column, Group, numbers the groups from "
               "1. Without a size condition the files of 250 KB and more are compared. With --match same-folders "
               "each line is a folder whose whole tree another folder holds too: its name, its files' total "
               "length, its newest file's date and time, where it lies and how many files it holds; a group "
               "inside the folders of another group is left out.\n\n"
               "--link replaces each marked file by a clone of a copy of its group that stays, compared byte "
               "for byte just before, as tessaly-cli remove --link does; without --keep every file of a group but "
               "its first is linked to it.\n\n"
               "--delete or --trash removes the marked files, only of groups proven by their contents "
               "(--match 7) unless --unverified is given, and only while each is still the file that was "
               "listed; a file the safe harbor protects stays, a file changed since it was listed stays and is "
               "named, and a run that would leave a group without any file is refused unless --all-copies is "
               "given. Removals refuse to run before the safe harbor list is built (safe-harbor --build)."),
           duplicateOptions(),
           searchOperands()},
          runDuplicates};
}

// The constant exists only to run the registration during static initialisation.
const bool registered = registerCommand(duplicatesCommand);

}  // namespace
}  // namespace tessaly::cli
