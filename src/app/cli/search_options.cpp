// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/search_options.h"

#include <QFileInfo>

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "core/common/date_texts.h"
#include "core/grid/grid_text.h"
#include "core/grid/stamp_texts.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kMatchOption = QStringLiteral("match");
const QString kLargerOption = QStringLiteral("larger");
const QString kSmallerOption = QStringLiteral("smaller");
const QString kBetweenOption = QStringLiteral("between");
const QString kUnitOption = QStringLiteral("unit");
const QString kPatternOption = QStringLiteral("pattern");

// A whole number within the window's range, else nullopt.
std::optional<int> sizeNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 0 || value > kLargestSizeNumber) return std::nullopt;
  return value;
}

}  // namespace

std::vector<Option> searchOptions(bool findDups) {
  std::vector<Option> table;
  if (findDups) {
    Option match = valueOption(
        kMatchOption, QStringLiteral("MODE"),
        QStringLiteral("The match mode: 0 the same file name (the default), 1 name and size, 2 name, size and "
                       "modification date and time, 3 size, 4 size and modification date and time, 5 size and "
                       "type, 6 type and modification date and time, 7 the same contents, byte for byte."),
        Completion::Choice);
    for (int mode = 0; mode < kMatchModeCount; ++mode) match.choices.append(QString::number(mode));
    table.push_back(match);
  }
  table.push_back(valueOption(kLargerOption, QStringLiteral("N"),
                              QStringLiteral("Files of at least N units (0 to 10000; the default is --larger 250).")));
  table.push_back(valueOption(kSmallerOption, QStringLiteral("N"), QStringLiteral("Files of at most N units.")));
  table.push_back({kBetweenOption,
                   {},
                   {QStringLiteral("N"), QStringLiteral("M")},
                   QStringLiteral("Files of N to M units."),
                   Completion::Nothing,
                   {}});
  table.push_back({kUnitOption,
                   {},
                   {QStringLiteral("UNIT")},
                   QStringLiteral("The unit of the sizes: bytes or KB (the default; 1024 bytes)."),
                   Completion::Choice,
                   {QStringLiteral("bytes"), QStringLiteral("KB")}});
  table.push_back(valueOption(kPatternOption, QStringLiteral("P"),
                              QStringLiteral("Only files whose names fit the pattern (\"*.*\", every file, by "
                                             "default; ? stands for one character, * for any run).")));
  return table;
}

options::Operands searchOperands() {
  return {QStringLiteral("PATH..."), QStringLiteral("The folders to search, each with its sub-folders."),
          Completion::Folder, true};
}

