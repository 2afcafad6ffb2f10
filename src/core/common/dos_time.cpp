// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/dos_time.h"

#include <array>
#include <limits>

#include "core/common/date_texts.h"
#include "core/common/long_time_texts.h"

namespace tessaly {

// Packs local dates and times into 32-bit stamps and unpacks them again. Packing takes one of two
// routes: packDosStamp goes through QDateTime, while packWallSeconds splits already-local seconds
// by arithmetic in civilTime and caches each day's date bits in a table per thread. Unpacking
// reads the bit fields back and checks them with QDate::isValid and QTime::isValid. The text and
// age helpers then show 1 January 1980 or 12:00:00 for a nonzero stamp that does not unpack.
// Seconds are stored halved, so an odd second packs as the even one below it.
DosStamp packDosStamp(const QDateTime& localTime) {
  if (!localTime.isValid()) return 0;
  const QDate d = localTime.date();
  const QTime t = localTime.time();
  if (d.year() < 1980 || d.year() > 2107) return 0;
  return (DosStamp(d.year() - 1980) << 25) | (DosStamp(d.month()) << 21) | (DosStamp(d.day()) << 16) |
         (DosStamp(t.hour()) << 11) | (DosStamp(t.minute()) << 5) | DosStamp(t.second() / 2);
}

DosStamp dosStampFromEpoch(qint64 secondsSinceEpoch) {
  return packDosStamp(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime());
}

CivilTime civilTime(qint64 wallSeconds) {
  constexpr qint64 kSecondsPerDay = 86400;
  // Floor division keeps negative seconds on the previous day: -1 gives day -1 and secondOfDay
  // 86399, which is 23:59:59 on 31 December 1969.
  const qint64 days = wallSeconds >= 0 ? wallSeconds / kSecondsPerDay : (wallSeconds + 1) / kSecondsPerDay - 1;
  const qint64 secondOfDay = wallSeconds - days * kSecondsPerDay;
  // The civil date of a day count (days from 1970-01-01), in eras of 400 years that begin on
  // 1 March, so the leap day ends a year.
  const qint64 shifted = days + 719468;
  // Floor-divides into eras of 146097 days. Tracing 0 seconds: shifted 719468 gives era 4,
  // dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthFromMarch 10, day 1 and month 1. The year
  // is then 369 + 1600 + 1, which is 1970.
  const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const qint64 dayOfEra = shifted - era * 146097;
  const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Months counted from March run 0 to 11: values 0 to 9 are March to December, and 10 and 11 are
  // January and February, which belong to the next calendar year.
  const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0),
          month,
          day,
          int(secondOfDay / 3600),
          int(secondOfDay / 60 % 60),
          int(secondOfDay % 60)};
}

DosStamp packWallSeconds(qint64 wallSeconds) {
  // A walk packs three times of each file (access, write, birth), mostly on a few days: the
  // date part of each day met is kept, in a small table a thread.
  constexpr qint64 kSecondsPerDay = 86400;
  // Days 4096 apart share a slot. The stored day tells them apart, so a collision only costs a
  // recomputation.
  constexpr size_t kDaysKept = 4096;  // eleven years, 64 KB a thread
  struct KeptDay {
    // No day computed below can equal this minimum, so an untouched slot never matches.
    qint64 day = std::numeric_limits<qint64>::min();
    // A valid date part always has a month of at least 1 in bits 21 to 24, so it is never 0, and 0
    // can mark a day out of range.
    DosStamp date = 0;  // 0: the day is out of the stamps' range
  };
  // thread_local gives each thread its own table, so walks on several threads share no state and
  // need no lock.
  thread_local std::array<KeptDay, kDaysKept> kept;
  const qint64 day = wallSeconds >= 0 ? wallSeconds / kSecondsPerDay : (wallSeconds + 1) / kSecondsPerDay - 1;
  KeptDay& slot = kept[size_t(day) % kDaysKept];
  if (slot.day != day) {
    const CivilTime civil = civilTime(day * kSecondsPerDay);
    const bool inRange = civil.year >= 1980 && civil.year <= 2107;
    slot.date =
        inRange ? (DosStamp(civil.year - 1980) << 25) | (DosStamp(civil.month) << 21) | (DosStamp(civil.day) << 16) : 0;
    slot.day = day;
  }
  // An out-of-range day returns 0 before any time bits are added, so such a stamp stays "no date".
  if (slot.date == 0) return 0;
  const int secondOfDay = int(wallSeconds - day * kSecondsPerDay);
  return slot.date | (DosStamp(secondOfDay / 3600) << 11) | (DosStamp(secondOfDay / 60 % 60) << 5) |
         DosStamp(secondOfDay % 60 / 2);
}

