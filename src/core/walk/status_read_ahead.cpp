// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/status_read_ahead.h"

#include <algorithm>

#include "platform/disk_kind.h"

namespace tessaly {
namespace {

// A helper takes this many entries at a time, so the lock is taken rarely.
constexpr size_t kBatchEntries = 32;
// Bounds on what waits for the walk: statuses in memory, and descriptors held open.
constexpr size_t kMostEntriesHeld = size_t(1) << 15;
constexpr size_t kMostFoldersHeld = 8;
// Looks that wait on a disk overlap beyond the number of cores; more gain nothing.
constexpr unsigned kMostHelpers = 4;

}  // namespace

bool FolderStatuses::entryStatus(size_t place, const char* name, const platform::OpenFolder& folder,
                                 platform::EntryStatus* status, const EntryStamps** stamps) {
  *stamps = nullptr;
  if (place < slotCount_) {
    Slot& slot = slots_[place];
    int state = Open;
    if (!slot.state.compare_exchange_strong(state, Unwanted, std::memory_order_acquire)) {
      if (state == Looked) {
        *status = slot.status;
        *stamps = &slot.stamps;
        return true;
      }
      if (state == Failed) return false;
    }
  }
  return folder.entryStatus(name, status);
}

StatusReadAhead::StatusReadAhead(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { helperLoop(); });
}

StatusReadAhead::~StatusReadAhead() {
  {
    std::lock_guard held(lock_);
    stopping_ = true;
  }
  workArrived_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void StatusReadAhead::publish(const std::shared_ptr<FolderStatuses>& statuses, SharedFolder folder) {
  std::unique_lock held(lock_);
  const size_t entries = std::min(statuses->names_.size(), kMostEntriesHeld);
  makeRoomFor(entries);
  statuses->slots_ = std::make_unique<FolderStatuses::Slot[]>(entries);
  statuses->slotCount_ = entries;
  for (size_t place = 0; place < entries; ++place)
    if (!statuses->names_[place])
      statuses->slots_[place].state.store(FolderStatuses::Unwanted, std::memory_order_relaxed);
  statuses->folder_ = std::move(folder);
  folders_.push_back(statuses);
  entriesHeld_ += entries;
  if (idleHelpers_ > 0) workArrived_.notify_one();
  if (waitForHelpers_) {
    batchDone_.wait(held, [&] { return statuses->nextToTake_ >= statuses->slotCount_ && busyHelpers_ == 0; });
  }
}

void StatusReadAhead::giveBack(const std::shared_ptr<FolderStatuses>& statuses) {
  if (!statuses) return;
  std::lock_guard held(lock_);
  retire(*statuses);
}

// The oldest folders go first: the walk needs them last.
void StatusReadAhead::makeRoomFor(size_t entries) {
  while (!folders_.empty() && (folders_.size() >= kMostFoldersHeld || entriesHeld_ + entries > kMostEntriesHeld))
    retire(*folders_.front());
}

// No helper takes more of the folder; one inside a batch finishes it on its own copy of the
// listing and its own hold on the descriptor, and the walk looks at whatever is left itself.
void StatusReadAhead::retire(const FolderStatuses& statuses) {
  const auto found = std::find_if(folders_.begin(), folders_.end(), [&](const std::shared_ptr<FolderStatuses>& folder) {
    return folder.get() == &statuses;
  });
  if (found == folders_.end()) return;
  FolderStatuses& retired = **found;
  retired.nextToTake_ = retired.slotCount_;
  retired.folder_.reset();
  entriesHeld_ -= retired.slotCount_;
  folders_.erase(found);
}

void StatusReadAhead::helperLoop() {
  Batch batch;
  while (takeBatch(&batch)) {
    lookAt(batch);
    batch = {};
    std::lock_guard held(lock_);
    --busyHelpers_;
    if (waitForHelpers_) batchDone_.notify_all();
  }
}

// The newest folder with entries left, from where the helpers stopped.
bool StatusReadAhead::takeBatch(Batch* batch) {
  std::unique_lock held(lock_);
  for (;;) {
    if (stopping_) return false;
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
      FolderStatuses& statuses = **folder;
      if (statuses.nextToTake_ >= statuses.slotCount_) continue;
      batch->statuses = *folder;
      batch->folder = statuses.folder_;
      batch->from = statuses.nextToTake_;
      batch->to = std::min(statuses.slotCount_, batch->from + kBatchEntries);
      statuses.nextToTake_ = batch->to;
      ++busyHelpers_;
      return true;
    }
    ++idleHelpers_;
    workArrived_.wait(held);
    --idleHelpers_;
  }
}

void StatusReadAhead::lookAt(const Batch& batch) {
  FolderStatuses& statuses = *batch.statuses;
  for (size_t place = batch.from; place < batch.to; ++place) {
    FolderStatuses::Slot& slot = statuses.slots_[place];
    int state = FolderStatuses::Open;
    if (!slot.state.compare_exchange_strong(state, FolderStatuses::Taken, std::memory_order_relaxed)) continue;
    const bool looked = batch.folder->entryStatus(statuses.names_[place], &slot.status);
    if (looked) slot.stamps = entryStamps(slot.status);
    slot.state.store(looked ? FolderStatuses::Looked : FolderStatuses::Failed, std::memory_order_release);
  }
}

int readAheadHelpersFor(quint64 device) {
  if (platform::onSpinningDisk(device)) return 0;
  return int(std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers));
}

}  // namespace tessaly
