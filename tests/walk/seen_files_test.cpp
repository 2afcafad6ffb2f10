// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/seen_files.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// Files of several devices offered in turn, as roots on several drives give them, enough to
// make each device's table grow several times; the same inode on another device is another file.
TEST(SeenFiles, EachDeviceAndInodeIsFirstOnceAcrossDevicesAndGrowth) {
  constexpr quint64 kDevices[] = {2049, 64768, 0};
  constexpr quint64 kFiles = 20000;
  SeenFiles seen;
  for (quint64 inode = 1; inode <= kFiles; ++inode) {
    for (quint64 device : kDevices) ASSERT_TRUE(seen.firstVisit(device, inode * 7919)) << device << " " << inode;
  }
  for (quint64 inode = kFiles; inode >= 1; --inode) {
    for (quint64 device : kDevices) ASSERT_FALSE(seen.firstVisit(device, inode * 7919)) << device << " " << inode;
  }
  EXPECT_TRUE(seen.firstVisit(kDevices[0], 7919 * (kFiles + 1)));
  EXPECT_TRUE(seen.firstVisit(7, 7919));  // a device not met before
  EXPECT_TRUE(seen.firstVisit(2049, quint64(-1)));
  EXPECT_FALSE(seen.firstVisit(2049, quint64(-1)));

  // Entries without an inode are never taken for one another.
  EXPECT_TRUE(seen.firstVisit(2049, 0));
  EXPECT_TRUE(seen.firstVisit(2049, 0));

  seen.clear();
  EXPECT_TRUE(seen.firstVisit(kDevices[1], 7919));
}

}  // namespace
}  // namespace tessaly
