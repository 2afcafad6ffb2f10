// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <thread>

namespace tessaly {

// Tells the processor a thread is spinning, so it spends less on the loop.
inline void relaxWhileSpinning() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// A lock for sections of a few dozen instructions that several threads enter thousands of
// times a second: a waiter spins, then yields, and is never put to sleep, as a mutex would
// put it, since sleeping and waking cost far more than such a section.
class SpinLock {
 public:
  void lock() {
    int spins = 0;
    while (held_.exchange(true, std::memory_order_acquire)) {
      while (held_.load(std::memory_order_relaxed)) {
        if (++spins < kSpinsBeforeYielding) {
          relaxWhileSpinning();
        } else {
          std::this_thread::yield();
        }
      }
    }
  }
  bool try_lock() { return !held_.load(std::memory_order_relaxed) && !held_.exchange(true, std::memory_order_acquire); }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  static constexpr int kSpinsBeforeYielding = 64;
  std::atomic<bool> held_{false};
};

}  // namespace tessaly
