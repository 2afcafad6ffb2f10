// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

#include "platform/directory_reader.h"

namespace tessaly::platform {
namespace {

// Sets the soft limit for one test and puts the process's own back after it.
class SoftLimit {
 public:
  explicit SoftLimit(rlim_t soft) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    struct rlimit lowered = saved_;
    lowered.rlim_cur = std::min(soft, saved_.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~SoftLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  static struct rlimit now() {
    struct rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit;
  }

 private:
  struct rlimit saved_;
};

TEST(DescriptorLimit, AStartAtADesktopsLimitIsRaisedToTheHardLimit) {
  const SoftLimit desktop(1024);
  raiseDescriptorLimit();
  const struct rlimit raised = SoftLimit::now();
  EXPECT_EQ(raised.rlim_cur, std::min<rlim_t>(raised.rlim_max, 1 << 20));
}

TEST(DescriptorLimit, TheBudgetsTogetherStayWithinTheSoftLimit) {
  for (const rlim_t soft : {rlim_t(100), rlim_t(1024), rlim_t(20000)}) {
    if (soft > SoftLimit::now().rlim_max) continue;
    const SoftLimit limit(soft);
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
  const SoftLimit desktop(1024);
  const int all = HeldDescriptors(size_t(1) << 30).count();
  ASSERT_GT(all, 100);
  const HeldDescriptors few(100);
  EXPECT_EQ(few.count(), 100);
  {
    const HeldDescriptors rest(size_t(1) << 30);
    EXPECT_EQ(rest.count(), all - 100);
    EXPECT_EQ(HeldDescriptors(10).count(), 0);
  }
  EXPECT_EQ(HeldDescriptors(size_t(1) << 30).count(), all - 100);
}

}  // namespace
}  // namespace tessaly::platform
