// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/temporary_scan.h"

#include <QCoreApplication>

namespace tessaly {
namespace {

// Wide enough for today's desktop fonts, which are larger than the 8-point font the grid was
// first laid out for: a date, a time or a size in megabytes is never cut off.
constexpr int kSizeColumnWidth = 80;
constexpr int kDateColumnWidth = 84;
constexpr int kTimeColumnWidth = 70;
constexpr int kFileNameColumnWidth = 296;

WalkRequest quickCleanRequest() {
  WalkRequest request;
  request.fileMask = kQuickCleanMask;
  return request;
}

}  // namespace

std::vector<FileColumn> quickCleanColumns() {
  return {{QCoreApplication::translate("TemporaryScan", "Size"), FileValue::Size, kSizeColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Modified"), FileValue::Modified, kDateColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Time"), FileValue::Time, kTimeColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Access"), FileValue::Accessed, kDateColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "FileName"), FileValue::Path, kFileNameColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Type"), FileValue::Type}};
}

TemporaryFileScan::TemporaryFileScan(const QStringList& selectedLines, Progress& progress)
    : matcher_(selectedLines),
      progress_(progress),
      walk_(quickCleanRequest(), *this, progress),
      files_(std::make_shared<FoundFiles>()) {}

void TemporaryFileScan::run(const QList<WalkRoot>& roots) {
  progress_.resetCancel();
  walk_.walkRoots(roots);
}

void TemporaryFileScan::entryFound(const QString& folder, const WalkEntry& entry) {
  if (!matcher_.isThisFileTemporary(entry.name)) return;
  files_->add(folder, entry.name, FileStamps{entry.writeStamp, entry.accessStamp, entry.creationStamp},
              entry.snapshot(), entry.allocatedBytes);
}

FileTable TemporaryFileScan::table() const {
  std::vector<ResultEntry> rows(files_->files().size());
  for (size_t file = 0; file < rows.size(); ++file) rows[file].file = quint32(file);
  FileTable table(files_, quickCleanColumns(), std::move(rows));
  table.sortRows(SortKey::Number, SizeColumn, true);
  return table;
}

}  // namespace tessaly
