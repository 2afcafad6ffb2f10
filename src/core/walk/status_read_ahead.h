// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/walk/entry_facts.h"
#include "core/walk/folder_stack.h"
#include "core/walk/spin_lock.h"
#include "platform/directory_reader.h"

namespace tessaly {

class StatusReadAhead;

// The statuses of one folder's entries, looked at by the read-ahead's helpers ahead of the
// walk, with the listing they were looked up in. Each entry goes to whoever reaches it first;
// the walk never sleeps on a helper.
class FolderStatuses {
 public:
  // The status of the entry at this place in the listing (the "." and ".." left out), named
  // name: the helpers' look when one is done, else a look through folder. With the helpers'
  // look come its stamps (else null) and, when they read the entry's folder ahead, that
  // folder's statuses (else null; pass null when not asked).
  bool entryStatus(size_t place, const char* name, const platform::OpenFolder& folder, platform::EntryStatus* status,
                   const EntryStamps** stamps, std::shared_ptr<FolderStatuses>* subFolder);

  // The listing the helpers read when they read the folder ahead.
  const platform::FolderListing& listing() const { return listing_; }
  // The places of the folders from the top down to this one: the order in which the walk
  // needs them.
  const std::vector<quint32>& order() const { return order_; }

 private:
  friend class StatusReadAhead;
  enum State : int { Open, Walked, Taken, Abandoned, Looked, Failed };
  struct Slot {
    std::atomic<int> state{Open};
    platform::EntryStatus status;
    EntryStamps stamps;  // packing them is a good part of a look's work
    std::shared_ptr<FolderStatuses> subFolder;
  };

  std::atomic<size_t> nextToTake_{0};  // in takeOrder_, by the helpers; the walk takes entries in its own order
  // Guarded by the read-ahead's lock.
  SharedFolder folder_;      // while helpers have entries left to take, or the walk has yet to enter it
  bool awaitsWalk_ = false;  // read ahead, and the walk has not entered it yet

  std::vector<quint32> order_;
  // The folder's own copy of the listing, so a helper may finish a look after the walk left.
  platform::FolderListing listing_;
  std::vector<const char*> names_;  // null for an entry the walk will not look at
  std::vector<quint32> takeOrder_;  // the places of the entries the helpers look at, in their order
  size_t subFolderEntries_ = 0;     // the first of takeOrder_: those that may be sub-folders
  std::unique_ptr<Slot[]> slots_;
  size_t slotCount_ = 0;  // the first entries only, when the listing is very long
};

// The helpers of a walk: some on call from the start, and reserves.
struct ReadAheadHelpers {
  int onCall = 0;
  int reserves = 0;
};

// Helper threads that look at the entries of the folders a walk lists, and read ahead the
// sub-folders the walk will enter, in the order the walk needs them: a folder's sub-folders
// before its own later entries, earlier sub-folders before later ones. Holds a bounded number
// of entries and folder descriptors at once.
class StatusReadAhead {
 public:
  struct Rules {
    // Whether either pass of the walk over a folder's listing looks at the entry.
    std::function<bool(const platform::FolderListing::Entry&)> looksAt;
    // Whether the walk enters the sub-folder so named and looked at.
    std::function<bool(const char* name, const platform::EntryStatus&)> enters;
  };
  // No helpers: every look stays on the walk's thread. Those on call look from the start; the
  // reserves join once a look waits on the disk, where more reads in flight pay, while on cached
  // folders they would only take turns on the cores with the walk.
  StatusReadAhead(ReadAheadHelpers helpers, Rules rules);
  ~StatusReadAhead();
  StatusReadAhead(const StatusReadAhead&) = delete;
  StatusReadAhead& operator=(const StatusReadAhead&) = delete;

  // Hands a folder the walk has listed itself to the helpers; null without helpers.
  std::shared_ptr<FolderStatuses> lookAhead(SharedFolder folder, const platform::FolderListing& listing,
                                            std::vector<quint32> order);
  // The walk enters a folder read ahead: the descriptor the helpers opened.
  SharedFolder enter(const std::shared_ptr<FolderStatuses>& readAhead);
  // The walk is done with the folder, or will not enter it: no helper begins another look at
  // it or at what was read ahead below it.
  void giveBack(const std::shared_ptr<FolderStatuses>& statuses);

  // Lets a test hold the walk, as it enters each folder, until the helpers have looked at
  // every entry of it they will look at, so the walk takes those statuses from them.
  void waitForHelpersInTests(bool wait) { waitForHelpers_ = wait; }
  // Lets a test have every helper take part from the start.
  void callReservesInTests() { callReserves(); }
  void waitForHelpersIfAsked(const std::shared_ptr<FolderStatuses>& statuses);

 private:
  // A helper's stay with one folder.
  struct Turn {
    std::shared_ptr<FolderStatuses> statuses;
    SharedFolder folder;
    unsigned published = 0;      // the folders taken in so far, when the helper came
    bool forSubFolders = false;  // came to read the folder's sub-folders ahead
  };
  std::shared_ptr<FolderStatuses> listed(platform::FolderListing listing, std::vector<quint32> order);
  void hold(const std::shared_ptr<FolderStatuses>& statuses, SharedFolder folder);
  std::shared_ptr<FolderStatuses> readAhead(const platform::OpenFolder& parent, const char* name,
                                            const platform::EntryStatus& looked, std::vector<quint32> order);
  size_t mostFoldersOpen() const;
  bool roomFor(size_t entries) const;
  size_t entriesLeft() const;
  void helperLoop(bool reserve);
  void callReserves();
  bool pickFolder(Turn* turn);
  void lookAtFolder(const Turn& turn);
  void lookAt(FolderStatuses& statuses, const platform::OpenFolder& folder, size_t from, size_t to);
  void stopHelping(FolderStatuses& statuses);
  void closeWhenDone(FolderStatuses& statuses);
  void forget(const FolderStatuses& statuses);

  const Rules rules_;
  const size_t mostFoldersOpenCached_;
  const size_t mostFoldersOpenOnDisk_;
  SpinLock lock_;
  std::condition_variable_any workArrived_;
  std::condition_variable_any batchDone_;  // for tests that wait for the helpers
  std::condition_variable_any reservesCalled_;
  std::atomic<bool> waitingOnDisk_{false};
  std::vector<std::shared_ptr<FolderStatuses>> folders_;
  std::atomic<unsigned> published_{0};
  size_t entriesHeld_ = 0;
  size_t foldersOpen_ = 0;
  int idleHelpers_ = 0;
  int busyHelpers_ = 0;
  bool stopping_ = false;
  bool waitForHelpers_ = false;
  std::vector<std::thread> helpers_;
};

// The helpers a walk of a drive gets: none on a spinning disk, where parallel reads seek, nor
// on a single core, where they would only take turns with the walk; else one fewer on call than
// the cores (up to a few), and reserves up to many reads in flight.
ReadAheadHelpers readAheadHelpersFor(quint64 device);

}  // namespace tessaly