std::optional<SearchArguments> parseSearchArguments(const Arguments& parser, bool findDups) {
  SearchArguments parsed;
  parsed.settings.findDups = findDups;
  const auto refuse = [](const QString& text) -> std::optional<SearchArguments> {
    failUsage(text);
    return std::nullopt;
  };
  const QStringList paths = parser.operands();

  if (findDups && parser.isSet(kMatchOption)) {
    bool ok = false;
    const int mode = parser.value(kMatchOption).toInt(&ok);
    if (!ok || mode < 0 || mode >= kMatchModeCount)
      return refuse(QStringLiteral("--match needs a number from 0 to %1.").arg(kMatchModeCount - 1));
    parsed.settings.matchMode = MatchMode(mode);
  }

  const int conditionsGiven =
      int(parser.isSet(kLargerOption)) + int(parser.isSet(kSmallerOption)) + int(parser.isSet(kBetweenOption));
  if (conditionsGiven > 1) return refuse(QStringLiteral("Give one of --larger, --smaller and --between."));
  SizeCondition condition = SizeCondition::LargerOrEqual;
  int first = kDefaultSizeNumber;
  int second = kDefaultSizeNumber;
  if (parser.isSet(kBetweenOption)) {
    const QStringList bounds = parser.values(kBetweenOption);
    const std::optional<int> low = sizeNumber(bounds[0]);
    const std::optional<int> high = sizeNumber(bounds[1]);
    if (!low || !high) return refuse(QStringLiteral("--between needs two numbers from 0 to 10000."));
    condition = SizeCondition::Between;
    first = *low;
    second = *high;
  } else if (conditionsGiven == 1) {
    const bool larger = parser.isSet(kLargerOption);
    const QString option = larger ? kLargerOption : kSmallerOption;
    const std::optional<int> number = sizeNumber(parser.value(option));
    if (!number) return refuse(QStringLiteral("--") + option + QStringLiteral(" needs a number from 0 to 10000."));
    condition = larger ? SizeCondition::LargerOrEqual : SizeCondition::SmallerOrEqual;
    first = *number;
  }

  SizeUnit unit = SizeUnit::KB;
  if (parser.isSet(kUnitOption)) {
    const QString value = parser.value(kUnitOption);
    if (value == QStringLiteral("bytes")) {
      unit = SizeUnit::Bytes;
    } else if (value != QStringLiteral("KB")) {
      return refuse(QStringLiteral("--unit is bytes or KB."));
    }
  }
  if (parser.isSet(kPatternOption)) {
    parsed.settings.pattern = parser.value(kPatternOption);
    if (parsed.settings.pattern.isEmpty()) return refuse(QStringLiteral("--pattern needs a file pattern."));
  }

  if (paths.isEmpty()) return refuse(QStringLiteral("No folder given."));
  const QString problem = checkSizeNumbers(condition, first, second);
  if (!problem.isEmpty()) {
    fail(problem);
    return std::nullopt;
  }
  parsed.settings.limits = sizeLimits(condition, first, second, unit);
  std::optional<QList<WalkRoot>> roots = folderRoots(paths);
  if (!roots) return std::nullopt;
  parsed.roots = *roots;
  return parsed;
}

std::optional<QList<WalkRoot>> folderRoots(const QStringList& paths) {
  QList<WalkRoot> roots;
  for (const QString& argument : paths) {
    const QFileInfo info(argument);
    // An added folder is stored as its full path, so a relative one is made absolute.
    const QString path = info.absoluteFilePath();
    if (!info.isDir()) {
      fail(QStringLiteral("Can't open drive ") + path);
      return std::nullopt;
    }
    roots.append({path, path});
  }
  return roots;
}

void printGrid(const GridTable& table, bool withShade, const std::vector<bool>& marks) {
  // Written in pieces: a million rows need neither a million line strings nor one huge text.
  constexpr qsizetype kPiece = 1 << 20;
  QString text;
  text.reserve(kPiece + 4096);
  text += table.headings.join(u'\t');
  text += u'\n';
  StampTexts repeated;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    text += rowAsTabLine(table, row, repeated);
    if (withShade) text += table.shaded(row) ? QStringLiteral("\tshaded") : QStringLiteral("\tplain");
    if (!marks.empty()) text += marks[size_t(row)] ? QStringLiteral("\tmarked") : QStringLiteral("\tunmarked");
    text += u'\n';
    if (text.size() >= kPiece) {
      printOut(text);
      text.resize(0);
    }
  }
  printOut(text);
}

bool runSearch(DuplicateSearch& search, const QList<WalkRoot>& roots) {
  CliProgress progress;
  search.scan(roots, progress);
  if (progress.failed()) return false;
  for (const QString& path : search.unreadableFiles())
    fail(QStringLiteral("Could not read ") + platform::displayPath(path));
  if (search.table().rows.empty()) fail(noFilesFoundText());
  return true;
}

int runSearchCommand(const Arguments& parser, bool findDups) {
  const std::optional<SearchArguments> parsed = parseSearchArguments(parser, findDups);
  if (!parsed) return 2;
  DuplicateSearch search(parsed->settings);
  if (!runSearch(search, parsed->roots)) return 1;
  printGrid(search.table(), findDups);
  return 0;
}

}  // namespace tessaly::cli
