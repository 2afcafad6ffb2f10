// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/result_rows.h"

#include <QCoreApplication>

namespace tessaly {

// The third value is the design width; Type, the last column, is given none.
std::vector<FileColumn> duplicateColumns() {
  return {{QCoreApplication::translate("ResultRows", "Filename"), FileValue::Name, 93},
          {QCoreApplication::translate("ResultRows", "Size"), FileValue::Size, 58},
          {QCoreApplication::translate("ResultRows", "Modified"), FileValue::Modified, 64},
          {QCoreApplication::translate("ResultRows", "Time"), FileValue::Time, 70},
          {QCoreApplication::translate("ResultRows", "Access"), FileValue::Accessed, 70},
          {QCoreApplication::translate("ResultRows", "Folder"), FileValue::Folder, 184},
          {QCoreApplication::translate("ResultRows", "Type"), FileValue::Type}};
}

// A single Path column takes the place of Filename and Folder, and the on-disk column is appended
// after Type.
std::vector<FileColumn> fileHogsColumns() {
  return {{QCoreApplication::translate("ResultRows", "Size"), FileValue::Size, 64},
          {QCoreApplication::translate("ResultRows", "Modified"), FileValue::Modified, 64},
          {QCoreApplication::translate("ResultRows", "Time"), FileValue::Time, 64},
          {QCoreApplication::translate("ResultRows", "Access"), FileValue::Accessed, 64},
          {QCoreApplication::translate("ResultRows", "FileName"), FileValue::Path, 296},
          {QCoreApplication::translate("ResultRows", "Type"), FileValue::Type},
          onDiskColumn()};
}

// findDups chooses the columns; the entries are moved into the table, and the table gets the
// collection's shared files.
FileTable resultTable(const FileCollection& collection, std::vector<ResultEntry> entries, bool findDups) {
  return FileTable(collection.shared(), findDups ? duplicateColumns() : fileHogsColumns(), std::move(entries));
}

}  // namespace tessaly
