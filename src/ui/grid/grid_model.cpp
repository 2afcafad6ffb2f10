// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/grid_model.h"

#include <utility>

namespace tessaly {

GridModel::GridModel(QObject* parent) : GridTableModel(parent) {}

void GridModel::resetTable(ResultTable table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

// Skipping an already empty table spares the views a reset; the headings and layout stay.
void GridModel::clearRows() {
  if (table_.rows.empty()) return;
  beginResetModel();
  table_.rows.clear();
  endResetModel();
}

// New rows land after the current last row: with 10 rows, a batch of 3 becomes rows 10 to 12. An
// empty batch returns early, because an insertion whose last row comes before its first is not
// valid.
void GridModel::appendRows(std::vector<ResultRow> rows) {
  if (rows.empty()) return;
  const int first = dataRowCount();
  beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
  table_.rows.insert(table_.rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  endInsertRows();
}

void GridModel::appendRow(ResultRow row) {
  std::vector<ResultRow> batch;
  batch.push_back(std::move(row));
  appendRows(std::move(batch));
}

// A bad row or a negative column is ignored. A short row is padded with empty texts, so setting
// column 4 of a 2-cell row appends three cells.
void GridModel::setCell(int row, int column, const QString& text) {
  if (row < 0 || row >= dataRowCount() || column < 0) return;
  QStringList& cells = table_.rows[size_t(row)].cells;
  while (cells.size() <= column) cells.append(QString());
  cells[column] = text;
  rowChanged(row);
}

void GridModel::setBoldRule(BoldRule rule) {
  if (!rule) {
    setBoldCells({});
    return;
  }
  // The rule reads whichever row sits at the index when it is asked, so after sorting it judges
  // the rows in their new places.
  setBoldCells([this, rule = std::move(rule)](int row, int column) { return rule(table_.rows[size_t(row)], column); });
}

}  // namespace tessaly
