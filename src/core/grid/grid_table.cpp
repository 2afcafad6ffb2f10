// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/grid_table.h"

namespace tessaly {

qsizetype GridTable::longestCellRow(int column) const {
  qsizetype longest = -1;
  qsizetype characters = -1;
  for (qsizetype row = 0; row < rowCount(); ++row) {
    const qsizetype length = cellText(row, column).size();
    // Each row is read once, and only a strictly longer text replaces the current winner, so ties
    // keep the earliest row; because characters starts at -1, a column whose cells are all empty
    // still returns row 0.
    if (length > characters) {
      characters = length;
      longest = row;
    }
  }
  return longest;
}

}  // namespace tessaly
