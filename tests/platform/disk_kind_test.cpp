// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/disk_kind.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include <QFile>

#include "support/temp_tree.h"

namespace tessaly::platform {
namespace {

using testkit::TempTree;

// A sysfs of one disk, as the kernel lays it out: /sys/dev/block/MAJOR:MINOR links to the
// device's folder, a partition's folder sits in its disk's, and the disk's driver is a link.
struct FakeDisk {
  const char* name;
  const char* rotational;  // null: the disk tells nothing
  const char* driver;
  bool partition;
  bool spinning;
};

TEST(DiskKind, OnlyARealDiskThatSaysItSpinsCountsAsSpinning) {
  const FakeDisk disks[] = {
      {"a solid-state disk", "0", "sd", false, false},
      {"a spinning disk", "1", "sd", false, true},
      {"a partition of a spinning disk", "1", "sd", true, true},
      {"a partition of a solid-state disk", "0", "nvme", true, false},
      {"a virtual machine's disk", "1", "virtio_blk", false, false},
      {"a Xen guest's disk", "1", "xen_blkfront", true, false},
      {"a disk that tells nothing", nullptr, "sd", false, false},
  };
  for (const FakeDisk& disk : disks) {
    TempTree sysfs;
    const QString diskFolder = sysfs.folder(QStringLiteral("devices/pci0/block/sda"));
    const QString driver = sysfs.folder(QStringLiteral("bus/drivers/") + QString::fromLatin1(disk.driver));
    sysfs.folder(QStringLiteral("devices/pci0/block/sda/device"));
    sysfs.folder(QStringLiteral("dev/block"));
    if (disk.rotational) sysfs.file(QStringLiteral("devices/pci0/block/sda/queue/rotational"), disk.rotational);
    ASSERT_TRUE(QFile::link(driver, diskFolder + QStringLiteral("/device/driver")));
    const QString device = disk.partition ? sysfs.folder(QStringLiteral("devices/pci0/block/sda/sda1")) : diskFolder;
    ASSERT_TRUE(QFile::link(device, sysfs.path(QStringLiteral("dev/block/8:1"))));
    EXPECT_EQ(onSpinningDisk(makedev(8, 1), sysfs.root()), disk.spinning) << disk.name;
  }
}

TEST(DiskKind, ADeviceTheKernelCannotPlaceCountsAsNotSpinning) {
  TempTree sysfs;
  sysfs.folder(QStringLiteral("dev/block"));
  EXPECT_FALSE(onSpinningDisk(makedev(0, 42), sysfs.root()));
}

}  // namespace
}  // namespace tessaly::platform
