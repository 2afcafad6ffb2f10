// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/folder_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/grid/result_table.h"
#include "ui/grid/window_sizing.h"
#include "ui/hogs/folder_grid_model.h"

namespace tessaly {
namespace {

// Size, % Used, # Files, # Sub-folders and Latest File Access; the Name column takes what the
// other size at the end leaves.
const std::vector<int> kDesignWidths = {80, 40, 40, 70, 90, FileColumn::kRestOfWidth, 80};
// The widest text of the % Used column.
const QString kWidestShare = QStringLiteral("100.00");

// After a click off every cell, chosen_ holds this value. chosenRow treats it like an unset
// choice.
constexpr int kNoRow = -1;

}  // namespace

FolderGrid::FolderGrid(QWidget* parent) : GridView(parent), model_(new FolderGridModel(this)) {
  setGridModel(model_);
  setAccessibleName(tr("Folders"));
  // Sorting moves the rows, so a heading click drops the choice.
  connect(this, &GridView::headingClicked, this, [this] { chosen_.reset(); });
}

std::optional<int> FolderGrid::chosenRow() const {
  const QModelIndex current = currentIndex();
  // A row counts only while it is still current: if row 4 was chosen but the current row became 6
  // another way, there is none.
  if (!chosen_ || *chosen_ == kNoRow || !current.isValid() || current.row() != *chosen_) return std::nullopt;
  return current.row();
}

void FolderGrid::choose(int row) {
  setCurrentIndex(model_->index(row, 0));
  chosen_ = row;
}

void FolderGrid::applyColumnWidths() {
  // Each column holds its heading and its widest value in the grid's font.
  const QString widestSize = widestTextOf(FileValue::Size);
  // One sample per column, in design order; the file counts and the Name column have none, so they
  // keep their design widths.
  const QStringList widest = {widestSize, kWidestShare, {}, {}, widestTextOf(FileValue::Accessed), {}, widestSize};
  const QStringList headings = model_->table().headings;
  std::vector<int> designWidths = kDesignWidths;
  for (int column = 0; column < int(widest.size()); ++column) {
    if (designWidths[size_t(column)] == FileColumn::kRestOfWidth) continue;
    designWidths[size_t(column)] =
        widthToFit(designWidths[size_t(column)], fontMetrics(), {headings.value(column), widest[column]});
  }
  // The font scale is 1.0 because widthToFit already measured in the grid's own font.
  const std::vector<int> widths = columnWidthsFor(designWidths, viewport()->width(), logicalDpiX(), 1.0, leastWidths());
  for (int column = 0; column < int(widths.size()); ++column) setColumnWidth(column, widths[size_t(column)]);
}

void FolderGrid::resizeEvent(QResizeEvent* event) {
  GridView::resizeEvent(event);
  // Recomputed on every resize, so the Name column takes what the new width leaves.
  applyColumnWidths();
}

void FolderGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  GridView::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  // A key that moves the current row makes the new row the chosen one.
  if (after.isValid() && after != before) chosen_ = after.row();
}

void FolderGrid::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  GridView::mousePressEvent(event);
}

void FolderGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint releasedAt = event->position().toPoint();
  // Only a release where the press began counts as a click, so a drag leaves the choice as it was.
  // A click off every cell sets kNoRow.
  if (pressedAt_ == releasedAt) {
    const QModelIndex clicked = indexAt(releasedAt);
    chosen_ = clicked.isValid() ? clicked.row() : kNoRow;
  }
  pressedAt_.reset();
  GridView::mouseReleaseEvent(event);
}

void FolderGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  GridView::mouseDoubleClickEvent(event);
  // The signal is sent only for a double click on a cell.
  if (indexAt(event->position().toPoint()).isValid()) Q_EMIT cellDoubleClicked();
}

}  // namespace tessaly
