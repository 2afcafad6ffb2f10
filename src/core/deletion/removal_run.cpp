// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/removal_run.h"

#include <QCoreApplication>

#include "core/archive/archive_naming.h"
#include "core/common/removal_totals.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/listed_copy_link.h"
#include "platform/listed_entry_acts.h"

namespace tessaly {
namespace {

using platform::ActResult;

const char* const kCouldNotDelete = QT_TRANSLATE_NOOP("RemovalRun", "Couldn't delete file - ");
const char* const kCouldNotZip = QT_TRANSLATE_NOOP("RemovalRun", "Couldn't zip up file - ");
const char* const kCouldNotTrash = QT_TRANSLATE_NOOP("RemovalRun", "Couldn't send file to the trash - ");
const char* const kCouldNotLink = QT_TRANSLATE_NOOP("RemovalRun", "Couldn't link file - ");
const char* const kNoSharedBlocks = QT_TRANSLATE_NOOP(
    "RemovalRun", "Its file system cannot share blocks between files, and hard links were not accepted.");
const char* const kTrashRefused =
    QT_TRANSLATE_NOOP("RemovalRun", "An error occurred sending files to the trash.  The trash may be full.");

// The box keeps its text; the system's reason, when there is one, follows on a second line.
QString withReason(const QString& text, const QString& reason) {
  return reason.isEmpty() ? text : text + u'\n' + reason;
}

}  // namespace

QString archivePathFor(const ArchiveRunOptions& options) {
  return archiveFileName(options.folder, options.tag, QString::fromUtf16(kHostDrivePart), options.when);
}

RemovalRun::RemovalRun(RemovalOptions options, Progress& progress, RemovalReport& report)
    : options_(std::move(options)),
      progress_(progress),
      report_(report),
      // The other half of the descriptors is the walk's, and the open files of the archive's.
      folderBudget_(std::max(4, platform::folderDescriptorBudget() / 4)) {
  if (!options_.trash) options_.trash = &platform::desktopTrash();
  if (options_.method == RemovalMethod::Zip) {
    archiveBlocksBefore_ = allocatedBytesOf(archivePathFor(options_.archive));
    writer_.emplace(archivePathFor(options_.archive), options_.archive.comment, options_.archive.batch);
  }
}

RemovalRun::~RemovalRun() = default;

void RemovalRun::remove(const RemovalItem& item) {
  // A Cancel stops the run before the next file; the file in hand, already shown, is done (an
  // archive's save stops at the Cancel, though).
  if (report_.stopped) return;
  ++handed_;
  switch (options_.method) {
    case RemovalMethod::Delete: deleteItem(item); break;
    case RemovalMethod::Trash: trashItem(item); break;
    case RemovalMethod::Zip: archiveItem(item); break;
    case RemovalMethod::Link: linkItem(item); break;
  }
}

void RemovalRun::finish() {
  if (writer_ && !stopped()) saveBatch();
  // Files read for a batch that was never saved simply stay.
  waiting_.clear();
  heldFolders_.clear();
  // A run that was given nothing leaves the totals as they were.
  if (handed_ == 0) return;
  report_.freedBytes = freed_.bytes();
  if (writer_) report_.freedBytes -= allocatedBytesOf(archivePathFor(options_.archive)) - archiveBlocksBefore_;
  // A trash run adds nothing: the files wait in the trash, on the same disk.
  recordFreed(report_.freedBytes);
  switch (options_.method) {
    case RemovalMethod::Delete:
      recordDeletions(RemovalKind::Deleted, report_.removedFiles, report_.removedBytes);
      break;
    case RemovalMethod::Trash: recordDeletions(RemovalKind::Trashed, report_.removedFiles, report_.removedBytes); break;
    case RemovalMethod::Zip: recordArchived(report_.removedFiles, report_.removedBytes); break;
    case RemovalMethod::Link: recordLinked(report_.removedFiles, report_.removedBytes); break;
  }
}

void RemovalRun::counted(const RemovalItem& item) {
  ++report_.removedFiles;
  report_.removedBytes += item.snapshot.size;
}

void RemovalRun::failed(const QString& text, const RemovalItem& item, const QString& reason) {
  report_.failed.append({item.path, reason});
  progress_.failure(withReason(text + platform::displayPath(item.path), reason));
}

void RemovalRun::unreachable(const QString& path, const QString& reason) {
  const QString text =
      options_.method == RemovalMethod::Delete  ? QCoreApplication::translate("RemovalRun", kCouldNotDelete)
      : options_.method == RemovalMethod::Trash ? QCoreApplication::translate("RemovalRun", kCouldNotTrash)
      : options_.method == RemovalMethod::Link  ? QCoreApplication::translate("RemovalRun", kCouldNotLink)
                                                : QCoreApplication::translate("RemovalRun", kCouldNotZip);
  failed(text, RemovalItem{{}, {}, path, {}}, reason);
}

void RemovalRun::settle(ActResult result, const RemovalItem& item, const QString& failureText, const QString& reason) {
  switch (result) {
    case ActResult::Done: counted(item); break;
    case ActResult::Changed: report_.changed.append(item.path); break;
    case ActResult::Failed: failed(failureText, item, reason); break;
  }
}

void RemovalRun::deleteItem(const RemovalItem& item) {
  // The names the file had and its blocks, as the removal's own look saw them just before:
  // its blocks come back only once its last name goes.
  platform::EntryStatus removed;
  QString reason;
  const ActResult result =
      platform::removeListedEntry(*item.folder, item.name.constData(), item.snapshot, &reason, &removed);
  if (result == ActResult::Done)
    freed_.nameRemoved(removed.device, removed.inode, removed.linkCount, removed.allocatedBytes);
  settle(result, item, QCoreApplication::translate("RemovalRun", kCouldNotDelete), reason);
}

// A refusal of the trash stops the run: the trash is full or missing, and would refuse the
// rest as well.
void RemovalRun::trashItem(const RemovalItem& item) {
  QString reason;
  switch (options_.trash->moveToTrash(*item.folder, item.name.constData(), item.snapshot, &reason)) {
    case ActResult::Done: counted(item); break;
    case ActResult::Changed: report_.changed.append(item.path); break;
    case ActResult::Failed:
      report_.failed.append({item.path, reason});
      report_.stopped = true;
      progress_.failure(withReason(QCoreApplication::translate("RemovalRun", kTrashRefused), reason));
      break;
  }
}

void RemovalRun::archiveItem(const RemovalItem& item) {
  auto file = std::make_unique<QFile>();
  platform::EntryStatus opened;
  QString reason;
  switch (platform::openListedFile(*item.folder, item.name.constData(), item.snapshot, file.get(), &opened, &reason)) {
    case ActResult::Done: break;
    case ActResult::Changed: report_.changed.append(item.path); return;
    case ActResult::Failed: failed(QCoreApplication::translate("RemovalRun", kCouldNotZip), item, reason); return;
  }
  const QString entryName = archiveEntryName(item.path);
  if (writer_->add(std::move(file), opened, entryName, &reason) == AddResult::Refused) {
    failed(QCoreApplication::translate("RemovalRun", kCouldNotZip), item, reason);
    return;
  }
  waiting_.insert(entryName, item);
  heldFolders_.insert(item.folder.get());
  if (writer_->batchFull() || heldFolders_.size() >= folderBudget_) saveBatch();
}

void RemovalRun::linkItem(const RemovalItem& item) {
  // The guard finds no twin for a copy that changed, or one whose twins all did.
  if (!item.keptTwin) {
    if (platform::entryIsListed(*item.folder, item.name.constData(), item.snapshot))
      report_.noMatchingCopy.append(item.path);
    else
      report_.changed.append(item.path);
    return;
  }
  const KeptTwin& twin = *item.keptTwin;
  QFile kept;
  platform::EntryStatus keptStatus;
  QString reason;
  switch (platform::openListedFile(*twin.folder, twin.name.constData(), twin.snapshot, &kept, &keptStatus, &reason)) {
    case ActResult::Done: break;
    case ActResult::Changed: report_.noMatchingCopy.append(item.path); return;
    case ActResult::Failed: failed(QCoreApplication::translate("RemovalRun", kCouldNotLink), item, reason); return;
  }
  platform::LinkKind kind = platform::LinkKind::SharedBlocks;
  if (!platform::sharesBlocks(*item.folder)) {
    if (!options_.hardLinks) {
      failed(QCoreApplication::translate("RemovalRun", kCouldNotLink), item,
             QCoreApplication::translate("RemovalRun", kNoSharedBlocks));
      return;
    }
    kind = platform::LinkKind::HardLink;
  }
  platform::EntryStatus before;
  const bool looked = item.folder->entryStatus(item.name.constData(), &before);
  const ActResult result =
      platform::replaceWithLink(kept, twin.snapshot, *item.folder, item.name.constData(), item.snapshot, kind, &reason);
  // The copy's own blocks went with its name, unless it already was the kept file.
  if (result == ActResult::Done && looked && before.inode != keptStatus.inode)
    freed_.nameRemoved(before.device, before.inode, before.linkCount, before.allocatedBytes);
  settle(result, item, QCoreApplication::translate("RemovalRun", kCouldNotLink), reason);
}

void RemovalRun::saveBatch() {
  if (writer_->pendingCount() == 0) return;
  const CommitResult saved = writer_->commit(&progress_);
  for (const ArchiveFailure& failure : saved.failed)
    failed(QCoreApplication::translate("RemovalRun", kCouldNotZip), waiting_.value(failure.entryName), failure.reason);
  for (const QString& entryName : saved.archived) removeArchived(waiting_.value(entryName));
  if (!saved.abandoned.isEmpty()) report_.stopped = true;
  waiting_.clear();
  heldFolders_.clear();
}

// The archive holds the file's bytes as they were read; its folder must still hold that very
// file, unchanged, for it to go.
void RemovalRun::removeArchived(const RemovalItem& item) {
  if (!options_.removeArchived) {
    counted(item);
    return;
  }
  deleteItem(item);
}

}  // namespace tessaly
