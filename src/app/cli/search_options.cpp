// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/search_options.h"

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "core/common/date_texts.h"
#include "core/grid/grid_text.h"
#include "core/grid/stamp_texts.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

// Option names shared by the tables built here and by the parsing below.
const QString kMatchOption = QStringLiteral("match");
const QString kLargerOption = QStringLiteral("larger");
const QString kSmallerOption = QStringLiteral("smaller");
const QString kBetweenOption = QStringLiteral("between");
const QString kUnitOption = QStringLiteral("unit");
const QString kPatternOption = QStringLiteral("pattern");
const QString kApparentOption = QStringLiteral("apparent");

// Built once during static initialization from kLargestSizeNumber and reused in the help and in
// every range error.
const QString kNumberRange = QStringLiteral("0 to %1").arg(kLargestSizeNumber);

// A whole number within the window's range, else nullopt.
std::optional<int> sizeNumber(const QString& text) {
  bool ok = false;
  // "2.5", "", "ten" and a number too large for int all fail toInt and give nullopt; a negative
  // value or one above kLargestSizeNumber does too.
  const int value = text.toInt(&ok);
  if (!ok || value < 0 || value > kLargestSizeNumber) return std::nullopt;
  return value;
}

}  // namespace

// Both searches share the size, unit and pattern flags; findDups adds the match flag before them,
// while only the other search gets apparent and no-hidden, then both end with the output options
// and quiet.
std::vector<Option> searchOptions(bool findDups) {
  std::vector<Option> table;
  if (findDups) {
    Option match = valueOption(
        kMatchOption, QStringLiteral("MODE"),
        QStringLiteral("The match mode, by number or name: 0 filename-only (the default), 1 filename-and-size, 2 "
                       "filename-size-and-date (the modification date and time), 3 size-only, 4 size-and-date, 5 "
                       "size-and-type, 6 type-and-date, 7 same-contents (byte for byte), 8 same-folders or folders "
                       "(folders holding the same names and bytes all through; every file and hidden entry counts, "
                       "the size condition picks folders by their total and the pattern is not used)."),
        Completion::Choice);
    // Choices are appended in mode order, so a name's position in the list equals its mode number.
    for (int mode = 0; mode < kMatchModeCount; ++mode) match.choices.append(matchModeName(MatchMode(mode)));
    table.push_back(match);
  }
  table.push_back(valueOption(kLargerOption, QStringLiteral("N"),
                              QStringLiteral("Files of at least N units (") + kNumberRange +
                                  QStringLiteral("; the default is --larger 250).")));
  table.push_back(valueOption(kSmallerOption, QStringLiteral("N"), QStringLiteral("Files of at most N units.")));
  // --between takes two values, N and M, which parseSearchArguments reads as the first and second
  // of parser.values.
  table.push_back({kBetweenOption,
                   {},
                   {QStringLiteral("N"), QStringLiteral("M")},
                   QStringLiteral("Files of N to M units."),
                   Completion::Nothing,
                   {}});
  // The choices come from sizeUnitTexts, whose index order parseSearchArguments casts straight to
  // SizeUnit.
  table.push_back({kUnitOption,
                   {},
                   {QStringLiteral("UNIT")},
                   QStringLiteral("The unit of the sizes: bytes, KB (the default; 1024 bytes), MB or GB (each "
                                  "1024 of the one before)."),
                   Completion::Choice,
                   sizeUnitTexts()});
  table.push_back(valueOption(kPatternOption, QStringLiteral("P"),
                              QStringLiteral("Only files whose names fit the pattern (\"*.*\", every file, by "
                                             "default; ? stands for one character, * for any run).")));
  if (!findDups) {
    table.push_back(apparentOption());
    table.push_back(noHiddenOption());
  }
  for (Option& option : outputOptions(true)) table.push_back(std::move(option));
  table.push_back(quietOption());
  return table;
}

Option apparentOption() {
  return switchOption(kApparentOption, QStringLiteral("Lengths only: the last column, the bytes each file takes on the "
                                                      "disk (a file with several names once), is left out and "
                                                      "the files are ordered by their lengths."));
}

Option noHiddenOption() {
  return switchOption(QStringLiteral("no-hidden"),
                      QStringLiteral("Hidden folders are left out: this search never walks them anyway."));
}

bool lengthsAsked(const Arguments& parser) { return parser.isSet(kApparentOption); }

FileTable listedTable(FileTable table, const Arguments& parser) {
  // The table is taken by value, so dropping the disk bytes column for --apparent leaves the
  // caller's table as it was.
  if (lengthsAsked(parser)) table.dropColumns(FileValue::DiskBytes);
  return table;
}

options::Operands searchOperands() {
  return {QStringLiteral("PATH..."), QStringLiteral("The folders to search, each with its sub-folders."),
          Completion::Folder, true};
}

