// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/file_grid_model.h"

#include <utility>

namespace tessaly {

FileGridModel::FileGridModel(const MarkedFiles& marks, QObject* parent) : GridTableModel(parent), marks_(marks) {}

void FileGridModel::resetTable(FileTable table) {
  beginResetModel();
  table_ = std::move(table);
  table_.setSizeStyle(sizeStyle_);
  endResetModel();
}

void FileGridModel::setSizeStyle(SizeStyle style) {
  sizeStyle_ = style;
  table_.setSizeStyle(style);
  allCellsChanged({Qt::DisplayRole});
}

void FileGridModel::clearRows() {
  if (table_.rows.empty()) return;
  beginResetModel();
  table_.rows.clear();
  endResetModel();
}

bool FileGridModel::isMarked(int row) const {
  // Forming the path costs a little; only painted rows ask, and none while nothing is marked.
  return !marks_.isEmpty() && marks_.contains(table_.filePath(row));
}

}  // namespace tessaly
