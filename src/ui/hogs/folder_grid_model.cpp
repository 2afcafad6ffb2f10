// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/folder_grid_model.h"

#include <utility>

namespace tessaly {

// Builds the model with no rows; resetTable is what first fills it.
FolderGridModel::FolderGridModel(QObject* parent) : GridTableModel(parent) {}

// Searches the records in table order and returns the first row whose path matches exactly, so a
// path listed twice gives its lower row; an empty table or no match gives -1.
int FolderGridModel::rowOf(const QString& path) const {
  for (size_t row = 0; row < table_.records.size(); ++row) {
    if (table_.records[row].path == path) return int(row);
  }
  return -1;
}

void FolderGridModel::resetTable(FolderTable table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

void FolderGridModel::clearRows() {
  // An already empty grid sends no reset, so its views are not reset for nothing.
  if (table_.records.empty()) return;
  beginResetModel();
  table_.records.clear();
  endResetModel();
}

void FolderGridModel::setCleaned(int row, const QString& label) {
  // Rows outside the data rows are ignored, which includes the -1 that rowOf gives for an unlisted
  // folder.
  if (row < 0 || row >= dataRowCount()) return;
  table_.records[size_t(row)].cleaned = label;
  rowChanged(row);
}

void FolderGridModel::setMeasure(SpaceMeasure measure) {
  table_.setMeasure(measure);
  allTextsChanged();
}

void FolderGridModel::setSizeStyle(SizeStyle style) {
  table_.setSizeStyle(style);
  allTextsChanged();
}

// A new measure or size style changes every size text and the headings, so the whole header and
// every cell's text and bar are announced as changed.
void FolderGridModel::allTextsChanged() {
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  allCellsChanged({Qt::DisplayRole, BarRole});
}

void FolderGridModel::setBoldRule(BoldRule rule) {
  // An empty rule clears the bold cells instead of being wrapped, since calling an empty
  // std::function throws.
  if (!rule) {
    setBoldCells({});
    return;
  }
  setBoldCells(
      [this, rule = std::move(rule)](int row, int column) { return rule(table_.records[size_t(row)], column); });
}

QVariant FolderGridModel::data(const QModelIndex& index, int role) const {
  if (role != BarRole) return GridTableModel::data(index, role);
  // Only the share column of a data row has a bar; every other cell gets an empty variant.
  if (!index.isValid() || index.column() != FolderShareColumn || index.row() >= dataRowCount()) return {};
  const std::optional<double> share = table_.share(index.row());
  return share ? QVariant(*share) : QVariant();
}

}  // namespace tessaly
