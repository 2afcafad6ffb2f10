// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/seen_files.h"

#include "core/walk/directory_walk.h"

namespace tessaly {
namespace {

// A power of two, as is every doubling of it, so slots.size() - 1 masks a hash to a slot.
constexpr size_t kFirstSlots = 1024;

// The odd 64-bit multiplier and the xor of the high bits into the low bits spread consecutive
// inodes over the low bits the mask keeps.
size_t slotOf(quint64 inode, size_t mask) {
  const quint64 h = inode * 0x9E3779B97F4A7C15ull;
  return size_t(h ^ (h >> 29)) & mask;
}

}  // namespace

void SeenFiles::clear() {
  // Assigning a new vector frees the storage, which clear() alone would keep.
  devices_ = std::vector<DeviceInodes>();
  lastDevice_ = 0;
}

bool SeenFiles::firstVisit(quint64 device, quint64 inode) {
  // Entries without an inode (a walk fed by hand) are never taken for one another.
  if (inode == 0) return true;
  return inodesOf(device).insert(inode);
}

SeenFiles::DeviceInodes& SeenFiles::inodesOf(quint64 device) {
  if (lastDevice_ < devices_.size() && devices_[lastDevice_].device == device) return devices_[lastDevice_];
  // On a miss lastDevice_ ends at size(), which push_back makes the new device's index.
  for (lastDevice_ = 0; lastDevice_ < devices_.size(); ++lastDevice_) {
    if (devices_[lastDevice_].device == device) return devices_[lastDevice_];
  }
  devices_.push_back(DeviceInodes{device, {}, 0});
  return devices_.back();
}

bool SeenFiles::DeviceInodes::insert(quint64 inode) {
  // Linear probing stays short up to three quarters full: the probes share cache lines.
  if ((used + 1) * 4 > slots.size() * 3) grow();
  const size_t mask = slots.size() - 1;
  // The load limit keeps a free slot, so the probe always ends.
  for (size_t i = slotOf(inode, mask);; i = (i + 1) & mask) {
    if (slots[i] == 0) {
      slots[i] = inode;
      ++used;
      return true;
    }
    if (slots[i] == inode) return false;
  }
}

void SeenFiles::DeviceInodes::grow() {
  std::vector<quint64> old = std::move(slots);
  slots.assign(old.empty() ? kFirstSlots : old.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (quint64 inode : old) {
    // Free slots hold 0 and are not carried over.
    if (inode == 0) continue;
    size_t i = slotOf(inode, mask);
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = inode;
  }
}

qint64 DiskBytesOnce::diskBytes(quint64 device, quint64 inode, quint32 linkCount, qint64 allocatedBytes) {
  // Single-name files are always counted and never remembered; a linked file counts only on the
  // first visit to its device and inode.
  if (linkCount > 1 && !linked_.firstVisit(device, inode)) return 0;
  return allocatedBytes;
}

qint64 DiskBytesOnce::diskBytes(const WalkEntry& entry) {
  return diskBytes(entry.device, entry.inode, entry.linkCount, entry.allocatedBytes);
}

}  // namespace tessaly