namespace {

struct DateParts {
  int year;
  int month;
  int day;
};
DateParts datePartsOf(DosStamp stamp) {
  // Seven year bits give the years 1980 to 2107. Fields such as month 0, month 13 to 15 or day 0
  // come out as stored and are rejected by the validity checks.
  return {int(stamp >> 25) + 1980, int((stamp >> 21) & 0xF), int((stamp >> 16) & 0x1F)};
}

struct TimeParts {
  int hour;
  int minute;
  int second;
};
TimeParts timePartsOf(DosStamp stamp) {
  // The stored seconds are doubled, giving 0 to 62, and QTime::isValid rejects 60 and 62.
  return {int((stamp >> 11) & 0x1F), int((stamp >> 5) & 0x3F), int(stamp & 0x1F) * 2};
}

}  // namespace

bool stampDateIsValid(DosStamp stamp) {
  const DateParts d = datePartsOf(stamp);
  return QDate::isValid(d.year, d.month, d.day);
}

bool stampTimeIsValid(DosStamp stamp) {
  const TimeParts t = timePartsOf(stamp);
  return QTime::isValid(t.hour, t.minute, t.second);
}

QDate stampDate(DosStamp stamp) {
  const DateParts d = datePartsOf(stamp);
  return QDate::isValid(d.year, d.month, d.day) ? QDate(d.year, d.month, d.day) : QDate();
}

QTime stampTime(DosStamp stamp) {
  const TimeParts t = timePartsOf(stamp);
  return QTime::isValid(t.hour, t.minute, t.second) ? QTime(t.hour, t.minute, t.second) : QTime();
}

QDateTime unpackDosStamp(DosStamp stamp) {
  const QDate date = stampDate(stamp);
  const QTime time = stampTime(stamp);
  // A stamp with either half out of range gives an invalid QDateTime rather than a partial one.
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time);
}

bool stampUnpacks(DosStamp stamp) { return stampDateIsValid(stamp) && stampTimeIsValid(stamp); }

QString stampDateText(DosStamp stamp) {
  // 0 means "no date" and shows empty, unlike other stamps that fail to unpack.
  if (stamp == 0) return {};
  return shortDateText(stampUnpacks(stamp) ? stampDate(stamp) : QDate(1980, 1, 1));
}

// Builds a LongTimeTexts on each call, which parses the locale's format again. The overload below
// lets a loop reuse one.
QString stampTimeText(DosStamp stamp) { return stampTimeText(stamp, LongTimeTexts()); }

QString stampTimeText(DosStamp stamp, const LongTimeTexts& texts) {
  if (stamp == 0) return {};
  return texts.text(stampUnpacks(stamp) ? stampTime(stamp) : QTime(12, 0, 0));
}

int ageInDaysOn(DosStamp stamp, const QDate& today) {
  // -1 marks "no date". Because the difference is absolute, a date after today also gives a
  // positive age.
  if (stamp == 0) return -1;
  const QDate date = stampUnpacks(stamp) ? stampDate(stamp) : QDate(1980, 1, 1);
  return int(qAbs(date.daysTo(today)));
}

}  // namespace tessaly
