// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

#include "platform/directory_reader.h"
#include "support/lowered_file_limit.h"

namespace tessaly::platform {
namespace {

// Checks the open-file limit handling under a soft limit that testkit::LoweredFileLimit sets for
// each scope. raiseDescriptorLimit lifts the soft limit to the hard limit, capped at 1 << 20.
// folderDescriptorBudget and HeldDescriptors divide the soft limit so their sum stays below it.
// HeldDescriptors objects alive at the same time share one pool, and their share returns to it
// when they are destroyed.
struct rlimit limitNow() {
  struct rlimit limit;
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit;
}

TEST(DescriptorLimit, AStartAtADesktopsLimitIsRaisedToTheHardLimit) {
  const testkit::LoweredFileLimit desktop(1024);
  raiseDescriptorLimit();
  const struct rlimit raised = limitNow();
  EXPECT_EQ(raised.rlim_cur, std::min<rlim_t>(raised.rlim_max, 1 << 20));
}

TEST(DescriptorLimit, TheBudgetsTogetherStayWithinTheSoftLimit) {
  for (const rlim_t soft : {rlim_t(100), rlim_t(1024), rlim_t(20000)}) {
    // A soft limit above the hard limit cannot be set, so such values are skipped.
    if (soft > limitNow().rlim_max) continue;
    const testkit::LoweredFileLimit limit(soft);
    SCOPED_TRACE(soft);
    const int folders = folderDescriptorBudget();
    const HeldDescriptors held(size_t(1) << 30);
    EXPECT_GT(folders, 0);
    EXPECT_GT(held.count(), 0);
    EXPECT_LE(held.count(), kMostHeldDescriptors);
    EXPECT_LT(rlim_t(folders + held.count()), soft);
  }
}

TEST(DescriptorLimit, SearchesAtOnceShareTheHeldDescriptors) {
  const testkit::LoweredFileLimit desktop(1024);
  const int all = HeldDescriptors(size_t(1) << 30).count();
  ASSERT_GT(all, 100);
  const HeldDescriptors few(100);
  EXPECT_EQ(few.count(), 100);
  {
    const HeldDescriptors rest(size_t(1) << 30);
    EXPECT_EQ(rest.count(), all - 100);
    // With the pool used up by few and rest, a further request gets nothing.
    EXPECT_EQ(HeldDescriptors(10).count(), 0);
  }
  EXPECT_EQ(HeldDescriptors(size_t(1) << 30).count(), all - 100);
}

}  // namespace
}  // namespace tessaly::platform
