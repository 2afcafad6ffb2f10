// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/status_read_ahead.h"

#include <QThread>
#include <algorithm>
#include <chrono>

#include "platform/disk_kind.h"
#include "platform/thread_disk_reads.h"

namespace tessaly {
namespace {

// A helper takes this many entries of a folder at a time.
constexpr size_t kBatchEntries = 8;
// Bounds on what waits for the walk: looks in memory, and descriptors held open (a share
// of what the walk's own folders may hold). Once looks wait on the disk, the helpers may read
// further ahead: many small folders keep more reads in flight. On cached folders a wider
// reach only costs the helpers more folders to choose from.
constexpr size_t kMostEntriesHeld = size_t(1) << 15;
constexpr int kShareOfDescriptors = 4;
constexpr int kShareOfDescriptorsOnDisk = 2;
constexpr size_t kFewestFoldersOpen = 2;
constexpr size_t kMostFoldersOpen = 256;
constexpr size_t kMostFoldersOpenOnDisk = 1024;
// About the time a look at a cached entry takes.
constexpr int kSpinsBeforeLookingAgain = 128;
// An idle helper polls for a new folder about as long as the walk takes to list a few.
constexpr int kPollsBeforeSleeping = 2048;
constexpr int kPollsBetweenYields = 64;
// Looks at cached entries gain nothing from more threads than cores.
constexpr int kMostHelpersOnCall = 3;
// Looks that wait on a disk overlap far beyond the number of cores.
constexpr int kMostHelpers = 8;
// A batch of looks at cached entries takes some microseconds; one that took this long while the
// helper reads the disk waited on it.
constexpr auto kDiskWaitBatch = std::chrono::microseconds(200);

size_t foldersOpenBound(int share, size_t most) {
  return std::clamp(size_t(platform::folderDescriptorBudget() / share), kFewestFoldersOpen, most);
}

// Whether the walk needs the entries of the folder at order a before those of b: a folder
// below another comes first (the walk finishes it before it goes on above), then the
// earlier place in the listing.
bool neededBefore(const std::vector<quint32>& a, const std::vector<quint32>& b) {
  const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (inA != a.end() && inB != b.end()) return *inA < *inB;
  return a.size() > b.size();
}

bool isBelowOrSame(const std::vector<quint32>& inner, const std::vector<quint32>& outer) {
  return inner.size() >= outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

}  // namespace

bool FolderStatuses::entryStatus(size_t place, const char* name, const platform::OpenFolder& folder,
                                 platform::EntryStatus* status, const EntryStamps** stamps,
                                 std::shared_ptr<FolderStatuses>* subFolder) {
  *stamps = nullptr;
  if (subFolder) subFolder->reset();
  if (place < slotCount_) {
    Slot& slot = slots_[place];
    int state = Open;
    // An open entry is the walk's. A look a helper is in the middle of is waited for a few
    // spins, as most end by then; a longer one (a sub-folder read ahead, a disk read) is left
    // to the helper to throw away, since putting the walk to sleep and waking it costs more
    // than looking again, and a disk read in flight serves both.
    if (!slot.state.compare_exchange_strong(state, Walked, std::memory_order_acquire) && state == Taken) {
      for (int spin = 0; spin < kSpinsBeforeLookingAgain && state == Taken; ++spin) {
        relaxWhileSpinning();
        state = slot.state.load(std::memory_order_acquire);
      }
      if (state == Taken) slot.state.compare_exchange_strong(state, Abandoned, std::memory_order_acquire);
    }
    if (state == Looked) {
      *status = slot.status;
      *stamps = &slot.stamps;
      if (subFolder) *subFolder = std::move(slot.subFolder);
      return true;
    }
    if (state == Failed) return false;
  }
  return folder.entryStatus(name, status);
}

StatusReadAhead::StatusReadAhead(ReadAheadHelpers helpers, Rules rules)
    : rules_(std::move(rules)),
      mostFoldersOpenCached_(foldersOpenBound(kShareOfDescriptors, kMostFoldersOpen)),
      mostFoldersOpenOnDisk_(foldersOpenBound(kShareOfDescriptorsOnDisk, kMostFoldersOpenOnDisk)) {
  for (int i = 0; i < helpers.onCall + helpers.reserves; ++i)
    helpers_.emplace_back([this, reserve = i >= helpers.onCall] { helperLoop(reserve); });
}

StatusReadAhead::~StatusReadAhead() {
  {
    std::lock_guard held(lock_);
    stopping_ = true;
  }
  workArrived_.notify_all();
  reservesCalled_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

std::shared_ptr<FolderStatuses> StatusReadAhead::lookAhead(SharedFolder folder, const platform::FolderListing& listing,
                                                           std::vector<quint32> order) {
  if (helpers_.empty()) return nullptr;
  auto statuses = listed(listing, std::move(order));
  std::lock_guard held(lock_);
  hold(statuses, std::move(folder));
  // The folders furthest from the walk's way stop being helped. Those read ahead and not yet
  // entered are few already: the helpers read ahead only while there is room.
  while (foldersOpen_ > mostFoldersOpen()) {
    FolderStatuses* last = nullptr;
    for (const auto& candidate : folders_)
      if (candidate->folder_ && !candidate->awaitsWalk_ && (!last || neededBefore(last->order_, candidate->order_)))
        last = candidate.get();
    if (!last) break;
    stopHelping(*last);
  }
  return statuses;
}

std::shared_ptr<FolderStatuses> StatusReadAhead::listed(platform::FolderListing listing, std::vector<quint32> order) {
  auto statuses = std::make_shared<FolderStatuses>();
  FolderStatuses& folder = *statuses;
  folder.listing_ = std::move(listing);
  folder.order_ = std::move(order);
  std::vector<quint32> files;
  for (const platform::FolderListing::Entry entry : folder.listing_) {
    const bool looked = rules_.looksAt(entry);
    const quint32 place = quint32(folder.names_.size());
    folder.names_.push_back(looked ? entry.name : nullptr);
    if (!looked || place >= kMostEntriesHeld) continue;
    if (entry.type == platform::ListedType::Folder || entry.type == platform::ListedType::Unknown) {
      folder.takeOrder_.push_back(place);
    } else {
      files.push_back(place);
    }
  }
  // The walk goes through the sub-folders first and then the files, each from the front: the
  // helpers take the sub-folders in the walk's order, so they can read them ahead, and the files
  // from the back, so that the walk and a helper meet once in the middle of them rather than
  // keep waiting on each other's looks.
  folder.subFolderEntries_ = folder.takeOrder_.size();
  folder.takeOrder_.insert(folder.takeOrder_.end(), files.rbegin(), files.rend());
  // Made here rather than under the lock, which the walk and the helpers take thousands of
  // times a second.
  folder.slotCount_ = std::min(folder.names_.size(), kMostEntriesHeld);
  folder.slots_ = std::make_unique<FolderStatuses::Slot[]>(folder.slotCount_);
  for (size_t place = 0; place < folder.slotCount_; ++place)
    if (!folder.names_[place]) folder.slots_[place].state.store(FolderStatuses::Walked, std::memory_order_relaxed);
  return statuses;
}

// Takes the folder in for the helpers; the lock is held.
void StatusReadAhead::hold(const std::shared_ptr<FolderStatuses>& statuses, SharedFolder folder) {
  statuses->folder_ = std::move(folder);
  folders_.push_back(statuses);
  published_.fetch_add(1, std::memory_order_relaxed);
  entriesHeld_ += statuses->slotCount_;
  ++foldersOpen_;
  // Waking a helper costs about what looking at a few entries does: one more is woken only
  // when those busy already have more than a few entries each waiting.
  if (idleHelpers_ > 0 && entriesLeft() > kBatchEntries * size_t(busyHelpers_)) workArrived_.notify_one();
}

// The entries no helper has taken yet; the lock is held.
size_t StatusReadAhead::entriesLeft() const {
  size_t left = 0;
  for (const auto& folder : folders_) {
    const size_t taken = folder->nextToTake_.load(std::memory_order_relaxed);
    if (taken < folder->takeOrder_.size()) left += folder->takeOrder_.size() - taken;
  }
  return left;
}

size_t StatusReadAhead::mostFoldersOpen() const {
  return waitingOnDisk_.load(std::memory_order_relaxed) ? mostFoldersOpenOnDisk_ : mostFoldersOpenCached_;
}

bool StatusReadAhead::roomFor(size_t entries) const {
  return foldersOpen_ < mostFoldersOpen() && entriesHeld_ + std::min(entries, kMostEntriesHeld) <= kMostEntriesHeld;
}

// A sub-folder the walk will enter, opened and listed ahead of it when there is room; null
// when there is none or it cannot be read (the walk then finds out why itself).
std::shared_ptr<FolderStatuses> StatusReadAhead::readAhead(const platform::OpenFolder& parent, const char* name,
                                                           const platform::EntryStatus& looked,
                                                           std::vector<quint32> order) {
  {
    std::lock_guard held(lock_);
    if (!roomFor(0)) return nullptr;
  }
  platform::EntryStatus opened;
  auto child = std::make_shared<platform::OpenFolder>(openLookedSubFolder(parent, name, looked, &opened, nullptr));
  if (!child->isOpen()) return nullptr;
  platform::FolderListing listing;
  listing.read(*child);
  auto statuses = listed(std::move(listing), std::move(order));
  std::lock_guard held(lock_);
  if (stopping_ || !roomFor(statuses->names_.size())) return nullptr;
  statuses->awaitsWalk_ = true;
  hold(statuses, std::move(child));
  return statuses;
}

SharedFolder StatusReadAhead::enter(const std::shared_ptr<FolderStatuses>& readAhead) {
  std::lock_guard held(lock_);
  SharedFolder opened = readAhead->folder_;
  readAhead->awaitsWalk_ = false;
  closeWhenDone(*readAhead);
  return opened;
}

void StatusReadAhead::giveBack(const std::shared_ptr<FolderStatuses>& statuses) {
  if (!statuses) return;
  std::lock_guard held(lock_);
  forget(*statuses);
}

void StatusReadAhead::waitForHelpersIfAsked(const std::shared_ptr<FolderStatuses>& statuses) {
  std::unique_lock held(lock_);
  if (!waitForHelpers_ || !statuses) return;
  batchDone_.wait(held, [&] {
    return statuses->nextToTake_.load(std::memory_order_relaxed) >= statuses->takeOrder_.size() && busyHelpers_ == 0;
  });
}

// No helper takes more entries of the folder; one inside a batch finishes it on its own hold
// on the descriptor, and the walk looks at whatever is left itself.
void StatusReadAhead::stopHelping(FolderStatuses& statuses) {
  statuses.nextToTake_.store(statuses.takeOrder_.size(), std::memory_order_relaxed);
  closeWhenDone(statuses);
}

// The read-ahead lets the descriptor go once neither the helpers nor the walk's entering need it.
void StatusReadAhead::closeWhenDone(FolderStatuses& statuses) {
  if (statuses.folder_ && statuses.nextToTake_.load(std::memory_order_relaxed) >= statuses.takeOrder_.size() &&
      !statuses.awaitsWalk_) {
    statuses.folder_.reset();
    --foldersOpen_;
  }
}

// The folder and whatever was read ahead below it leave the helpers' hands.
void StatusReadAhead::forget(const FolderStatuses& statuses) {
  const std::vector<quint32> order = statuses.order_;
  std::erase_if(folders_, [&](const std::shared_ptr<FolderStatuses>& folder) {
    if (!isBelowOrSame(folder->order_, order)) return false;
    folder->awaitsWalk_ = false;
    stopHelping(*folder);
    entriesHeld_ -= folder->slotCount_;
    return true;
  });
}

void StatusReadAhead::helperLoop(bool reserve) {
  if (reserve) {
    std::unique_lock held(lock_);
    reservesCalled_.wait(held, [this] { return stopping_ || waitingOnDisk_.load(std::memory_order_relaxed); });
  }
  Turn turn;
  while (pickFolder(&turn)) {
    lookAtFolder(turn);
    {
      std::lock_guard held(lock_);
      closeWhenDone(*turn.statuses);
      --busyHelpers_;
      if (waitForHelpers_) batchDone_.notify_all();
    }
    turn = {};
  }
}

// The folder the walk needs first of those with sub-folders left to look at, since reading a
// folder ahead spares the walk the longest waits; without any, the one needed first of those
// with entries left.
bool StatusReadAhead::pickFolder(Turn* turn) {
  std::unique_lock held(lock_);
  for (;;) {
    if (stopping_) return false;
    const std::shared_ptr<FolderStatuses>* first = nullptr;
    bool firstHasSubFolders = false;
    for (const auto& folder : folders_) {
      const size_t taken = folder->nextToTake_.load(std::memory_order_relaxed);
      if (taken >= folder->takeOrder_.size()) continue;
      const bool hasSubFolders = taken < folder->subFolderEntries_;
      if (!first || (hasSubFolders && !firstHasSubFolders) ||
          (hasSubFolders == firstHasSubFolders && neededBefore(folder->order_, (*first)->order_))) {
        first = &folder;
        firstHasSubFolders = hasSubFolders;
      }
    }
    if (first) {
      turn->statuses = *first;
      turn->forSubFolders = firstHasSubFolders;
      turn->folder = (*first)->folder_;
      turn->published = published_.load(std::memory_order_relaxed);
      ++busyHelpers_;
      return true;
    }
    // The walk lists another folder every few microseconds; a helper that polls a while
    // finds it without the sleep and the wake-up, which cost far more.
    const unsigned seen = published_.load(std::memory_order_relaxed);
    held.unlock();
    for (int poll = 0; poll < kPollsBeforeSleeping && published_.load(std::memory_order_relaxed) == seen; ++poll) {
      if (poll % kPollsBetweenYields == kPollsBetweenYields - 1) {
        std::this_thread::yield();
      } else {
        relaxWhileSpinning();
      }
    }
    held.lock();
    if (stopping_ || published_.load(std::memory_order_relaxed) != seen) continue;
    ++idleHelpers_;
    workArrived_.wait(held);
    --idleHelpers_;
  }
}

// Takes a few entries at a time without the lock, until the folder's entries are all taken, or
// its sub-folders when the helper came for those, or another folder comes in, which the walk may
// need sooner.
void StatusReadAhead::lookAtFolder(const Turn& turn) {
  FolderStatuses& statuses = *turn.statuses;
  while (published_.load(std::memory_order_relaxed) == turn.published) {
    if (turn.forSubFolders && statuses.nextToTake_.load(std::memory_order_relaxed) >= statuses.subFolderEntries_)
      return;
    const size_t from = statuses.nextToTake_.fetch_add(kBatchEntries, std::memory_order_relaxed);
    const size_t toTake = statuses.takeOrder_.size();
    if (from >= toTake) return;
    const auto began = std::chrono::steady_clock::now();
    lookAt(statuses, *turn.folder, from, std::min(toTake, from + kBatchEntries));
    // A long batch of a helper that reads the disk waited on it; one put aside on a busy core
    // did not.
    if (!waitingOnDisk_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() - began > kDiskWaitBatch &&
        platform::threadBlocksRead() > 0)
      callReserves();
  }
}

void StatusReadAhead::callReserves() {
  std::lock_guard held(lock_);
  waitingOnDisk_.store(true, std::memory_order_relaxed);
  reservesCalled_.notify_all();
}

// Looks at the entries from and to in the order the helpers take them.
void StatusReadAhead::lookAt(FolderStatuses& statuses, const platform::OpenFolder& folder, size_t from, size_t to) {
  for (size_t taken = from; taken < to; ++taken) {
    const quint32 place = statuses.takeOrder_[taken];
    FolderStatuses::Slot& slot = statuses.slots_[place];
    int state = FolderStatuses::Open;
    if (!slot.state.compare_exchange_strong(state, FolderStatuses::Taken, std::memory_order_relaxed)) continue;
    const char* name = statuses.names_[place];
    const bool looked = folder.entryStatus(name, &slot.status);
    if (looked) {
      slot.stamps = entryStamps(slot.status);
      if (rules_.enters(name, slot.status)) {
        std::vector<quint32> order = statuses.order_;
        order.push_back(place);
        slot.subFolder = readAhead(folder, name, slot.status, std::move(order));
      }
    }
    state = FolderStatuses::Taken;
    if (slot.state.compare_exchange_strong(state, looked ? FolderStatuses::Looked : FolderStatuses::Failed,
                                           std::memory_order_release))
      continue;
    // The walk looked itself; what was read ahead below goes.
    if (const std::shared_ptr<FolderStatuses> unused = std::move(slot.subFolder)) {
      std::lock_guard held(lock_);
      forget(*unused);
    }
  }
}

ReadAheadHelpers readAheadHelpersFor(quint64 device) {
  // The cores this process may run on, which a pinned or confined process has fewer of.
  const int cores = QThread::idealThreadCount();
  if (cores < 2 || platform::onSpinningDisk(device)) return {};
  const int onCall = std::min(cores - 1, kMostHelpersOnCall);
  return {onCall, kMostHelpers - onCall};
}

}  // namespace tessaly
