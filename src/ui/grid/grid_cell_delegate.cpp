// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/grid_cell_delegate.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/grid/grid_table_model.h"

namespace tessaly {
namespace {

// This is the colour the mask removes in markPicture; any pixel of exactly this colour inside the
// tick would turn transparent as well.
const QColor kTransparentPurple(128, 0, 128);
const QColor kTickRed(192, 0, 0);
constexpr int kTickPenWidth = 3;
// The tick's short stroke down and its long stroke up, in the picture's pixels.
constexpr QPoint kTickStart(3, 8);
constexpr QPoint kTickBottom(6, 12);
constexpr QPoint kTickEnd(13, 3);
// This is the alpha of the share bar, so the text drawn over it stays readable.
constexpr qreal kBarOpacity = 0.35;
constexpr int kBarInset = 2;

}  // namespace

GridCellDelegate::GridCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// The delegate draws everything itself rather than through the style: the selection or background,
// the share bar, the mark and the text. All of it is clipped to the cell, so nothing spills into a
// neighbouring cell.
void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QRect area = cell.rect;
  const bool selected = cell.state & QStyle::State_Selected;

  painter->save();
  painter->setClipRect(area);
  if (selected) {
    painter->fillRect(area, cell.palette.highlight());
  } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
    painter->fillRect(area, cell.backgroundBrush);
  }
  const QVariant share = index.data(GridTableModel::BarRole);
  if (share.isValid()) {
    // A bar as long as the cell's share, behind its text, in the highlight colour made faint.
    QColor bar = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    bar.setAlphaF(kBarOpacity);
    // The width is the clamped share times the room between the insets. A share of 0.5 in a
    // 104-pixel cell with a 2-pixel inset gives qRound(0.5 * 100) = 50 pixels.
    const int barWidth = qRound(std::clamp(share.toDouble(), 0.0, 1.0) * (area.width() - 2 * textInset_));
    painter->fillRect(QRect(area.left() + textInset_, area.top() + kBarInset, barWidth, area.height() - 2 * kBarInset),
                      bar);
  }
  painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(cell.font);

  const QFontMetrics metrics(cell.font);
  // The text hangs from the top inset rather than being centred, which matches the height sizeHint
  // asks for.
  const int baseline = area.top() + textInset_ + metrics.ascent();
  const int textStart = cell.icon.isNull() ? textInset_ : kTextAfterMark;
  // With a 2-pixel inset and no mark, a 100-pixel cell leaves 96 pixels for the text; with the
  // mark, it leaves 100 - 18 - 2 = 80.
  const QString text = metrics.elidedText(cell.text, Qt::ElideMiddle, area.width() - textStart - textInset_);
  int x = area.left() + textStart;
  if (!cell.icon.isNull()) {
    cell.icon.paint(painter, QRect(area.left() + kMarkInset, area.top() + kMarkInset, kMarkSize, kMarkSize));
  } else if (cell.displayAlignment & Qt::AlignRight) {
    // Right alignment applies only where there is no mark. QRect::right() is one pixel short of
    // the edge, hence the + 1: a cell at x 0 that is 100 pixels wide ends its text at x 98.
    x = area.right() + 1 - textInset_ - metrics.horizontalAdvance(text);
  }
  painter->drawText(x, baseline, text);
  painter->restore();
}

// This measures the full text, not the elided one. The height is the font's height plus both
// insets, for example 16 + 4 = 20.
QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QFontMetrics metrics(cell.font);
  const int textStart = cell.icon.isNull() ? textInset_ : kTextAfterMark;
  return {textStart + metrics.horizontalAdvance(cell.text) + textInset_, metrics.height() + 2 * textInset_};
}

QPixmap markPicture() {
  // RGB32 has no alpha channel, so transparency comes from the mask built below.
  QImage picture(GridCellDelegate::kMarkSize, GridCellDelegate::kMarkSize, QImage::Format_RGB32);
  picture.fill(kTransparentPurple);
  QPainter painter(&picture);
  // Without antialiasing, every pixel is either pure red or pure purple, so the mask removes the
  // whole background and leaves no blended fringe.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(kTickRed, kTickPenWidth);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  QPainterPath tick;
  tick.moveTo(kTickStart);
  tick.lineTo(kTickBottom);
  tick.lineTo(kTickEnd);
  painter.drawPath(tick);
  painter.end();
  QPixmap pixmap = QPixmap::fromImage(picture);
  pixmap.setMask(pixmap.createMaskFromColor(kTransparentPurple, Qt::MaskInColor));
  return pixmap;
}

}  // namespace tessaly
