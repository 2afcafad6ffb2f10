// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_walk.h"

#include <algorithm>

namespace tessaly {
namespace {

using platform::EntryStatus;

// The other half is left to the folders whose files wait for their archive to be saved.
int runDescriptorBudget() { return std::max(4, platform::folderDescriptorBudget() / 2); }

}  // namespace

FolderWalk::FolderWalk(FolderWalkVisitor& visitor, std::function<void()> pump, std::function<bool()> stop)
    : visitor_(visitor), pump_(std::move(pump)), stop_(std::move(stop)), stack_(runDescriptorBudget()) {}

void FolderWalk::run(const SharedFolder& top, const QString& topPath) {
  EntryStatus topStatus;
  top->status(&topStatus);
  stack_.start(top, topStatus, topPath).readListing();
  int depth = 0;
  while (depth >= 0 && !stop_()) {
    FolderStack::Level& level = stack_[depth];
    if (!level.listingLeft()) {
      leave(depth--);
      continue;
    }
    const char* name = (*level.next).name;
    ++level.next;
    pump_();
    if (!ensureOpen(depth)) {
      level.next = level.listing.end();
      continue;
    }
    EntryStatus status;
    if (!level.folder->entryStatus(name, &status)) continue;  // gone since the listing
    if (status.kind == EntryStatus::Folder) {
      if (enterSubFolder(depth, name, status)) ++depth;
    } else {
      visitor_.entryReached({level.folder, name, stack_.entryPath(depth, name), status});
    }
  }
}

bool FolderWalk::enterSubFolder(int depth, const char* name, const EntryStatus& status) {
  if (platform::isOtherMount(status, stack_[0].status)) {
    visitor_.otherMountReached(stack_.entryPath(depth, name));
    return false;
  }
  QString reason;
  FolderStack::Level* sub = stack_.enter(depth, name, status, &reason);
  if (!sub) {
    visitor_.folderNotOpened(stack_.entryPath(depth, name), reason);
    return false;
  }
  sub->readListing();
  return true;
}

void FolderWalk::leave(int depth) {
  stack_.leave(depth);
  const FolderStack::Level& level = stack_[depth];
  // A folder that another took the place of is not the one whose contents were reached.
  if (depth == 0 || level.lost || !ensureOpen(depth - 1)) return;
  visitor_.folderDone({stack_[depth - 1].folder, level.name.constData(), stack_.pathOf(depth), level.status});
}

// A level opened again must be the very folder walked before, or the level is left as it is.
bool FolderWalk::ensureOpen(int depth) {
  if (stack_.ensureOpen(depth)) return true;
  visitor_.folderNotOpened(stack_.pathOf(depth), changedFolderReason());
  return false;
}

}  // namespace tessaly
