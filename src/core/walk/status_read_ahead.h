// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/walk/entry_facts.h"
#include "core/walk/folder_stack.h"
#include "platform/directory_reader.h"

namespace tessaly {

class StatusReadAhead;

// The statuses of one listed folder's entries, looked at by the read-ahead's helpers ahead
// of the walk. Each entry is taken by whoever reaches it first: the walk never waits for a
// helper, and an entry a helper is still looking at, the walk looks at itself.
class FolderStatuses {
 public:
  // The status of the entry at this place in the folder's listing (the "." and ".." left
  // out), named name: the helpers' look when one is done, else a look through folder. With
  // the helpers' look come its stamps (null when the walk looked itself).
  bool entryStatus(size_t place, const char* name, const platform::OpenFolder& folder, platform::EntryStatus* status,
                   const EntryStamps** stamps);

 private:
  friend class StatusReadAhead;
  enum State : int { Open, Unwanted, Taken, Looked, Failed };
  struct Slot {
    std::atomic<int> state{Open};
    platform::EntryStatus status;
    EntryStamps stamps;  // packing them is a good part of a look's work
  };

  // Guarded by the read-ahead's lock.
  SharedFolder folder_;
  size_t nextToTake_ = 0;

  // The folder's own copy of the listing, so a helper may finish a look after the walk left.
  platform::FolderListing listing_;
  std::vector<const char*> names_;  // null for an entry the walk will not look at
  std::unique_ptr<Slot[]> slots_;
  size_t slotCount_ = 0;  // the first entries only, when the listing is very long
};

// Helper threads that look at the entries of the folders a walk lists, newest folder first,
// since the walk needs the folder it has just entered before the ones above it. Holds a
// bounded number of entries and folder descriptors at once.
class StatusReadAhead {
 public:
  // No helpers: every look stays on the walk's thread.
  explicit StatusReadAhead(int helpers);
  ~StatusReadAhead();
  StatusReadAhead(const StatusReadAhead&) = delete;
  StatusReadAhead& operator=(const StatusReadAhead&) = delete;

  // Hands a folder's listing to the helpers, each entry that wanted(entry) says the walk
  // will look at; null without helpers.
  template <typename Wanted>
  std::shared_ptr<FolderStatuses> lookAhead(SharedFolder folder, const platform::FolderListing& listing,
                                            Wanted wanted) {
    if (helpers_.empty()) return nullptr;
    auto statuses = std::make_shared<FolderStatuses>();
    statuses->listing_ = listing;
    for (const platform::FolderListing::Entry entry : statuses->listing_)
      statuses->names_.push_back(wanted(entry) ? entry.name : nullptr);
    publish(statuses, std::move(folder));
    return statuses;
  }
  // The walk is done with the folder: no helper begins another look at it.
  void giveBack(const std::shared_ptr<FolderStatuses>& statuses);

  // Lets a test hold the walk until the helpers have looked at every wanted entry of each
  // folder, so the walk takes every status from them.
  void waitForHelpersInTests(bool wait) { waitForHelpers_ = wait; }

 private:
  struct Batch {
    std::shared_ptr<FolderStatuses> statuses;
    SharedFolder folder;
    size_t from = 0;
    size_t to = 0;
  };
  void publish(const std::shared_ptr<FolderStatuses>& statuses, SharedFolder folder);
  void helperLoop();
  bool takeBatch(Batch* batch);
  void lookAt(const Batch& batch);
  void makeRoomFor(size_t entries);
  void retire(const FolderStatuses& statuses);

  std::mutex lock_;
  std::condition_variable workArrived_;
  std::condition_variable batchDone_;                     // for tests that wait for the helpers
  std::vector<std::shared_ptr<FolderStatuses>> folders_;  // oldest first
  size_t entriesHeld_ = 0;
  int idleHelpers_ = 0;
  int busyHelpers_ = 0;
  bool stopping_ = false;
  bool waitForHelpers_ = false;
  std::vector<std::thread> helpers_;
};

// How many helpers a walk of a drive gets: none on a spinning disk, where parallel reads
// seek, else a few, by the number of cores.
int readAheadHelpersFor(quint64 device);

}  // namespace tessaly
