// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/grid_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "ui/grid/grid_table_model.h"

namespace tessaly {

// GridView is a QTableView set up for whole-row, single selection with fixed row heights and no
// editing, and its column widths travel both ways between the view and the model's table. A
// heading resize writes its width to the model through setColumnWidth. applyColumnWidths reads the
// table's widths back and widens each right-aligned column to the least width that measureAllRows
// or measureRows found for it. Every measurement reads gridModel_, so it runs only once
// setGridModel has set a model; model resets, row inserts and display changes then keep
// leastWidths_ current. A filter on the heading viewport turns a press and release at one point
// into headingClicked, and viewportEvent shows a tooltip for any cell whose text doesn't fit.
GridView::GridView(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideMiddle);  // a path keeps its start and its file name
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);  // whole rows are picked with the arrows; Tab moves on to the buttons
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  QHeaderView* rows = verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Every row is the font height plus 6 pixels: a 16-pixel font gives 22-pixel rows, and the Fixed
  // mode keeps them so.
  rows->setDefaultSectionSize(fontMetrics().height() + 6);

  QHeaderView* columns = horizontalHeader();
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setHighlightSections(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setDefaultSectionSize(GridTable::kDefaultColumnWidth);
  columns->setMinimumSectionSize(0);  // windows may size a column narrower than its heading
  // Mouse events land on the header's viewport, not on the header itself, so the filter goes there
  // and eventFilter compares against it.
  columns->viewport()->installEventFilter(this);
  // This fires for user drags and also for each setColumnWidth in applyColumnWidths, so every
  // width the view applies is written back into the table as well.
  connect(columns, &QHeaderView::sectionResized, this, [this](int column, int, int pixels) {
    if (gridModel_) gridModel_->setColumnWidth(column, pixels);
  });
}

void GridView::setGridModel(GridTableModel* model) {
  // Drops every connection from the old model to this view, so its resets and changes no longer
  // remeasure; the header's connection is untouched.
  if (gridModel_) disconnect(gridModel_, nullptr, this, nullptr);
  gridModel_ = model;
  setModel(model);
  // With the list empty, leastWidthOf gives 0 for every column until the next measurement, and a
  // null model stays at that.
  leastWidths_.clear();
  if (!model) return;
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    measureAllRows();
    applyColumnWidths();
  });
  connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    // Inserted rows can only widen a column, and the widths are applied again only when one did.
    if (measureRows(first, last)) applyColumnWidths();
  });
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            // An empty role list means every role changed; a change to other roles alone leaves
            // the text, and so its width, as it was.
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
            if (measureRows(topLeft.row(), bottomRight.row())) applyColumnWidths();
          });
  measureAllRows();
  applyColumnWidths();
}

int GridView::leastWidthOf(int column) const {
  // A column past the measured ones has no least width.
  return column < int(leastWidths_.size()) ? leastWidths_[size_t(column)] : 0;
}

int GridView::widthNeeded(const QModelIndex& index) const {
  QStyleOptionViewItem option;
  // The option carries the view's font and settings, so the delegate measures the text as it will
  // be painted.
  initViewItemOption(&option);
  // A cell is painted a grid line narrower than its column.
  return itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
}

bool GridView::measureRows(int first, int last) {
  const GridTable& table = gridModel_->table();
  // The column count changed since the last measure, so every column is measured again, and the
  // result is reported as grown so the caller applies the widths.
  if (int(leastWidths_.size()) != table.columnCount()) {
    measureAllRows();
    return true;
  }
  bool grew = false;
  for (int c = 0; c < table.columnCount(); ++c) {
    // Only right-aligned columns get a least width; the others stay at 0.
    if (table.alignmentOf(c) != CellAlignment::Right) continue;
    int longest = -1;
    qsizetype characters = -1;
    // Only the cell with the most characters is measured with the delegate, standing in for the
    // widest; a tie keeps the first row. Lengths 4, 9, 9 in rows 5 to 7 pick row 6. Rows past the
    // table's end are skipped.
    for (int row = first; row <= last && row < table.rowCount(); ++row) {
      const qsizetype length = table.cellText(row, c).size();
      if (length > characters) {
        characters = length;
        longest = row;
      }
    }
    // No row was in range, for instance when first is past last.
    if (longest < 0) continue;
    const int needed = widthNeeded(gridModel_->index(longest, c));
    // Widths only grow here; the heading's width is already part of the stored value from
    // measureAllRows.
    if (needed > leastWidthOf(c)) {
      leastWidths_[size_t(c)] = needed;
      grew = true;
    }
  }
  return grew;
}

void GridView::measureAllRows() {
  const GridTable& table = gridModel_->table();
  // Every column starts again at 0, sized to the current column count.
  leastWidths_.assign(size_t(table.columnCount()), 0);
  for (int c = 0; c < table.columnCount(); ++c) {
    if (table.alignmentOf(c) != CellAlignment::Right) continue;
    // The heading's own size hint is the floor, so a number column fits its heading even with no
    // rows.
    int least = horizontalHeader()->sectionSizeHint(c);
    const qsizetype longest = table.longestCellRow(c);
    // A negative row means the column has no cell to measure, and the heading width stands alone.
    if (longest >= 0) least = qMax(least, widthNeeded(gridModel_->index(int(longest), c)));
    leastWidths_[size_t(c)] = least;
  }
}

void GridView::applyColumnWidths() {
  const GridTable& table = gridModel_->table();
  // Copy first: each resize writes back into the table.
  const std::vector<int> widths = table.columnWidths;
  for (int c = 0; c < table.columnCount(); ++c) {
    // Columns past the stored widths get the default width.
    const int width = c < int(widths.size()) ? widths[size_t(c)] : GridTable::kDefaultColumnWidth;
    // A stored 60 with a least width of 85 gives 85, which sectionResized then writes back to the
    // table.
    setColumnWidth(c, qMax(width, leastWidthOf(c)));
  }
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && gridModel_) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect cell = visualRect(index);
    // Empty space under the pointer gives an invalid index and falls through to the base handling.
    if (index.isValid() && widthNeeded(index) > cell.width()) {
      // Passing the cell's rect keeps the tooltip up only while the pointer stays inside that
      // cell.
      QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(), cell);
      // Handled here, so the base view doesn't show a tooltip of its own for this cell.
      return true;
    }
  }
  return QTableView::viewportEvent(event);
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  QHeaderView* headings = horizontalHeader();
  if (watched == headings->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      headingPressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const QPoint releasedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
      const int column = headings->logicalIndexAt(releasedAt);
      // Only the exact pressed point counts, so a move of even one pixel is a drag; a release past
      // the last heading gives column -1, and a release with no recorded press never matches.
      const bool clicked = headingPressedAt_ == releasedAt && column >= 0;
      // Cleared, so a later release without its own press can't pair with this one.
      headingPressedAt_.reset();
      if (clicked) Q_EMIT headingClicked(column);
    }
  }
  // Every event goes on to the base, so the header still resizes and handles its clicks.
  return QTableView::eventFilter(watched, event);
}

}  // namespace tessaly
