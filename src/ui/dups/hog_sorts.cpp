// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/hog_sorts.h"

namespace tessaly {
namespace {

// The columns of the file-hogs grid.
enum HogColumn { SizeColumn, ModifiedColumn, TimeColumn, AccessColumn, FileNameColumn, TypeColumn, OnDiskColumn };

}  // namespace

const std::array<HogSortItem, kHogSortCount>& hogSortItems() {
  static const std::array<HogSortItem, kHogSortCount> items{{
      {QT_TRANSLATE_NOOP("SortCommand", "&Size"), SizeColumn, SortKey::Number, true},
      {QT_TRANSLATE_NOOP("SortCommand", "&Date"), ModifiedColumn, SortKey::Date, true},
      {QT_TRANSLATE_NOOP("SortCommand", "&Access Date"), AccessColumn, SortKey::Date, true},
      {QT_TRANSLATE_NOOP("SortCommand", "&Name"), FileNameColumn, SortKey::Text, false},
      {QT_TRANSLATE_NOOP("SortCommand", "&Type"), TypeColumn, SortKey::Text, false},
      {QT_TRANSLATE_NOOP("SortCommand", "&On disk"), OnDiskColumn, SortKey::Number, true},
  }};
  return items;
}

int hogSortOfColumn(int column) {
  const auto& items = hogSortItems();
  for (int sort = 0; sort < kHogSortCount; ++sort) {
    if (items[size_t(sort)].column == column) return sort;
  }
  return kNoHogSort;
}

SortDirections& hogSortDirections() {
  static SortDirections directions = [] {
    const auto& items = hogSortItems();
    std::vector<bool> descending;
    for (const HogSortItem& item : items) descending.push_back(item.startDescending);
    return SortDirections(std::move(descending));
  }();
  return directions;
}

}  // namespace tessaly
