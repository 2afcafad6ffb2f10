// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dups/pair_rows.h"

#include "core/grid/stamp_texts.h"
#include "core/search/file_collection.h"

namespace tessaly {
namespace {

bool sameField(const FoundFiles& files, const FoundFile& a, const FoundFile& b, LineField field) {
  switch (field) {
    // Names and types are compared through compareKeyText. Stamps are compared through their date
    // or time keys, not the raw stamps.
    case LineField::Filename: return compareKeyText(a.name(), b.name()) == 0;
    case LineField::Size: return a.size == b.size;
    case LineField::Modified: return dateKey(a.writeStamp) == dateKey(b.writeStamp);
    case LineField::Time: return timeKey(a.writeStamp) == timeKey(b.writeStamp);
    case LineField::Access: return dateKey(a.accessStamp) == dateKey(b.accessStamp);
    case LineField::Folder: return files.folderText(a) == files.folderText(b);
    case LineField::Type: return compareKeyText(files.typeText(a), files.typeText(b)) == 0;
  }
  // Reached only for a field value outside the cases above.
  return false;
}

}  // namespace

bool qPairMatches(const FileTable& table, qsizetype row, MatchMode mode) {
  // The row needs a row below it. With five rows, only rows 0 to 3 can match, and row 4 always
  // gives false.
  if (row < 0 || row + 1 >= table.rowCount()) return false;
  const FoundFile* upper = table.fileOf(row);
  const FoundFile* lower = table.fileOf(row + 1);
  // A row with no file behind it, such as a blank row, matches nothing.
  if (!upper || !lower) return false;
  // Every key field of the mode must agree. If the mode has no key fields, any two filled rows
  // match.
  for (LineField field : keyFields(mode)) {
    if (!sameField(table.files(), *upper, *lower, field)) return false;
  }
  return true;
}

std::optional<qsizetype> GetNextDupRow(const FileTable& table, qsizetype current, MatchMode mode) {
  // The search starts below the current row and ends at the second-to-last row. A current row of
  // -1 starts the search at row 0.
  for (qsizetype row = current + 1; row + 1 < table.rowCount(); ++row) {
    if (qPairMatches(table, row, mode)) return row;
  }
  return std::nullopt;
}

std::optional<qsizetype> GetPrevDupRow(const FileTable& table, qsizetype current, MatchMode mode) {
  // Row 0 or a negative row has nothing above it.
  if (current <= 0) return std::nullopt;
  qsizetype row = current - 1;
  while (row > 0 && !qPairMatches(table, row, mode)) --row;
  return row;
}

// With five rows, last is 4: current 2 gives 2, current 4 gives 3, and current -1 gives 0. A table
// with zero or one rows gives 0.
qsizetype firstPairRow(const FileTable& table, qsizetype current) {
  const qsizetype last = table.rowCount() - 1;
  if (current < last) return qMax<qsizetype>(current, 0);
  return qMax<qsizetype>(last - 1, 0);
}

}  // namespace tessaly
