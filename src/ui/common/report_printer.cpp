// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/report_printer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "core/common/dialogs.h"
#include "core/grid/text_report.h"
#include "ui/common/wait_cursor.h"

namespace tessaly {
namespace {

// Indents both the heading and every body line of printLines; printGrid uses no indent.
const QString kReportIndent = QStringLiteral("   ");

void reportFailure() { showError(QCoreApplication::translate("ReportPrinter", "Error printing report ... quitting")); }

// Writes the heading, then each body line, through the text device onto the printer's pages.
void writeReport(QPrinter& printer, const QFont& font, const QStringList& heading, const QStringList& body,
                 const QString& indent) {
  // Opening the painter happens here; when it fails, each write below returns false and draws
  // nothing.
  TextDeviceWriter writer(printer, font);
  for (const QString& line : heading) writer.write(line);
  // Set only after the heading is written, and restored when writeReport returns, after finish.
  WaitCursor waiting;
  // Rows already drawn stay in the document when a page cannot be started.
  for (qsizetype i = 0; writer.ok() && i < body.size(); ++i) writer.write(indent + body[i]);
  // Because finish also returns false after an earlier failure, the error is shown exactly once,
  // whatever step failed.
  if (!writer.finish()) reportFailure();
}

}  // namespace

// The layout is given the font's metrics on the printer itself, so its positions are in printer
// device units.
TextDeviceWriter::TextDeviceWriter(QPrinter& printer, const QFont& font)
    : printer_(printer), painter_(std::make_unique<QPainter>()), layout_(textDeviceMetrics(printer, font)) {
  // A failed begin leaves ok_ false, which stops every later write.
  ok_ = painter_->begin(&printer);
  painter_->setFont(font);
  // The layout gives the top of each line, but drawText takes the baseline, so the ascent is added
  // to each y.
  ascent_ = QFontMetrics(font, &printer).ascent();
}

// Ends the document even if the caller never called finish; a second finish does nothing.
TextDeviceWriter::~TextDeviceWriter() { finish(); }

bool TextDeviceWriter::write(const QString& line) {
  if (!ok_ || finished_) return false;
  for (const PlacedText& piece : layout_.placeLine(line)) {
    // Starts pages until the piece's page is reached: a piece on page 2 while page_ is 0 calls
    // newPage twice. A failed newPage ends the writing.
    for (; page_ < piece.page; ++page_) {
      if (!printer_.newPage()) return ok_ = false;
    }
    painter_->drawText(piece.x, piece.y + ascent_, piece.text);
  }
  return true;
}

bool TextDeviceWriter::finish() {
  // Later calls return the stored result without ending the document again.
  if (finished_) return ok_;
  finished_ = true;
  // When begin failed there is nothing to end, and ok_ is already false.
  if (painter_->isActive() && !painter_->end()) ok_ = false;
  return ok_;
}

QFont reportFont(const QString& requestedFamily) {
  QFont font(requestedFamily);
  // The families are tried in order; the TypeWriter hint and fixed pitch steer matching toward a
  // monospaced face when none of them exists.
  font.setFamilies({requestedFamily, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                    QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(8);
  return font;
}

TextDeviceMetrics textDeviceMetrics(QPaintDevice& device, const QFont& font) {
  const QFontMetrics metrics(font, &device);
  TextDeviceMetrics result;
  result.pageWidth = device.width();
  result.pageHeight = device.height();
  result.averageCharWidth = metrics.averageCharWidth();
  result.charHeight = metrics.height();
  // Captures the metrics by value, so the function stays valid after this call returns.
  result.textWidth = [metrics](QStringView text) { return metrics.horizontalAdvance(text.toString()); };
  return result;
}

void printGrid(QPrinter& printer, const GridTable& grid, const QString& title) {
  writeReport(printer, reportFont(QStringLiteral("Courier New")), reportHeading(title, QDateTime::currentDateTime()),
              gridReportLines(grid), QString());
}

void printLines(QPrinter& printer, const QStringList& lines, const QString& title) {
  writeReport(printer, reportFont(QStringLiteral("Courier")),
              reportHeading(title, QDateTime::currentDateTime(), kReportIndent), lines, kReportIndent);
}

}  // namespace tessaly
