// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dates/files_by_date.h"

#include <QCoreApplication>

namespace tessaly {
namespace {

// The pattern is the only part of the request that varies between searches; the file mask is the
// same fixed value for every search of this tool.
WalkRequest requestFor(const QString& pattern) {
  WalkRequest request;
  request.pattern = pattern;
  request.fileMask = kFilesByDateMask;
  return request;
}

}  // namespace

// The order of these entries is the column order that the indexes in filesByDateSorts refer to, 0
// for Filename through 7 for the on-disk column appended last. The Type column passes no width, so
// it takes whatever FileColumn gives by default.
std::vector<FileColumn> filesByDateColumns() {
  return {{QCoreApplication::translate("FilesByDate", "Filename"), FileValue::Name, 110},
          {QCoreApplication::translate("FilesByDate", "Accessed"), FileValue::Accessed, 68},
          {QCoreApplication::translate("FilesByDate", "Created"), FileValue::Created, 68},
          {QCoreApplication::translate("FilesByDate", "Modified"), FileValue::Modified, 68},
          {QCoreApplication::translate("FilesByDate", "Size"), FileValue::Size, 65},
          {QCoreApplication::translate("FilesByDate", "Folder"), FileValue::Folder, 189},
          {QCoreApplication::translate("FilesByDate", "Type"), FileValue::Type},
          onDiskColumn()};
}

// Each command names its column by index into filesByDateColumns, so adding or reordering a column
// means changing these numbers too. QT_TRANSLATE_NOOP only marks the text for extraction, so the
// stored labels are untranslated and must be translated under the "SortCommand" context where they
// are shown.
const std::vector<SortCommand>& filesByDateSorts() {
  static const std::vector<SortCommand> sorts = {
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Name")), 0, SortKey::Text, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Access &Date")), 1, SortKey::Date, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Creation Date")), 2, SortKey::Date, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Modification Date")), 3, SortKey::Date, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Size")), 4, SortKey::Number, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Folder")), 5, SortKey::Text, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Type")), 6, SortKey::Text, false},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&On disk")), 7, SortKey::Number, true},
  };
  return sorts;
}

SortDirections& filesByDateSortDirections() {
  // Built from the sort list on the first call and kept until the program exits, so every later
  // call returns the same object.
  static SortDirections directions(filesByDateSorts());
  return directions;
}

// Only the label is translated; the count is appended after it, so 1234 files give "Found : 1234"
// with no digit grouping.
QString foundCountText(qint64 found) {
  return QCoreApplication::translate("FilesByDate", "Found : ") + QString::number(found);
}

// walk_ gets this object as its visitor, so entries it reaches come back through entryFound.
// files_ is shared so that tables made later can keep the results.
FilesByDateSearch::FilesByDateSearch(const DateQuery& query, const QString& pattern, Progress& progress)
    : query_(query),
      progress_(progress),
      walk_(requestFor(pattern), *this, progress),
      files_(std::make_shared<FoundFiles>()) {}

// Clearing the cancel first means a cancel left over from an earlier search does not stop this one
// at once.
void FilesByDateSearch::run(const QList<WalkRoot>& roots) {
  progress_.resetCancel();
  walk_.walkRoots(roots);
}

// Rows hold indexes into the shared file list rather than copies, so three files give rows 0, 1
// and 2. The table shares files_ and stays usable after this search object is gone.
FileTable FilesByDateSearch::table(const std::vector<FileColumn>& columns) const {
  std::vector<ResultEntry> rows(files_->files().size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i].file = quint32(i);
  return FileTable(files_, columns, std::move(rows));
}

// Folders are never listed. The query picks one of the three stamps and tests it against its
// range. The stamps are stored in write, access, creation order, which differs from the argument
// order of chosenStamp.
void FilesByDateSearch::entryFound(const QString& folder, const WalkEntry& entry) {
  if (entry.isFolder()) return;
  if (!query_.inRange(query_.chosenStamp(entry.accessStamp, entry.creationStamp, entry.writeStamp))) return;
  files_->add(folder, entry.name, {entry.writeStamp, entry.accessStamp, entry.creationStamp}, entry.snapshot(),
              diskBytes_.diskBytes(entry));
}

}  // namespace tessaly
