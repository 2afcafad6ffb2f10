// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/safeharbor/folder_entries_model.h"

#include <QFont>
#include <algorithm>

#include "core/safeharbor/folder_entries.h"

namespace tessaly {

// Holds the safe harbor folder entries as a flat list of strings and serves them to views through
// Qt's list-model interface, showing entries that coversSubFolders accepts in bold. Each change is
// wrapped in the matching reset, insert or remove notifications, or followed by dataChanged, so
// any attached view stays in step with entries_.
int FolderEntriesModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row, and rows have no children in this flat list.
  return parent.isValid() ? 0 : int(entries_.size());
}

QVariant FolderEntriesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const QString& entry = entries_[index.row()];
  if (role == Qt::DisplayRole) return entry;
  if (role == Qt::FontRole && coversSubFolders(entry)) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

void FolderEntriesModel::setEntries(QStringList entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

void FolderEntriesModel::append(const QString& entry) {
  const int row = int(entries_.size());
  beginInsertRows({}, row, row);
  entries_.append(entry);
  endInsertRows();
}

// The row must already exist; only that one row is reported as changed.
void FolderEntriesModel::setEntry(int row, const QString& entry) {
  entries_[row] = entry;
  Q_EMIT dataChanged(index(row), index(row));
}

// Sorting from high to low and dropping duplicates lets each removal leave the indices still to
// remove untouched: rows {1, 3, 1} become {3, 1}, so row 3 goes first and row 1 still points at
// the same entry.
void FolderEntriesModel::removeEntries(QList<int> rows) {
  std::sort(rows.begin(), rows.end(), std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int row : rows) {
    beginRemoveRows({}, row, row);
    entries_.removeAt(row);
    endRemoveRows();
  }
}

}  // namespace tessaly
