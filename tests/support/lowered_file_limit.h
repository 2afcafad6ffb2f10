// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

#include <algorithm>

namespace tessaly::testkit {

// Sets the soft open-file limit for one test (at most the hard limit) and puts it back.
class LoweredFileLimit {
 public:
  explicit LoweredFileLimit(rlim_t soft) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = std::min(soft, saved_.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~LoweredFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  LoweredFileLimit(const LoweredFileLimit&) = delete;
  LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace tessaly::testkit
