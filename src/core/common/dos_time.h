// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

namespace tessaly {

class LongTimeTexts;

// A local date and time packed in the 32-bit file-system form: year - 1980 in bits 25-31,
// month 21-24, day 16-20, hour 11-15, minute 5-10, seconds / 2 in 0-4. 0 means "no date".
using DosStamp = quint32;

// 0 for dates the form cannot hold (before 1980, after 2107) and for invalid input.
DosStamp packDosStamp(const QDateTime& localTime);
// Seconds since the epoch, converted to local time first.
DosStamp dosStampFromEpoch(qint64 secondsSinceEpoch);
// A wall clock's reading, split by arithmetic alone (proleptic Gregorian calendar).
struct CivilTime {
  qint64 year;
  int month, day, hour, minute, second;
};
// Seconds counted from 1970-01-01 00:00:00 on a wall clock.
CivilTime civilTime(qint64 wallSeconds);
// Local wall-clock seconds (the local offset already added to the epoch's seconds), packed by
// arithmetic alone: the walk packs a stamp for every entry it meets.
DosStamp packWallSeconds(qint64 wallSeconds);
// Invalid when a field is out of range.
QDateTime unpackDosStamp(DosStamp stamp);
// The stamp's date and time fields alone, invalid when out of range. Cheap: no time-zone
// lookup, so the per-file work of the searches and statistics uses these.
QDate stampDate(DosStamp stamp);
QTime stampTime(DosStamp stamp);
// Whether the stamp's date half, or its time half, names a real date or time of day.
bool stampDateIsValid(DosStamp stamp);
bool stampTimeIsValid(DosStamp stamp);
// Both fields are in range; a stamp that does not unpack shows 1 January 1980, 12:00:00.
bool stampUnpacks(DosStamp stamp);

// The stamp's date: the short date, 1 January 1980 when invalid, empty for 0.
QString stampDateText(DosStamp stamp);
// The stamp's time: the long time, "12:00:00" when invalid, empty for 0.
QString stampTimeText(DosStamp stamp);
// The same through the long time texts of one locale, for many stamps.
QString stampTimeText(DosStamp stamp, const LongTimeTexts& texts);

// Whole days between the stamp's date and today, -1 for 0 (absolute difference).
int ageInDaysOn(DosStamp stamp, const QDate& today);

}  // namespace tessaly
