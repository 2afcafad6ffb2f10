// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace tessaly::testkit {

// True when the cell's column is at least as wide as its delegate needs to draw the whole text,
// so nothing of it is cut or elided.
inline bool cellShownWhole(const QTableView& view, int row, int column) {
  const QModelIndex index = view.model()->index(row, column);
  QStyleOptionViewItem option;
  option.initFrom(view.viewport());
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  const int needed = view.itemDelegateForIndex(index)->sizeHint(option, index).width();
  return needed > 0 && view.columnWidth(column) >= needed;
}

}  // namespace tessaly::testkit
