// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/harbor_places.h"

namespace tessaly {
namespace {

using platform::FolderHandle;
using platform::FolderIdentity;
using platform::FolderPlace;

constexpr quint8 kExactBits = (1u << HarborPlaces::kLists) - 1;
// Deeper than any path the system resolves: a guard, should mounts ever lead round in a circle.
constexpr int kDeepest = 4096;

}  // namespace

HarborPlaces::HarborPlaces(std::optional<FolderIdentity> stop) : stop_(stop) {}

void HarborPlaces::clear() {
  entries_.clear();
  reached_.clear();
}

void HarborPlaces::add(const QString& folder, quint8 bits) {
  FolderPlace place;
  if (platform::folderPlaceOf(folder, &place)) entries_[place.identity] |= bits;
  reached_.clear();
}

quint8 HarborPlaces::entryBits(const FolderIdentity& identity) const {
  const auto entry = entries_.find(identity);
  return entry == entries_.end() ? 0 : entry->second;
}

quint8 HarborPlaces::listsProtecting(const QString& folder) {
  FolderPlace place;
  if (entries_.empty() || !platform::folderPlaceOf(folder, &place) || isStop(place)) return 0;
  if (const auto known = reached_.find(place); known != reached_.end())
    return (entryBits(place.identity) & kExactBits) | known->second.lists;
  // The folders above are reached from a handle, whose own place counts from here on.
  const FolderHandle handle = FolderHandle::open(folder);
  FolderPlace held;
  if (!handle.isOpen() || !handle.place(&held)) return 0;
  return listsProtecting(handle, held);
}

quint8 HarborPlaces::listsProtecting(const platform::OpenFolder& folder) {
  platform::EntryStatus status;
  if (entries_.empty() || !folder.status(&status)) return 0;
  const FolderPlace place{{status.device, status.inode}, status.mountId};
  if (isStop(place)) return 0;
  if (const auto known = reached_.find(place); known != reached_.end())
    return (entryBits(place.identity) & kExactBits) | known->second.lists;
  return listsProtecting(FolderHandle::of(folder), place);
}

quint8 HarborPlaces::listsProtecting(const FolderHandle& folder, const FolderPlace& place) {
  if (isStop(place)) return 0;
  return (entryBits(place.identity) & kExactBits) | reachOf(folder, place, 0).lists;
}

bool HarborPlaces::liesBelowStop(const QString& folder) {
  FolderPlace place;
  if (!stop_ || !platform::folderPlaceOf(folder, &place) || isStop(place)) return false;
  if (const auto known = reached_.find(place); known != reached_.end()) return known->second.stopReached;
  const FolderHandle handle = FolderHandle::open(folder);
  FolderPlace held;
  return handle.isOpen() && handle.place(&held) && !isStop(held) && reachOf(handle, held, 0).stopReached;
}

HarborPlaces::Reach HarborPlaces::reachOf(const FolderHandle& folder, const FolderPlace& place, int depth) {
  if (const auto known = reached_.find(place); known != reached_.end()) return known->second;
  Reach reach;
  const auto climbTo = [&](const FolderHandle& up) {
    FolderPlace above;
    if (!up.isOpen() || !up.place(&above) || above == place) return false;
    const Reach from = reachOf(up, above, depth + 1);
    reach.lists |= from.lists;
    reach.stopReached = reach.stopReached || from.stopReached;
    return above.mountId != place.mountId || above.identity.device != place.identity.device;
  };
  if (isStop(place)) {
    reach.stopReached = true;
  } else {
    reach.lists = entryBits(place.identity) >> kLists;
    // At the top of a mount the file system's own folders above it count as well: a bind mount
    // of a folder inside a protected one is inside it too.
    if (depth < kDeepest && climbTo(folder.parent())) climbTo(folder.parentInFileSystem());
  }
  reached_.emplace(place, reach);
  return reach;
}

}  // namespace tessaly
