// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/window_sizing.h"

#include <QAction>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"
#include "ui/grid/grid_cell_delegate.h"

namespace tessaly {
namespace {

// Room for the text insets on both sides of a cell and for the heading's frame.
constexpr int kTextPadding = 2 * GridCellDelegate::kTextInset + 6;
// The largest ten-digit number; its grouped text, from formatThousands, stands for the widest
// value a Size or DiskBytes column is taken to show.
constexpr qint64 kTenDigitSize = 9'999'999'999;
// A sample date and a sample time whose texts are measured as the widest of their kinds.
const QDate kWidestDate(2000, 12, 28);
const QTime kWidestTime(20, 58, 58);

// Rounds to the nearest pixel: for example, 80 design pixels at 144 pixels per inch give lround(80
// * 144 / 96) = 120.
int scaled(int designPixels, double pixelsPerInch) {
  return int(std::lround(designPixels * pixelsPerInch / kDesignPixelsPerInch));
}

}  // namespace

// Measures all ten digits at once and divides by ten design digits (60 pixels). A font whose ten
// digits take 72 pixels gives 1.2; a narrower font gives 1.0, so design widths are never narrowed.
double fontWidthScale(const QFontMetrics& metrics) {
  const QString digits = QStringLiteral("0123456789");
  return qMax(1.0, metrics.horizontalAdvance(digits) / (digits.size() * kDesignDigitWidth));
}

std::vector<int> columnWidthsFor(const std::vector<int>& designWidths, int gridWidth, double pixelsPerInch,
                                 double fontScale, const std::vector<int>& leastWidths) {
  const auto widened = [fontScale](int width) { return int(std::lround(width * fontScale)); };
  // A column past the end of leastWidths has no floor (0), so an empty list leaves every width to
  // its design.
  const auto least = [&leastWidths](size_t column) { return column < leastWidths.size() ? leastWidths[column] : 0; };
  int designed = 0;
  int sharing = 0;
  for (size_t c = 0; c < designWidths.size(); ++c) {
    if (designWidths[c] == FileColumn::kRestOfWidth) {
      ++sharing;
    } else {
      designed += qMax(widened(designWidths[c]), least(c));
    }
  }
  // The margin and the others' widths are taken first, and what is left is split evenly. For
  // example, designs {80, rest, 40} at scale 1 on a grid 500 wide give 500 - 120 - 25 = 355 for
  // the rest column. A negative remainder becomes 0, and integer division drops any leftover
  // pixels.
  const int rest = sharing > 0 ? qMax(0, gridWidth - designed - kGridWidthMargin) / sharing : 0;
  std::vector<int> widths;
  widths.reserve(designWidths.size());
  for (size_t c = 0; c < designWidths.size(); ++c) {
    const int width = designWidths[c];
    // Fixed columns are widened, then scaled, then raised to their least width, in that order.
    widths.push_back(width == FileColumn::kRestOfWidth ? rest : qMax(scaled(widened(width), pixelsPerInch), least(c)));
  }
  return widths;
}

// Empty texts are skipped, so they add no padding. The result is never below the design width: a
// 70-pixel heading with the padding replaces a smaller design width.
int widthToFit(int designWidth, const QFontMetrics& metrics, const QStringList& texts) {
  int width = designWidth;
  for (const QString& text : texts) {
    if (!text.isEmpty()) width = qMax(width, metrics.horizontalAdvance(text) + kTextPadding);
  }
  return width;
}

// Dates, times and sizes map to a sample text; the name, path, folder and type kinds fall out of
// the switch to an empty string.
QString widestTextOf(FileValue value) {
  switch (value) {
    case FileValue::Modified:
    case FileValue::Accessed:
    case FileValue::Created: return shortDateText(kWidestDate);
    case FileValue::Time: return longTimeText(kWidestTime);
    case FileValue::Size:
    case FileValue::DiskBytes: return formatThousands(kTenDigitSize);
    case FileValue::Name:
    case FileValue::Path:
    case FileValue::Folder:
    case FileValue::Type: break;
  }
  return {};
}

// Works on its own copy of the columns and returns it; rest-of-width columns keep their marker.
std::vector<FileColumn> columnsToFit(std::vector<FileColumn> columns, const QFontMetrics& metrics) {
  for (FileColumn& column : columns) {
    if (column.designWidth == FileColumn::kRestOfWidth) continue;
    column.designWidth = widthToFit(column.designWidth, metrics, {column.heading, widestTextOf(column.value)});
  }
  return columns;
}

// For example, a right edge of 600 and a bottom edge of 150 at 96 pixels per inch on a 1280x720
// free area give min(603, 1270) by min(300, 710), that is 603x300.
QSize minimumWindowSize(int panelRightEdge, int panelBottomEdge, double pixelsPerInch, const QSize& screen) {
  const int width = qMin(scaled(panelRightEdge + kMinimumWidthMargin, pixelsPerInch), screen.width() - kScreenMargin);
  const int height = qMin(scaled(2 * panelBottomEdge, pixelsPerInch), screen.height() - kScreenMargin);
  return {width, height};
}

// The horizontal logical DPI scales both the width and the height.
void applyMinimumWindowSize(QWidget* window, int panelRightEdge, int panelBottomEdge) {
  const QScreen* screen = window->screen();
  window->setMinimumSize(
      minimumWindowSize(panelRightEdge, panelBottomEdge, window->logicalDpiX(), screen->availableGeometry().size()));
}

TopPanelActions::TopPanelActions(QObject* parent)
    : QObject(parent),
      shrink_(new QAction(tr("Shrink top panel"), this)),
      restore_(new QAction(tr("Restore top panel"), this)) {
  // The panel starts shown, so only "Shrink" is offered at first.
  restore_->setEnabled(false);
  connect(shrink_, &QAction::triggered, this, [this] { showPanel(false); });
  connect(restore_, &QAction::triggered, this, [this] { showPanel(true); });
}

// The two actions are switched even without a panel, so they still alternate.
void TopPanelActions::showPanel(bool shown) {
  if (panel_) panel_->setVisible(shown);
  shrink_->setEnabled(shown);
  restore_->setEnabled(!shown);
}

}  // namespace tessaly
