// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/page_printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <numeric>
#include <optional>

#include "core/common/date_texts.h"
#include "core/stats/printed_pages.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

constexpr qreal kSideMarginMm = 20;
constexpr qreal kTopMarginMm = 15;
constexpr int kFurniturePoints = 9;
constexpr int kTitlePoints = 12;
constexpr qreal kLineSpacing = 1.3;
// On-screen widths count as pixels at 96 per inch. A 600-dpi printer gives a factor of 600 / 96 =
// 6.25 dots per screen pixel.
constexpr qreal kScreenDpi = 96;
// The window is rendered at three times its size in pixels.
constexpr int kImageResolution = 3;
// Each cell keeps a quarter of a row's height as a gap on both sides of its text.
constexpr qreal kCellInset = 0.25;  // of a row's height, between a cell's edge and its text

QRectF pageRect(QPrinter& printer) {
  // The printable area in printer pixels, moved to the origin because the painter's coordinates
  // start at that area's corner.
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  return QRectF(0, 0, paint.width(), paint.height());
}

QFont sized(QFont font, int points, bool bold = false) {
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

Qt::Alignment alignmentOf(CellAlignment alignment) {
  switch (alignment) {
    case CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Paints a widget into the rectangle, scaled down to fit and centred at its top.
void paintScaled(QPainter& painter, const QRectF& area, const QSizeF& size,
                 const std::function<void(QPainter&)>& paint) {
  // The smaller ratio makes both sides fit. With area 800×1000 and size 400×300, scale = min(2,
  // 3.33) = 2, so a small widget also comes out enlarged.
  const qreal scale = qMin(area.width() / size.width(), area.height() / size.height());
  painter.save();
  // Centres horizontally by splitting the width left over after scaling; in the example, (800 −
  // 400×2) / 2 = 0.
  painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
  painter.scale(scale, scale);
  paint(painter);
  painter.restore();
}

}  // namespace

QRectF drawFurniture(QPainter& painter, const QRectF& page, const PageFurniture& furniture, int pageNumber) {
  painter.save();
  painter.setPen(Qt::black);
  painter.setFont(sized(painter.font(), kFurniturePoints));
  // The line height of the furniture font, measured in the printer's pixels and spaced by 1.3.
  const qreal line = QFontMetricsF(painter.font(), painter.device()).height() * kLineSpacing;
  const QRectF top(page.left(), page.top(), page.width(), line);
  painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, shortDateText(furniture.printedAt.date()));
  painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, longTimeText(furniture.printedAt.time()));
  const QRectF bottom(page.left(), page.bottom() - line, page.width(), line);
  painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("PagePrinting", "Page ") + QString::number(pageNumber));
  painter.setFont(sized(painter.font(), kTitlePoints, true));
  const qreal titleLine = QFontMetricsF(painter.font(), painter.device()).height() * kLineSpacing;
  const QRectF title(page.left(), top.bottom(), page.width(), titleLine);
  painter.drawText(title, Qt::AlignHCenter | Qt::AlignVCenter, furniture.title);
  painter.restore();
  // The content starts one furniture line below the title and ends one line above the page-number
  // line, hence the two lines subtracted.
  return QRectF(page.left(), title.bottom() + line, page.width(), bottom.top() - title.bottom() - 2 * line);
}

void printWindowImage(QPrinter& printer, QWidget& window, const PageFurniture& furniture) {
  // A picture at a few times the screen's resolution, so that its text prints sharp.
  QImage image(window.size() * kImageResolution, QImage::Format_RGB32);
  // With a pixel ratio of 3, rendering in the window's own coordinates fills the whole enlarged
  // image.
  image.setDevicePixelRatio(kImageResolution);
  window.render(&image);
  QPainter painter(&printer);
  const QRectF body = drawFurniture(painter, pageRect(printer), furniture, 1);
  paintScaled(painter, body, window.size(),
              [&image, &window](QPainter& scaled) { scaled.drawImage(QRectF(QPointF(0, 0), window.size()), image); });
}

void printChart(QPrinter& printer, StatChartView& chart, const PageFurniture& furniture) {
  QPainter painter(&printer);
  const QRectF body = drawFurniture(painter, pageRect(printer), furniture, 1);
  // The chart keeps its on-screen proportions, as wide as the page.
  const QSizeF shape = QSizeF(chart.size()).scaled(body.size(), Qt::KeepAspectRatio);
  chart.renderChart(painter, QRectF(QPointF(body.left() + (body.width() - shape.width()) / 2, body.top()), shape));
}

