// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/listing_output.h"
#include "app/cli/search_options.h"
#include "core/dates/files_by_date.h"

namespace tessaly::cli {
namespace {

// The option names, shared by optionTable and the lookups in runFilesAccessed, so each name is
// spelled once.
const QString kAccessedOption = QStringLiteral("accessed");
const QString kCreatedOption = QStringLiteral("created");
const QString kModifiedOption = QStringLiteral("modified");
const QString kOnOrBeforeOption = QStringLiteral("on-or-before");
const QString kOnOrAfterOption = QStringLiteral("on-or-after");
const QString kBetweenOption = QStringLiteral("between");
const QString kPatternOption = QStringLiteral("pattern");

std::vector<Option> optionTable() {
  // --between is written out as a full Option because it takes two values, D1 and D2; the other
  // options come from the switch and single-value helpers.
  std::vector<Option> table{
      switchOption(kAccessedOption, QStringLiteral("By the date of last access.")),
      switchOption(kCreatedOption, QStringLiteral("By the date of creation.")),
      switchOption(kModifiedOption, QStringLiteral("By the date of last modification.")),
      valueOption(kOnOrBeforeOption, QStringLiteral("D"), QStringLiteral("Dated D or earlier, or not dated.")),
      valueOption(kOnOrAfterOption, QStringLiteral("D"), QStringLiteral("Dated D or later.")),
      {kBetweenOption,
       {},
       {QStringLiteral("D1"), QStringLiteral("D2")},
       QStringLiteral("Dated D1 to D2, both days included."),
       Completion::Nothing,
       {}},
      valueOption(kPatternOption, QStringLiteral("P"),
                  QStringLiteral("Only files whose names fit the pattern (\"*.*\", every file, by default).")),
      apparentOption(),
      noHiddenOption(),
  };
  // outputOptions(true) adds -0 as well as --json, and --human through its default second
  // argument; the quiet option goes last.
  for (Option& option : outputOptions(true)) table.push_back(std::move(option));
  table.push_back(quietOption());
  return table;
}

// YYYY-MM-DD, else invalid.
QDate isoDate(const QString& text) { return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")); }

// The option among the given ones that is set, when exactly one is.
std::optional<QString> theOneSet(const Arguments& parser, const QStringList& options) {
  // Stays empty until a set option is seen, so it is returned empty when none of the given options
  // is set.
  std::optional<QString> set;
  for (const QString& option : options) {
    if (!parser.isSet(option)) continue;
    // A second set option means more than one: for --accessed --modified the loop keeps accessed,
    // then returns nullopt here.
    if (set) return std::nullopt;
    set = option;
  }
  return set;
}

int runFilesAccessed(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  // outputKind has already reported the conflict through failUsage, so only the exit code is left
  // to return.
  if (!output) return kExitRefused;
  const std::optional<QString> kind = theOneSet(parser, {kAccessedOption, kCreatedOption, kModifiedOption});
  if (!kind) return failUsage(QStringLiteral("Give one of --accessed, --created and --modified."));
  const std::optional<QString> range = theOneSet(parser, {kOnOrBeforeOption, kOnOrAfterOption, kBetweenOption});
  if (!range) return failUsage(QStringLiteral("Give one of --on-or-before, --on-or-after and --between."));

  DateQuery query;
  // theOneSet returns only one of the three names, so whatever is neither accessed nor created is
  // modified.
  query.kind = *kind == kAccessedOption  ? DateKind::Accessed
               : *kind == kCreatedOption ? DateKind::Created
                                         : DateKind::Modified;
  query.range = *range == kOnOrBeforeOption  ? DateRange::OnOrBefore
                : *range == kOnOrAfterOption ? DateRange::OnOrAfter
                                             : DateRange::InBetween;
  const QStringList paths = parser.operands();
  // QDate::fromString with this format gives an invalid date for any other shape and for a day
  // that does not exist, such as the 30th of February, so the checks below refuse both.
  query.start = isoDate(parser.value(*range));
  if (query.range == DateRange::InBetween) {
    query.end = isoDate(parser.values(kBetweenOption).last());
    if (!query.start.isValid() || !query.end.isValid())
      return failUsage(QStringLiteral("--between needs two dates as YYYY-MM-DD."));
    // Equal dates are accepted and cover that one day; only an end before the start is refused.
    if (query.end < query.start) return failUsage(QStringLiteral("--between needs the earlier date first."));
  } else if (!query.start.isValid()) {
    // The message names the chosen option, so --on-or-after with a bad date reports "--on-or-after
    // needs a date as YYYY-MM-DD.".
    return failUsage(QStringLiteral("--") + *range + QStringLiteral(" needs a date as YYYY-MM-DD."));
  }
  // Without --pattern every file fits "*.*"; a --pattern given an empty value is refused rather
  // than falling back to it.
  const QString pattern = parser.isSet(kPatternOption) ? parser.value(kPatternOption) : QStringLiteral("*.*");
  if (pattern.isEmpty()) return failUsage(QStringLiteral("--pattern needs a pattern."));
  // The operands are checked only now, so option errors are reported before a missing folder.
  if (paths.isEmpty()) return failUsage(QStringLiteral("No folder given."));
  const std::optional<QList<WalkRoot>> roots = folderRoots(paths);
  // When folderRoots yields no roots the command stops as incomplete, before any walk or output.
  if (!roots) return kExitIncomplete;

  // The progress object goes to the search, and its failed state afterwards decides whether
  // anything is printed: a failed walk prints no listing and exits incomplete.
  CliProgress progress(parser);
  FilesByDateSearch search(query, pattern, progress);
  search.run(*roots);
  if (progress.failed()) return kExitIncomplete;
  // The command name heads only the JSON listing, through beginListing in printFileListing; text
  // and -0 output do not use it.
  printFileListing(QStringLiteral("files-accessed"), listedTable(search.table(), parser), *output);
  return kExitDone;
}

CliCommand filesAccessedCommand() {
  return {
      {QStringLiteral("files-accessed"),
       QStringLiteral("(--accessed | --created | --modified) (--on-or-before D | --on-or-after D | --between D1 D2) "
                      "[--pattern P] [--apparent] PATH..."),
       QStringLiteral("The files whose date of last access, creation or modification lies in a range."),
       QStringLiteral("Tab-separated lines after a heading line, in the order found. Dates are given as YYYY-MM-DD; "
                      "a file without the date counts as dated before any day."),
       optionTable(),
       {QStringLiteral("PATH..."), QStringLiteral("The folders to search, each with its sub-folders."),
        Completion::Folder, true}},
      runFilesAccessed};
}

// Registers the command during static initialization, as the other command files do.
const bool registered = registerCommand(filesAccessedCommand);

}  // namespace
}  // namespace tessaly::cli
