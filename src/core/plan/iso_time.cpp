// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/iso_time.h"

#include "platform/directory_reader.h"

namespace tessaly {
namespace {

constexpr qint64 kNanosecondsPerSecond = 1'000'000'000;
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kMinutesPerHour = 60;
constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kJulianDayOfEpoch = 2440588;

void appendDigits(char*& out, qint64 value, int width) {
  for (int at = width - 1; at >= 0; --at, value /= 10) out[at] = char('0' + value % 10);
  out += width;
}

// At least four, as the year is written.
int digitCount(qint64 value) {
  int digits = 4;
  for (qint64 limit = 10000; value >= limit && digits < 18; limit *= 10) ++digits;
  return digits;
}

// Formed by hand: a listing writes three of these for every file, and the locale-free digits
// are all it needs.
QString isoText(qint64 wallSeconds, qint64 offsetSeconds, qint64 nanoseconds) {
  const CivilTime civil = civilTime(wallSeconds);
  char text[48];
  char* out = text;
  if (civil.year < 0) *out++ = '-';
  appendDigits(out, qAbs(civil.year), digitCount(qAbs(civil.year)));
  *out++ = '-';
  appendDigits(out, civil.month, 2);
  *out++ = '-';
  appendDigits(out, civil.day, 2);
  *out++ = 'T';
  appendDigits(out, civil.hour, 2);
  *out++ = ':';
  appendDigits(out, civil.minute, 2);
  *out++ = ':';
  appendDigits(out, civil.second, 2);
  if (nanoseconds != 0) {
    *out++ = '.';
    appendDigits(out, nanoseconds, 9);
  }
  const qint64 offsetMinutes = offsetSeconds / kSecondsPerMinute;
  *out++ = offsetMinutes < 0 ? '-' : '+';
  appendDigits(out, qAbs(offsetMinutes) / kMinutesPerHour, 2);
  *out++ = ':';
  appendDigits(out, qAbs(offsetMinutes) % kMinutesPerHour, 2);
  return QString::fromLatin1(text, out - text);
}

}  // namespace

QString isoLocalTime(qint64 nanosecondsSinceEpoch) {
  qint64 seconds = nanosecondsSinceEpoch / kNanosecondsPerSecond;
  qint64 fraction = nanosecondsSinceEpoch % kNanosecondsPerSecond;
  if (fraction < 0) {
    fraction += kNanosecondsPerSecond;
    --seconds;
  }
  const qint64 wall = platform::localWallSeconds(seconds);
  return isoText(wall, wall - seconds, fraction);
}

QString isoLocalTime(DosStamp stamp) {
  if (stamp == 0 || !stampUnpacks(stamp)) return QString();
  const qint64 wall = (stampDate(stamp).toJulianDay() - kJulianDayOfEpoch) * kSecondsPerDay +
                      stampTime(stamp).msecsSinceStartOfDay() / 1000;
  // The instant this wall time names: the offset found at the wall time read as UTC is off by at
  // most the difference between two offsets, which the second look mends.
  const qint64 guess = wall - (platform::localWallSeconds(wall) - wall);
  const qint64 offset = platform::localWallSeconds(guess) - guess;
  return isoText(wall, offset, 0);
}

}  // namespace tessaly
