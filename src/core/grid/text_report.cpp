// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/text_report.h"

#include <QCoreApplication>

#include "core/common/date_texts.h"
#include "core/grid/stamp_texts.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

const QChar kElision(0x2026);  // "…"

// A text longer than its room keeps its start and its end, with an ellipsis between them, so a
// cut is never silent and the file name at the end of a path stays.
QString elidedInMiddle(const QString& text, int characters) {
  if (text.size() <= characters) return text;
  if (characters <= 1) return QString(kElision).left(characters);
  const int tail = (characters - 1) / 2;
  return text.left(characters - 1 - tail) + kElision + text.right(tail);
}

// Each column's characters: its screen width / 6, and a number column at least its longest value,
// since a number cut short is another number.
std::vector<int> reportColumnCharacters(const GridTable& grid) {
  std::vector<int> characters;
  for (int c = 0; c < grid.columnCount(); ++c) {
    int room = qMax(0, grid.widthOf(c) / kScreenPixelsPerReportCharacter);
    if (grid.alignmentOf(c) == CellAlignment::Right) {
      const qsizetype longest = grid.longestCellRow(c);
      if (longest >= 0) room = qMax(room, int(grid.cellText(longest, c).size()));
    }
    characters.push_back(room);
  }
  return characters;
}

// Each cell elided or padded to its column's characters, then one blank.
template <typename CellOf>
QString reportRow(const std::vector<int>& characters, CellOf cellOf) {
  QString line;
  for (int c = 0; c < int(characters.size()); ++c) {
    const int room = characters[size_t(c)];
    line += elidedInMiddle(cellOf(c), room).leftJustified(room, u' ') + u' ';
  }
  return line;
}

}  // namespace

QStringList reportHeading(const QString& title, const QDateTime& printedAt, const QString& indent) {
  return {indent + title,
          indent + QCoreApplication::translate("TextReport", "Printed : ") + shortDateText(printedAt.date()) +
              QStringLiteral("  ") + longTimeText(printedAt.time()),
          QString(), QString()};
}

QStringList gridReportLines(const GridTable& grid) {
  QStringList lines;
  lines.reserve(grid.rowCount() + 1);
  const std::vector<int> characters = reportColumnCharacters(grid);
  lines.append(reportRow(characters, [&grid](int c) { return grid.headings[c]; }));
  StampTexts repeated;
  for (qsizetype row = 0; row < grid.rowCount(); ++row) {
    lines.append(reportRow(characters, [&](int c) { return platform::displayPath(grid.cellText(row, c, repeated)); }));
  }
  return lines;
}

}  // namespace tessaly