std::optional<SearchArguments> parseSearchArguments(const Arguments& parser, bool findDups) {
  SearchArguments parsed;
  parsed.settings.findDups = findDups;
  // Usage errors print through failUsage and return nullopt; only the size combination check below
  // prints through fail.
  const auto refuse = [](const QString& text) -> std::optional<SearchArguments> {
    failUsage(text);
    return std::nullopt;
  };
  const QStringList paths = parser.operands();

  // "7" gives mode 7; "12" parses as a number out of range and is refused without trying it as a
  // name; "same-contents" fails toInt and is looked up by name.
  if (findDups && parser.isSet(kMatchOption)) {
    const QString text = parser.value(kMatchOption);
    bool ok = false;
    const int number = text.toInt(&ok);
    const std::optional<MatchMode> mode =
        ok ? (number >= 0 && number < kMatchModeCount ? std::optional(MatchMode(number)) : std::nullopt)
           : matchModeNamed(text);
    if (!mode)
      return refuse(QStringLiteral("--match needs a number from 0 to %1 or a mode's name.").arg(kMatchModeCount - 1));
    parsed.settings.matchMode = *mode;
  }

  // Each size flag given adds one; more than one is refused, and none keeps the default of at
  // least kDefaultSizeNumber units.
  const int conditionsGiven =
      int(parser.isSet(kLargerOption)) + int(parser.isSet(kSmallerOption)) + int(parser.isSet(kBetweenOption));
  if (conditionsGiven > 1) return refuse(QStringLiteral("Give one of --larger, --smaller and --between."));
  SizeCondition condition = SizeCondition::LargerOrEqual;
  int first = kDefaultSizeNumber;
  int second = kDefaultSizeNumber;
  if (parser.isSet(kBetweenOption)) {
    const QStringList bounds = parser.values(kBetweenOption);
    // Indexes 0 and 1 rely on the parser giving --between exactly the two values its option entry
    // declares.
    const std::optional<int> low = sizeNumber(bounds[0]);
    const std::optional<int> high = sizeNumber(bounds[1]);
    if (!low || !high) return refuse(QStringLiteral("--between needs two numbers from ") + kNumberRange + u'.');
    condition = SizeCondition::Between;
    first = *low;
    second = *high;
  } else if (conditionsGiven == 1) {
    const bool larger = parser.isSet(kLargerOption);
    // Only one of --larger and --smaller is set here, so the other name is never read.
    const QString option = larger ? kLargerOption : kSmallerOption;
    const std::optional<int> number = sizeNumber(parser.value(option));
    if (!number)
      return refuse(QStringLiteral("--") + option + QStringLiteral(" needs a number from ") + kNumberRange + u'.');
    condition = larger ? SizeCondition::LargerOrEqual : SizeCondition::SmallerOrEqual;
    first = *number;
  }

  // KB is the default; --unit must match a text of sizeUnitTexts exactly, and its position becomes
  // the unit.
  SizeUnit unit = SizeUnit::KB;
  if (parser.isSet(kUnitOption)) {
    const qsizetype named = sizeUnitTexts().indexOf(parser.value(kUnitOption));
    if (named < 0) return refuse(QStringLiteral("--unit is bytes, KB, MB or GB."));
    unit = SizeUnit(named);
  }
  // A pattern given as empty is refused rather than taken to mean every file.
  if (parser.isSet(kPatternOption)) {
    parsed.settings.pattern = parser.value(kPatternOption);
    if (parsed.settings.pattern.isEmpty()) return refuse(QStringLiteral("--pattern needs a file pattern."));
  }

  // The folder operands are checked only after every flag, so a bad flag is reported first.
  if (paths.isEmpty()) return refuse(QStringLiteral("No folder given."));
  // The numbers were checked one by one above; here the condition, both numbers and the unit-free
  // values are checked together, and any message refuses the search.
  const QString problem = checkSizeNumbers(condition, first, second);
  if (!problem.isEmpty()) {
    fail(problem);
    return std::nullopt;
  }
  parsed.settings.limits = sizeLimits(condition, first, second, unit);
  // Ordering by lengths applies only to the file hogs search, never to duplicates.
  parsed.settings.hogsByLength = !findDups && lengthsAsked(parser);
  parsed.folders = paths;
  return parsed;
}

QString realFolderPath(const QString& argument) {
  const QString written = platform::absolutePath(argument);
  // When the written path cannot be resolved, the absolute path as written is kept.
  const QString real = platform::resolvedPath(written);
  return real.isEmpty() ? written : real;
}

std::optional<QList<WalkRoot>> folderRoots(const QStringList& paths) {
  // The first folder that cannot be opened is named on stderr and ends the whole list with
  // nullopt, so no search starts on a partial set; each root is given its path twice.
  QList<WalkRoot> roots;
  for (const QString& argument : paths) {
    const QString path = realFolderPath(argument);
    if (!platform::OpenFolder::openRoot(path).isOpen()) {
      printError(QStringLiteral("Can't open drive ") + path);
      return std::nullopt;
    }
    roots.append({path, path});
  }
  return roots;
}

// nullopt means the search could not start or its progress failed; otherwise done, or incomplete
// when any file could not be read, each unreadable file named on stderr.
std::optional<int> runSearch(DuplicateSearch& search, const QStringList& folders, const Arguments& arguments) {
  const std::optional<QList<WalkRoot>> roots = folderRoots(folders);
  if (!roots) return std::nullopt;
  CliProgress progress(arguments);
  search.scan(*roots, progress);
  if (progress.failed()) return std::nullopt;
  const QStringList unreadable = search.unreadableFiles();
  for (const QString& path : unreadable) printError(QStringLiteral("Could not read ") + platform::displayPath(path));
  if (search.table().rows.empty()) printError(noFilesFoundText());
  return unreadable.isEmpty() ? kExitDone : kExitIncomplete;
}

// The output flags are checked before the search flags, and both before any folder is opened.
int runSearchCommand(const Arguments& parser, bool findDups) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  if (!output) return kExitRefused;
  const std::optional<SearchArguments> parsed = parseSearchArguments(parser, findDups);
  if (!parsed) return kExitRefused;
  DuplicateSearch search(parsed->settings);
  const std::optional<int> exitCode = runSearch(search, parsed->folders, parser);
  if (!exitCode) return kExitIncomplete;
  // Duplicate and hogs runs alike are listed under the "file-hogs" name, after listedTable has
  // applied --apparent.
  printFileListing(QStringLiteral("file-hogs"), listedTable(search.table(), parser), *output);
  return *exitCode;
}

}  // namespace tessaly::cli
