// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/grid_text.h"

#include <QSaveFile>

#include "core/grid/stamp_texts.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// Builds one HTML cell: nowrap keeps the text on one line, and left alignment adds no attribute.
QString cellHtml(const GridTable& table, int column, const QString& text, bool heading,
                 const std::optional<quint32>& colour) {
  QString html = QStringLiteral("<td nowrap");
  switch (table.alignmentOf(column)) {
    case CellAlignment::Right: html += QStringLiteral(" align=right"); break;
    case CellAlignment::Center: html += QStringLiteral(" align=center"); break;
    case CellAlignment::Left: break;
  }
  // The colour is written as six lowercase hex digits padded with zeros, so 0x0000FF becomes
  // bgcolor="#0000ff".
  if (colour) html += QStringLiteral(" bgcolor=\"#%1\"").arg(*colour, 6, 16, QLatin1Char('0'));
  html += u'>';
  // An empty text gets a <br> so that the cell is never left without content.
  if (text.isEmpty()) {
    html += QStringLiteral("<br>");
  } else if (heading) {
    html += QStringLiteral("<B>") + text.toHtmlEscaped() + QStringLiteral("</B>");
  } else {
    html += text.toHtmlEscaped();
  }
  return html + QStringLiteral("</td>");
}

}  // namespace

// The tab goes before every cell but the first. All cells of the run share one repeated.
QString rowAsTabLine(const GridTable& table, qsizetype row, StampTexts& repeated) {
  QString line;
  for (int c = 0; c < table.columnCount(); ++c) {
    if (c > 0) line += u'\t';
    line += table.cellText(row, c, repeated);
  }
  return line;
}

QStringList gridAsTabLines(const GridTable& table) {
  QStringList lines;
  // The extra slot is for the heading line that comes first.
  lines.reserve(table.rowCount() + 1);
  lines.append(table.headings.join(u'\t'));
  // One StampTexts serves every row, so repeated stamp texts are formed once for the whole grid.
  StampTexts repeated;
  for (qsizetype row = 0; row < table.rowCount(); ++row) lines.append(rowAsTabLine(table, row, repeated));
  return lines;
}

QStringList columnLines(const GridTable& table, int column) {
  QStringList lines;
  lines.reserve(table.rowCount());
  StampTexts repeated;
  for (qsizetype row = 0; row < table.rowCount(); ++row) lines.append(table.cellText(row, column, repeated));
  return lines;
}

QString clipboardText(const QStringList& lines) {
  QString text;
  // Every line gets CR LF, the last one too; an empty list gives empty text.
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

QString gridAsWebPage(const GridTable& table) {
  QString html = QStringLiteral("<table border=1>\n<tr>");
  // Headings are bold and never coloured.
  for (int c = 0; c < table.columnCount(); ++c) html += cellHtml(table, c, table.headings[c], true, std::nullopt);
  html += QStringLiteral("</tr>\n");
  StampTexts repeated;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    html += QStringLiteral("<tr>");
    // The row's colour is read once and given to each of its cells.
    const std::optional<quint32> colour = table.cellColour(row);
    for (int c = 0; c < table.columnCount(); ++c) {
      // Cell texts go through platform::displayPath before cellHtml escapes them; the tab lines
      // keep the raw text.
      html += cellHtml(table, c, platform::displayPath(table.cellText(row, c, repeated)), false, colour);
    }
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table><p>\n");
}

bool writeWebPage(const GridTable& table, const QString& fileName) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open
  // or write leaves the old file.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  // A page without a declared encoding is read by some browsers in a legacy code page, which
  // would show non-ASCII file names garbled; the byte order mark declares UTF-8 and shows nothing.
  file.write(kUtf8ByteOrderMark);
  // Encoded as UTF-8 to match the byte order mark written before it.
  file.write(gridAsWebPage(table).toUtf8());
  return file.commit();
}

}  // namespace tessaly