void printGridPages(QPrinter& printer, const ResultTable& grid, const QFont& font, const PageFurniture& furniture) {
  // Orientation and margins are set before the painter opens the printer, so the first page and
  // pageRect below both use them.
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kTopMarginMm), QPageLayout::Millimeter);
  QPainter painter(&printer);
  const QRectF page = pageRect(printer);
  // Converts the grid's on-screen column widths into printer pixels.
  const qreal toPrinter = printer.resolution() / kScreenDpi;
  const qreal rowHeight = QFontMetricsF(font, &printer).height() * kLineSpacing;
  const qreal cellInset = rowHeight * kCellInset;
  const QFontMetricsF metrics(font, &printer);
  QFont headingFont = font;
  headingFont.setBold(true);
  const QFontMetricsF headingMetrics(headingFont, &printer);
  // Every heading shows whole. A number column also holds its longest value whole; the text
  // columns give way, down to their headings, when the table is wider than the page, and their
  // texts lose their middles instead of being cut.
  std::vector<qreal> widths;
  std::vector<qreal> least;
  qreal numberWidth = 0;
  qreal textWidth = 0;
  qreal textLeast = 0;
  for (int column = 0; column < grid.columnCount(); ++column) {
    // The least width a column may take: its bold heading plus the inset on both sides.
    const qreal heading = headingMetrics.horizontalAdvance(grid.headings.value(column)) + 2 * cellInset;
    qreal width = qMax(grid.widthOf(column) * toPrinter, heading);
    if (grid.alignmentOf(column) == CellAlignment::Right) {
      const qsizetype longest = grid.longestCellRow(column);
      // A negative row means there is no cell to measure, and the width stays as it is.
      if (longest >= 0) width = qMax(width, metrics.horizontalAdvance(grid.cellText(longest, column)) + 2 * cellInset);
      numberWidth += width;
    } else {
      textWidth += width;
      textLeast += heading;
    }
    widths.push_back(width);
    least.push_back(heading);
  }
  // Text columns are shrunk only when the table is too wide and they have width beyond their
  // headings to give up.
  if (numberWidth + textWidth > page.width() && textWidth > textLeast) {
    // Each text column gives up the same share of what it has beyond its heading.
    const qreal textScale = qMax(qreal(0), page.width() - numberWidth - textLeast) / (textWidth - textLeast);
    for (int column = 0; column < grid.columnCount(); ++column) {
      const size_t at = size_t(column);
      if (grid.alignmentOf(column) != CellAlignment::Right && textScale < 1)
        widths[at] = least[at] + (widths[at] - least[at]) * textScale;
    }
  }
  // The summed width is used to centre the table on each page. It can exceed the body, and then
  // the table extends past both sides.
  const qreal tableWidth = std::accumulate(widths.begin(), widths.end(), qreal(0));
  // Headings stand at the left of their columns, as on screen; cells as their column says.
  const auto drawRow = [&](const QStringList& cells, qreal left, qreal top, std::optional<Qt::Alignment> alignment) {
    // Measured with the painter's current font, so that headings are elided by their bold widths.
    const QFontMetricsF rowMetrics(painter.font(), &printer);
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QRectF cell(left, top, widths[size_t(column)], rowHeight);
      const QRectF text = cell.adjusted(cellInset, 0, -cellInset, 0);
      // Headings pass a fixed alignment, while rows pass none and take their column's alignment.
      painter.drawText(text, alignment.value_or(alignmentOf(grid.alignmentOf(column))),
                       rowMetrics.elidedText(cells.value(column), Qt::ElideMiddle, text.width()));
      left += widths[size_t(column)];
    }
  };

  QRectF body = drawFurniture(painter, page, furniture, 1);
  // Splits the rows into pages by height; each page says whether it starts with the heading row.
  const std::vector<PrintedPage> pages = paginateRows(int(grid.rows.size()), rowHeight, body.height());
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) {
      printer.newPage();
      // The new page is started before its furniture is drawn, and page numbers count from 1.
      body = drawFurniture(painter, page, furniture, int(p) + 1);
    }
    // The table is centred in the body; left lies outside the body when the table is wider than
    // the page.
    const qreal left = body.left() + (body.width() - tableWidth) / 2;
    qreal top = body.top();
    if (pages[p].withHeadings) {
      painter.setFont(headingFont);
      drawRow(grid.headings, left, top, Qt::AlignLeft | Qt::AlignVCenter);
      top += rowHeight;
    }
    painter.setFont(font);
    for (int row = pages[p].firstRow; row < pages[p].firstRow + pages[p].rowCount; ++row) {
      drawRow(grid.rows[size_t(row)].cells, left, top, std::nullopt);
      top += rowHeight;
    }
  }
}

}  // namespace tessaly
