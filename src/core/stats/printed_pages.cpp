// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/printed_pages.h"

#include <algorithm>

namespace tessaly {

std::vector<PrintedPage> paginateRows(int rows, double rowHeight, double bodyHeight) {
  // Holds at least one row per page, even when a row is taller than the body.
  const int perPage = std::max(1, int(bodyHeight / rowHeight));
  std::vector<PrintedPage> pages;
  int next = 0;
  // Using do-while yields one page with a count of 0 when there are no rows.
  do {
    const bool first = pages.empty();
    // The heading row takes one row's place on the first page. With a body of 100 and rows of 20,
    // 10 rows split into pages of 4, 5 and 1.
    const int fits = first ? std::max(1, perPage - 1) : perPage;
    const int count = std::min(fits, rows - next);
    pages.push_back({next, count, first});
    next += count;
  } while (next < rows);
  return pages;
}

}  // namespace tessaly
