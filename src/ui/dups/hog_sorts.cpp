// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/hog_sorts.h"

namespace tessaly {
namespace {

// The columns of the file-hogs grid.
enum HogColumn { SizeColumn, ModifiedColumn, TimeColumn, AccessColumn, FileNameColumn, TypeColumn, OnDiskColumn };

}  // namespace

// The vector is built once, on the first call. Its entries follow HogSort one for one, so
// SortBySize is entry 0 and SortByDiskBytes is entry 5. TimeColumn has no entry, so no menu
// command sorts by it.
const std::vector<SortCommand>& hogSorts() {
  static const std::vector<SortCommand> sorts{
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Size")), SizeColumn, SortKey::Number, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Date")), ModifiedColumn, SortKey::Date, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Access Date")), AccessColumn, SortKey::Date, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Name")), FileNameColumn, SortKey::Text, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Type")), TypeColumn, SortKey::Text, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&On disk")), OnDiskColumn, SortKey::Number, true},
  };
  return sorts;
}

// The directions are static, so they last between windows for the program's run. Calling
// hogSorts() here makes sure the commands exist before the directions are built from them.
SortDirections& hogSortDirections() {
  static SortDirections directions(hogSorts());
  return directions;
}

}  // namespace tessaly
