// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <vector>

namespace tessaly {

// Tells a file reached a second time: through a root that lies inside another root, or by a
// second hard link. One device and inode is one file on the disk.
class SeenFiles {
 public:
  // True the first time the device and inode are offered.
  bool firstVisit(quint64 device, quint64 inode);
  // Forgets every file and gives back the memory.
  void clear();

 private:
  // The inodes met on one device: open addressing with linear probing, 0 a free slot. Eight
  // bytes a file, as a walk offers a million files, each once or twice, from a few devices.
  struct DeviceInodes {
    quint64 device = 0;
    std::vector<quint64> slots;
    size_t used = 0;

    bool insert(quint64 inode);
    void grow();
  };
  DeviceInodes& inodesOf(quint64 device);

  std::vector<DeviceInodes> devices_;
  size_t lastDevice_ = 0;  // files come folder by folder, mostly from one device
};

struct WalkEntry;

// The space each file of a run takes on the disk, as du counts it: its blocks, once per file on
// the disk. A file with several names (hard links) counts at the first name the run reaches and
// its other names take nothing.
class DiskBytesOnce {
 public:
  qint64 diskBytes(quint64 device, quint64 inode, quint32 linkCount, qint64 allocatedBytes);
  qint64 diskBytes(const WalkEntry& entry);

 private:
  SeenFiles linked_;  // only files with more than one name are remembered
};

}  // namespace tessaly
