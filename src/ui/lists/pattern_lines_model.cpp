// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/pattern_lines_model.h"

#include <algorithm>

#include "core/safeharbor/folder_entries.h"

namespace tessaly {

// A flat table: only the invisible root has rows, so any valid parent gets zero rows and zero
// columns.
int PatternLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

int PatternLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Both columns come from one line split at its first tab, so "*.tmp\tTemporary" shows "*.tmp" and
// "Temporary". A line without a tab fills column 0 and leaves column 1 empty. Only the display
// role is answered.
QVariant PatternLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const QString& line = lines_[index.row()];
  const qsizetype tab = line.indexOf(u'\t');
  if (index.column() == 0) return tab < 0 ? line : line.left(tab);
  return tab < 0 ? QString() : line.mid(tab + 1);
}

QVariant PatternLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return section == 0 ? tr("Extension") : tr("Description");
}

// Sorting before the reset keeps lines_ in the order that addLine's binary search depends on.
void PatternLinesModel::setLines(QStringList lines) {
  beginResetModel();
  sortEntries(lines);
  lines_ = std::move(lines);
  endResetModel();
}

bool PatternLinesModel::addLine(const QString& line) {
  if (lines_.contains(line, Qt::CaseInsensitive)) return false;
  // lower_bound with the same entrySortsBefore order gives the first row not sorting before the
  // line, so inserting there keeps the list sorted. The duplicate test above is a separate linear,
  // case-insensitive scan.
  const int row = int(std::lower_bound(lines_.cbegin(), lines_.cend(), line, entrySortsBefore) - lines_.cbegin());
  beginInsertRows({}, row, row);
  lines_.insert(row, line);
  endInsertRows();
  return true;
}

void PatternLinesModel::removeLines(QList<int> rows) {
  // Sorting in descending order lets unique drop repeated row numbers, so {2, 5, 2} becomes {5, 2}
  // and no row is removed twice.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // From the last line to the first, so the rows still to go keep their numbers.
  for (int row : rows) {
    beginRemoveRows({}, row, row);
    lines_.removeAt(row);
    endRemoveRows();
  }
}

// Goes through setLines, so views see a full model reset rather than row removals.
void PatternLinesModel::clear() { setLines({}); }

}  // namespace tessaly
