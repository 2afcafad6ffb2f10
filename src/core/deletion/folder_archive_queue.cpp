// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_archive_queue.h"

#include <QCoreApplication>

#include "platform/folder_removal.h"

namespace tessaly {
namespace {

// Zero when the archive does not exist yet or its status cannot be read, so the first batch is
// sized by the minimum bytes alone.
qint64 archiveSize(const ArchiveRunOptions& options) {
  platform::EntryStatus status;
  return platform::pathStatus(archivePathFor(options), &status) ? status.size : 0;
}

}  // namespace

// Half the descriptor budget is kept for folders held open by waiting files, never fewer than 4: a
// budget of 1024 gives 512, and a budget of 6 gives 4.
FolderArchiveQueue::FolderArchiveQueue(const ArchiveRunOptions& options, bool removeArchived, RemovalObserver& observer)
    : options_(options),
      removeArchived_(removeArchived),
      observer_(observer),
      archiveBytes_(archiveSize(options)),
      folderBudget_(std::max(4, platform::folderDescriptorBudget() / 2)) {}

// The entry is keyed by its path so that the archive run's removal can find it again. Its
// SharedFolder keeps the parent folder open until flush. heldFolders_ counts distinct folders, so
// many files of one folder use up one slot of the budget.
bool FolderArchiveQueue::add(const ReachedEntry& entry) {
  // The archive reads the file by its path; that path must still lead to what the walk holds.
  if (!platform::pathNames(entry.path, entry.status)) return false;
  plan_.push_back(planRemovals({entry.path}).front());
  waiting_.insert(entry.path, {entry.folder, QByteArray(entry.name), entry.status});
  heldFolders_.insert(entry.folder.get());
  waitingBytes_ += entry.status.size;
  return true;
}

// Any one of the three limits is enough. The byte limit grows with the archive: with a 64 MiB
// minimum and a 200 MiB archive, the queue waits for 200 MiB.
bool FolderArchiveQueue::full() const {
  return plan_.size() >= size_t(options_.batch.files) ||
         waitingBytes_ >= std::max(options_.batch.minimumBytes, archiveBytes_) || heldFolders_.size() >= folderBudget_;
}

// An empty plan does nothing, so calling flush twice is harmless. Counts add up across batches,
// and stopped stays true once any batch stops.
void FolderArchiveQueue::flush() {
  if (plan_.empty()) return;
  const RunOutcome saved = archivePlannedFiles(plan_, options_, remover_, observer_);
  outcome_.removedFiles += saved.removedFiles;
  outcome_.removedBytes += saved.removedBytes;
  outcome_.stopped = outcome_.stopped || saved.stopped;
  plan_.clear();
  // Clearing waiting_ drops the SharedFolders, which releases the folders this batch held open.
  waiting_.clear();
  heldFolders_.clear();
  waitingBytes_ = 0;
  // Re-read after each save because the archive has grown, which raises the byte limit of the next
  // batch.
  archiveBytes_ = archiveSize(options_);
}

// The archive run calls this for each planned path. A path that is not waiting is refused.
bool FolderArchiveQueue::Remover::removeFile(const QString& path, QString* reason) {
  const auto found = queue_.waiting_.constFind(path);
  if (found == queue_.waiting_.constEnd()) return false;
  // When archived files are to stay, success is reported without touching the file.
  if (!queue_.removeArchived_) return true;
  const Waiting& waiting = found.value();
  platform::EntryStatus now;
  // The file is looked up by name in the folder the walk held, and its device and inode must match
  // what the walk saw. A file replaced since it was archived is left alone.
  if (!waiting.folder->entryStatus(waiting.name.constData(), &now) || now.kind != platform::EntryStatus::File ||
      now.device != waiting.status.device || now.inode != waiting.status.inode) {
    *reason = QCoreApplication::translate("FolderArchiveQueue", "it is no longer the file that was archived");
    return false;
  }
  // Removal goes through the held folder handle and the entry name, not through the path text.
  return platform::removeEntryAt(*waiting.folder, waiting.name.constData(), false, reason) ==
         platform::RemovalResult::Removed;
}

}  // namespace tessaly
