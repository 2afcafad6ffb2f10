// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <ctime>
#include <thread>

#include "platform/directory_reader.h"

namespace tessaly::platform {
namespace {

// The time zone for one test; the one before comes back after it.
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* zone) : saved_(qgetenv("TZ")), hadZone_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneForTest() {
    if (hadZone_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray saved_;
  bool hadZone_;
};

qint64 wallByTheLibrary(qint64 seconds) {
  const time_t t = time_t(seconds);
  struct tm local;
  localtime_r(&t, &local);
  return seconds + local.tm_gmtoff;
}

// Every ten minutes of a year and every second around each change of offset, in zones with
// summer time, a half-hour offset and a half-hour summer shift; each look twice, so the
// cached answer is checked as well as the first.
TEST(LocalWallSeconds, AgreesWithTheSystemAcrossEveryChangeOfOffset) {
  constexpr qint64 kYear2026 = 1767225600;  // 2026-01-01 00:00 UTC
  constexpr qint64 kStep = 600;
  constexpr qint64 kYear = 365 * 86400;
  for (const char* zone : {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "UTC"}) {
    const ZoneForTest inZone(zone);
    int mismatches = 0;
    int changes = 0;
    // The cache belongs to the thread: a thread of its own starts it empty in this zone.
    std::thread([&] {
      const auto check = [&](qint64 t) {
        for (int look = 0; look < 2; ++look) mismatches += localWallSeconds(t) != wallByTheLibrary(t) ? 1 : 0;
      };
      for (qint64 t = kYear2026; t < kYear2026 + kYear; t += kStep) {
        check(t);
        if (wallByTheLibrary(t + kStep) - (t + kStep) == wallByTheLibrary(t) - t) continue;
        ++changes;
        for (qint64 around = t; around <= t + kStep; ++around) check(around);
      }
    }).join();
    EXPECT_EQ(mismatches, 0) << zone;
    EXPECT_EQ(changes, QByteArray(zone) == "UTC" ? 0 : 2) << zone;
  }
}

}  // namespace
}  // namespace tessaly::platform
