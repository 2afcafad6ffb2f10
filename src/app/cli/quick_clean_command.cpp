// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/listing_output.h"
#include "app/cli/search_options.h"
#include "core/clean/temporary_scan.h"
#include "core/safeharbor/pattern_lines.h"
#include "core/search/duplicate_search.h"

namespace tessaly::cli {
namespace {

// Option names shared by the table below and by the lookups in chosenPatternLines and chosenJunk,
// so renaming one here changes both the flag a user types and what is read back.
const QString kPatternsOption = QStringLiteral("patterns");
const QString kNoLinuxOption = QStringLiteral("no-linux");

// The quick clean flags in the order help shows them: the patterns value and the no-linux switch,
// the shared apparent and no-hidden switches, the output options with their true argument, then
// the quiet switch last.
std::vector<Option> optionTable() {
  std::vector<Option> table{
      valueOption(kPatternsOption, QStringLiteral("P,P..."),
                  QStringLiteral("The temporary file types to look for, such as \"*.tmp,*.bak\" (quick clean's "
                                 "stored list by default).")),
      switchOption(kNoLinuxOption, QStringLiteral("Leaves the Linux set and the junk folders out.")), apparentOption(),
      noHiddenOption()};
  for (Option& option : outputOptions(true)) table.push_back(std::move(option));
  table.push_back(quietOption());
  return table;
}

// The pattern lines the search takes: those given, or every line quick clean shows.
QStringList chosenPatternLines(const Arguments& parser) {
  // Without --patterns the stored quick clean list is taken as it stands, with no splitting or
  // trimming.
  if (!parser.isSet(kPatternsOption)) return readQuickCleanPatternLines();
  QStringList lines;
  // "*.tmp, ,*.bak" gives two lines: empty pieces between commas are skipped, the blank piece
  // trims to an empty pattern, and each other piece is trimmed before patternLine turns it into a
  // line.
  for (const QString& pattern : parser.value(kPatternsOption).split(u',', Qt::SkipEmptyParts))
    lines.append(patternLine(pattern.trimmed()));
  return lines;
}

// The design's patterns, and unless left out the Linux set and every kind of junk folder.
QuickCleanChoice chosenJunk(const Arguments& parser) {
  QuickCleanChoice choice{.patternLines = chosenPatternLines(parser)};
  if (!parser.isSet(kNoLinuxOption)) {
    choice.linuxLines = linuxJunkPatternLines();
    // Every kind from 0 up to kJunkFolderKinds minus one is appended, so --no-linux is the only
    // way to leave junk folders out; it also leaves linuxLines empty.
    for (int kind = 0; kind < kJunkFolderKinds; ++kind) choice.junkFolders.append(JunkFolderKind(kind));
  }
  return choice;
}

int runQuickClean(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  // The output flags are checked first, so a bad one refuses before the patterns or any folder are
  // looked at.
  if (!output) return kExitRefused;
  const QuickCleanChoice choice = chosenJunk(parser);
  // An empty choice is refused before the folder operands are checked, so a run with neither gets
  // this message rather than the missing folder one.
  if (choice.isEmpty()) return failUsage(QStringLiteral("Select at least one file extension"));
  if (parser.operands().isEmpty()) return failUsage(QStringLiteral("No folder given."));
  const std::optional<QList<WalkRoot>> roots = folderRoots(parser.operands());
  // folderRoots has already printed the folder it could not open.
  if (!roots) return kExitIncomplete;

  CliProgress progress(parser);
  TemporaryFileScan scan(choice, progress);
  scan.run(*roots);
  // A failed progress ends the run with nothing listed, not even the heading.
  if (progress.failed()) return kExitIncomplete;
  const FileTable table = listedTable(scan.table(), parser);
  // An empty result is announced on stderr and the listing is still printed, so the output keeps
  // its heading line and the exit stays done.
  if (table.rowCount() == 0) printError(noFilesFoundText());
  printFileListing(QStringLiteral("quick-clean"), table, *output);
  return kExitDone;
}

CliCommand quickCleanCommand() {
  return {{QStringLiteral("quick-clean"),
           {},
           QStringLiteral("The temporary files below each PATH, largest first."),
           QStringLiteral("The quick clean grid's rows, tab-separated after a heading line, largest first. "
                          "Hidden folders and other drives are not entered; hidden files are listed. "
                          "Beside the temporary file types, the Linux set (editor backups and swap files, office "
                          "lock files, core dumps, partial downloads, *.tmp) is looked for by whole names, and the "
                          "thumbnail cache, the trash and each application's cache folder that lie below a PATH "
                          "are listed as one line each."),
           optionTable(),
           {QStringLiteral("PATH..."), QStringLiteral("The folders to search."), Completion::Folder, true}},
          runQuickClean};
}

// The call runs during static initialization, before main looks the command up by name; the value
// only gives it somewhere to go.
const bool registered = registerCommand(quickCleanCommand);

}  // namespace
}  // namespace tessaly::cli
