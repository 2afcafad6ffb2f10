// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/temporary_scan.h"

#include <QCoreApplication>

#include "platform/directory_reader.h"
#include "platform/path_names.h"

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

// Everything below a junk folder: files, links and folders with their blocks (each file on the
// disk once), the lengths of what is not a folder, and the newest dates.
class FolderMeasure final : public WalkVisitor {
 public:
  void entryFound(const QString&, const WalkEntry& entry) override {
    diskBytes += once_.diskBytes(entry);
    if (entry.isFolder()) return;
    length += entry.size;
    // Packed stamps order as the times they hold: the date stands in the high bits.
    newest.write = qMax(newest.write, entry.writeStamp);
    newest.access = qMax(newest.access, entry.accessStamp);
    newest.creation = qMax(newest.creation, entry.creationStamp);
  }

  qint64 length = 0;
  qint64 diskBytes = 0;
  FileStamps newest;

 private:
  DiskBytesOnce once_;
};

}  // namespace

std::vector<FileColumn> quickCleanColumns() {
  return {{QCoreApplication::translate("TemporaryScan", "Size"), FileValue::Size, kSizeColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Modified"), FileValue::Modified, kDateColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Time"), FileValue::Time, kTimeColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Access"), FileValue::Accessed, kDateColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "FileName"), FileValue::Path, kFileNameColumnWidth},
          {QCoreApplication::translate("TemporaryScan", "Type"), FileValue::Type},
          onDiskColumn()};
}

TemporaryFileScan::TemporaryFileScan(const QuickCleanChoice& choice, Progress& progress)
    : matcher_(choice.patternLines),
      linuxMatcher_(choice.linuxLines),
      junkKinds_(choice.junkFolders),
      progress_(progress),
      walk_(quickCleanRequest(), *this, progress),
      files_(std::make_shared<FoundFiles>()) {}

void TemporaryFileScan::run(const QList<WalkRoot>& roots) {
  progress_.resetCancel();
  for (const JunkFolder& junk : userJunkFolders(junkKinds_)) {
    if (insideRoots(junk.path, roots)) junkFolders_.push_back(junk);
  }
  walk_.walkRoots(roots);
  for (const JunkFolder& junk : junkFolders_) {
    if (progress_.cancelled()) return;
    addJunkFolder(junk);
  }
}

bool TemporaryFileScan::insideJunkFolder(const QString& folder) const {
  for (const JunkFolder& junk : junkFolders_) {
    if (folder == junk.path || folder.startsWith(junk.path + u'/')) return true;
  }
  return false;
}

void TemporaryFileScan::entryFound(const QString& folder, const WalkEntry& entry) {
  if (!matcher_.isThisFileTemporary(entry.name) && !linuxMatcher_.isJunk(folder, entry.name)) return;
  if (insideJunkFolder(folder)) return;
  files_->add(folder, entry.name, FileStamps{entry.writeStamp, entry.accessStamp, entry.creationStamp},
              entry.snapshot(), diskBytes_.diskBytes(entry));
}

void TemporaryFileScan::addJunkFolder(const JunkFolder& junk) {
  platform::EntryStatus status;
  if (!platform::pathStatus(junk.path, &status) || status.kind != platform::EntryStatus::Folder) return;
  FolderMeasure measure;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  request.enterHiddenFolders = true;
  DirectoryWalk(request, measure, progress_).walk(junk.path);
  platform::FileSnapshot snapshot = status.snapshot();
  snapshot.size = measure.length;
  files_->addFolder(platform::parentFolder(junk.path), platform::fileNameOf(junk.path),
                    junkFolderDescription(junk.kind), measure.newest, snapshot,
                    measure.diskBytes + status.allocatedBytes);
}

FileTable TemporaryFileScan::table() const {
  std::vector<ResultEntry> rows(files_->files().size());
  for (size_t file = 0; file < rows.size(); ++file) rows[file].file = quint32(file);
  FileTable table(files_, quickCleanColumns(), std::move(rows));
  table.sortRows(SortKey::Number, SizeColumn, true);
  return table;
}

}  // namespace tessaly
