// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/file_table.h"

#include <QCoreApplication>

#include "core/common/text_routines.h"
#include "core/grid/stamp_texts.h"

namespace tessaly {
namespace {

constexpr int kOnDiskColumnWidth = 80;

}  // namespace

FileColumn onDiskColumn() {
  return {QCoreApplication::translate("FileTable", "On disk"), FileValue::DiskBytes, kOnDiskColumnWidth};
}

// The default table holds an empty shared FoundFiles, so files() always has a store to return even
// before any results arrive.
FileTable::FileTable() : files_(std::make_shared<const FoundFiles>()) {}

// Walks from the last column to the first so an erase never shifts a column still to be checked,
// and removes the same index from all four parallel lists so they keep one length.
void FileTable::dropColumns(FileValue value) {
  for (qsizetype column = qsizetype(columns_.size()) - 1; column >= 0; --column) {
    if (columns_[size_t(column)].value != value) continue;
    columns_.erase(columns_.begin() + column);
    headings.removeAt(column);
    alignment.erase(alignment.begin() + column);
    columnWidths.erase(columnWidths.begin() + column);
  }
}

FileTable::FileTable(std::shared_ptr<const FoundFiles> files, const std::vector<FileColumn>& columns,
                     std::vector<ResultEntry> entries)
    : rows(std::move(entries)), files_(std::move(files)), columns_(columns) {
  for (const FileColumn& column : columns) {
    headings.append(column.heading);
    // Only the two byte counts are right-aligned; columns of kRestOfWidth start at
    // kDefaultColumnWidth.
    const bool number = column.value == FileValue::Size || column.value == FileValue::DiskBytes;
    alignment.push_back(number ? CellAlignment::Right : CellAlignment::Left);
    columnWidths.push_back(column.designWidth == FileColumn::kRestOfWidth ? kDefaultColumnWidth : column.designWidth);
  }
}

std::optional<KnownFile> FileTable::knownFile(qsizetype row) const {
  const FoundFile* file = fileOf(row);
  if (!file) return std::nullopt;
  return KnownFile{files_->fullPath(*file), files_->snapshot(*file), file->allocatedBytes};
}

QString FileTable::filePath(qsizetype row) const {
  const FoundFile* file = fileOf(row);
  return file ? files_->fullPath(*file) : QString();
}

qsizetype FileTable::longestCellRow(int column) const {
  if (valueOf(column) != FileValue::Size) return GridTable::longestCellRow(column);
  // Sizes are never negative, so the largest has the most digits; no text needs forming.
  qsizetype longest = -1;
  // Starts below zero so a row whose size is zero still counts as the longest.
  qint64 largest = -1;
  for (qsizetype row = 0; row < rowCount(); ++row) {
    const FoundFile* file = fileOf(row);
    if (file && file->size > largest) {
      largest = file->size;
      longest = row;
    }
  }
  // A table of only blank rows answers row 0; an empty table answers -1.
  return longest < 0 && rowCount() > 0 ? 0 : longest;
}

// Example: with three files and rows listing files 2, 0, kNoFile, 0, the counts give starts
// 0,2,2,3,4, and the visits come out as (0,1), (0,3), (2,0), (kNoFile,2). Rows of one file keep
// their row order, and blank rows take the slot past the last file.
std::vector<std::pair<quint32, quint32>> FileTable::rowsByFile() const {
  // Counted into place by file number.
  const size_t blank = files_->files().size();
  const auto placeOf = [blank](quint32 file) { return file == kNoFile ? blank : size_t(file); };
  std::vector<quint32> starts(blank + 2);
  for (const ResultEntry& entry : rows) ++starts[placeOf(entry.file) + 1];
  for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::vector<std::pair<quint32, quint32>> visits(rows.size());
  for (quint32 row = 0; row < rows.size(); ++row) visits[starts[placeOf(rows[row].file)]++] = {rows[row].file, row};
  return visits;
}

// The reference returned is either a text held elsewhere (the repeated texts, or the folder and
// type texts in FoundFiles) or the caller's formed buffer, so it lives only as long as those. A
// blank row or an out-of-range column gives the empty text.
const QString& FileTable::heldOrFormedCell(qsizetype row, int column, StampTexts* repeated, QString& formed) const {
  const FoundFile* file = fileOf(row);
  if (!file || column < 0 || column >= columnCount()) return formed = QString();
  const auto formedBy = [&formed](QString text) -> const QString& { return formed = std::move(text); };
  const auto dateCell = [&](DosStamp stamp) -> const QString& {
    return repeated ? repeated->dateText(stamp) : formedBy(stampDateText(stamp));
  };
  const auto sizeCell = [&](qint64 bytes) -> const QString& {
    return repeated ? repeated->sizeText(bytes, sizeStyle_) : formedBy(sizeText(bytes, sizeStyle_));
  };
  switch (valueOf(column)) {
    case FileValue::Name:
      // Into the buffer of the cell formed before, so a listing of every row allocates no names.
      formed.resize(0);
      return formed.append(file->name());
    case FileValue::Path: return formedBy(files_->fullPath(*file));
    case FileValue::Folder: return files_->folderText(*file);
    case FileValue::Size: return sizeCell(file->size);
    case FileValue::DiskBytes: return sizeCell(file->allocatedBytes);
    case FileValue::Modified: return dateCell(file->writeStamp);
    case FileValue::Time:
      return repeated ? repeated->timeText(file->writeStamp) : formedBy(stampTimeText(file->writeStamp));
    case FileValue::Accessed: return dateCell(file->accessStamp);
    case FileValue::Created: return dateCell(file->creationStamp);
    case FileValue::Type: return files_->typeText(*file);
  }
  // Reached only for a value the switch does not list.
  return formed = QString();
}

}  // namespace tessaly
