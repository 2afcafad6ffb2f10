// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/browse/browse_sorts.h"

#include <QCoreApplication>

namespace tessaly {

// Built anew on each call, so headings take the language current then; entries follow the
// BrowseColumn order, so an enum value indexes its own column.
std::vector<FileColumn> browseColumns() {
  return {{QCoreApplication::translate("TfrmBrowse", "Modified"), FileValue::Modified, 69},
          {QCoreApplication::translate("TfrmBrowse", "Time"), FileValue::Time, 66},
          {QCoreApplication::translate("TfrmBrowse", "Access"), FileValue::Accessed, 66},
          {QCoreApplication::translate("TfrmBrowse", "Size"), FileValue::Size, 61},
          {QCoreApplication::translate("TfrmBrowse", "Filename"), FileValue::Name},
          {QCoreApplication::translate("TfrmBrowse", "Type"), FileValue::Type}};
}

// Built once on first use; the labels are only marked for translation and kept untranslated, and
// each command names the column it sorts and how its values compare.
const std::vector<SortCommand>& browseSorts() {
  static const std::vector<SortCommand> sorts{
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Name")), BrowseFilename, SortKey::Text},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Modified &Date")), BrowseModified, SortKey::Date},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Access Date")), BrowseAccess, SortKey::Date},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Size")), BrowseSize, SortKey::Number},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Type")), BrowseType, SortKey::Text},
  };
  return sorts;
}

// One entry per command in browseSorts order, true meaning descending; any window may change them
// through the returned reference.
SortDirections& browseSortDirections() {
  // Name and Type ascending, the dates and the size descending, at the start of the run.
  static SortDirections directions{false, true, true, true, false};
  return directions;
}

}  // namespace tessaly
