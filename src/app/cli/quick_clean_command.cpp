// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/search_options.h"
#include "core/clean/temporary_scan.h"
#include "core/safeharbor/pattern_lines.h"
#include "core/search/duplicate_search.h"

namespace tessaly::cli {
namespace {

const QString kPatternsOption = QStringLiteral("patterns");

// The pattern lines the search takes: those given, or every line quick clean shows.
QStringList chosenPatternLines(const Arguments& parser) {
  if (!parser.isSet(kPatternsOption)) return readQuickCleanPatternLines();
  QStringList lines;
  for (const QString& pattern : parser.value(kPatternsOption).split(u',', Qt::SkipEmptyParts))
    lines.append(patternLine(pattern.trimmed()));
  return lines;
}

int runQuickClean(const Arguments& parser) {
  const QStringList patterns = chosenPatternLines(parser);
  if (patterns.isEmpty()) return failUsage(QStringLiteral("Select at least one file extension"));
  if (parser.operands().isEmpty()) return failUsage(QStringLiteral("No folder given."));
  const std::optional<QList<WalkRoot>> roots = folderRoots(parser.operands());
  if (!roots) return 2;

  CliProgress progress;
  TemporaryFileScan scan(patterns, progress);
  scan.run(*roots);
  if (progress.failed()) return 1;
  const FileTable table = scan.table();
  if (table.rowCount() == 0) fail(noFilesFoundText());
  printGrid(table, false);
  return 0;
}

CliCommand quickCleanCommand() {
  return {{QStringLiteral("quick-clean"),
           {},
           QStringLiteral("The temporary files below each PATH, largest first."),
           QStringLiteral("The quick clean grid's rows, tab-separated after a heading line. Hidden folders and other "
                          "drives are not entered; hidden files are listed."),
           {valueOption(kPatternsOption, QStringLiteral("P,P..."),
                        QStringLiteral("The temporary file types to look for, such as \"*.tmp,*.bak\" (quick clean's "
                                       "stored list by default)."))},
           {QStringLiteral("PATH..."), QStringLiteral("The folders to search."), Completion::Folder, true}},
          runQuickClean};
}

const bool registered = registerCommand(quickCleanCommand);

}  // namespace
}  // namespace tessaly::cli
