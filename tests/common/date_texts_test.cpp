// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/date_texts.h"

#include <gtest/gtest.h>

#include "core/common/dos_time.h"
#include "core/common/long_time_texts.h"
#include "core/common/text_routines.h"

using namespace tessaly;

// A "yy" year widens to "yyyy" and "MMM" becomes "MM", so "dd-MMM-yy" gives "dd-MM-yyyy". "MMMM"
// shortens to "MMM". Formats that are already wide, or that hold only a time, are returned
// unchanged.
TEST(Fix2000, WidensTheYearAndMakesTheMonthNumeric) {
  const std::pair<const char*, const char*> cases[] = {{"M/d/yy", "M/d/yyyy"},       {"dd-MMM-yy", "dd-MM-yyyy"},
                                                       {"dd.MM.yyyy", "dd.MM.yyyy"}, {"d/MMM/yyyy", "d/MM/yyyy"},
                                                       {"dd MMMM", "dd MMM"},        {"HH:mm", "HH:mm"}};
  for (const auto& [format, expected] : cases)
    EXPECT_EQ(fix2000(QString::fromLatin1(format)), QString::fromLatin1(expected)) << format;
}

struct RelativeCase {
  QDate reference;
  QDate date;
  const char* expected;
};

// Weeks run Sunday to Saturday in these cases. From Wednesday 15 May, Sunday the 12th is "This
// week" and Saturday the 11th "Last week"; from Friday the 17th, Monday the 20th is "Next week".
// Longer spans are given in weeks, months or years, and future dates carry no "ago".
TEST(RelativeDateBetween, NamesDaysWeeksMonthsAndYears) {
  const QDate wednesday(2024, 5, 15);  // a Wednesday
  const QDate friday(2024, 5, 17);
  const RelativeCase cases[] = {
      {wednesday, wednesday, "Today"},
      {wednesday, wednesday.addDays(-1), "Yesterday"},
      {wednesday, wednesday.addDays(1), "Tomorrow"},
      {wednesday, QDate(2024, 5, 12), "This week"},  // the Sunday before
      {wednesday, QDate(2024, 5, 11), "Last week"},  // the Saturday before
      {wednesday, wednesday.addDays(-20), "3 wks ago"},
      {QDate(2024, 5, 28), QDate(2024, 5, 8), "3 wks ago"},  // 20 days, same month
      {wednesday, QDate(2019, 5, 3), "5 yrs ago"},
      {wednesday, QDate(2024, 2, 10), "3 mons ago"},
      {wednesday, QDate(2023, 10, 1), "7 mons ago"},
      {wednesday, QDate(2021, 3, 1), "3 yrs 2 mons ago"},
      {wednesday, QDate(2021, 4, 1), "3 yrs 1 mon ago"},
      {friday, QDate(2024, 5, 20), "Next week"},  // the next Monday
      {wednesday, QDate(2024, 5, 18), "This week"},
      {wednesday, QDate(2024, 9, 20), "4 mons"},
      {wednesday, QDate(2027, 6, 20), "3 yrs 1 mon"},
  };
  for (const RelativeCase& c : cases) {
    EXPECT_EQ(relativeDateBetween(QDateTime(c.reference, QTime(12, 0)), QDateTime(c.date, QTime(9, 0))),
              QString::fromLatin1(c.expected))
        << c.date.toString(Qt::ISODate).toStdString();
  }
  // An invalid date gives an empty text.
  EXPECT_EQ(relativeDateBetween(QDateTime(wednesday, QTime(12, 0)), QDateTime()), QString());
}

// DOS stamps cover 1980 through 2107: dates before or after that range pack to 0, and 0 gives
// empty date and time texts. The 20 seconds are even, which the two-second steps of a DOS stamp
// keep exactly, so the round trip is exact.
TEST(DosStamps, PackAndUnpackLocalTimes) {
  const QDateTime when(QDate(2001, 9, 6), QTime(5, 33, 20));
  const DosStamp stamp = packDosStamp(when);
  EXPECT_EQ(unpackDosStamp(stamp), when);
  EXPECT_EQ(packDosStamp(QDateTime(QDate(1979, 12, 31), QTime(23, 0))), 0u);
  EXPECT_EQ(packDosStamp(QDateTime(QDate(2108, 1, 1), QTime(0, 0))), 0u);
  EXPECT_EQ(stampDateText(0), QString());
  EXPECT_EQ(stampTimeText(0), QString());
  // Month 13 does not exist: the date text falls back to 1 January 1980.
  EXPECT_EQ(stampDateText((DosStamp(20) << 25) | (DosStamp(13) << 21) | (DosStamp(1) << 16)),
            shortDateText(QDate(1980, 1, 1)));
}

// Packing epoch seconds directly must give the same stamp as the calendar route. The instants
// cover both ends of the range and the times just outside it, 29 February 2000, and the turn from
// February to March 2100, which is not a leap year.
TEST(DosStamps, WallSecondsPackAsTheirCalendarDateAndTimeDo) {
  const QDateTime instants[] = {
      QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59), Qt::UTC),
      QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC),
      QDateTime(QDate(2000, 2, 29), QTime(12, 1, 3), Qt::UTC),
      QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1), Qt::UTC),
      QDateTime(QDate(2026, 12, 13), QTime(9, 28, 23), Qt::UTC),
      QDateTime(QDate(2100, 2, 28), QTime(6, 0), Qt::UTC),
      QDateTime(QDate(2100, 3, 1), QTime(6, 0), Qt::UTC),
      QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58), Qt::UTC),
      QDateTime(QDate(2108, 1, 1), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC),
  };
  for (const QDateTime& instant : instants) {
    EXPECT_EQ(packWallSeconds(instant.toSecsSinceEpoch()), packDosStamp(instant)) << instant.toString().toStdString();
  }
  // Every day of a leap year and the next, at an odd second, and again at other times of the
  // same day, as the files of a folder come.
  for (qint64 day = 0; day < 731; ++day) {
    // 731 days are 2028, a leap year of 366 days, plus 2029's 365. Each day is also checked at
    // midnight (17:42:37 taken back) and at 23:59:59 (6:17:22 added).
    const QDateTime instant = QDateTime(QDate(2028, 1, 1), QTime(17, 42, 37), Qt::UTC).addDays(day);
    for (const QDateTime& sameDay :
         {instant, instant.addSecs(-17 * 3600 - 42 * 60 - 37), instant.addSecs(6 * 3600 + 17 * 60 + 22)})
      ASSERT_EQ(packWallSeconds(sameDay.toSecsSinceEpoch()), packDosStamp(sameDay)) << sameDay.toString().toStdString();
  }
}

// Every hour and minute, at the seconds where padding and carrying differ, in locales of
// 24-hour and 12-hour clocks, AM/PM before or after the time, other digits and other marks:
// the texts put together directly are the locale's own, in the digits 0-9.
TEST(LongTimeTexts, AreTheLocalesTextsInLatinDigits) {
  // The default locale before the loop, restored once every locale has been tried.
  const QLocale saved;
  const char* const names[] = {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "es_MX", "ar_EG", "fa_IR", "hi_IN",
                               "bn_BD", "ja_JP", "ko_KR", "zh_CN", "zh_TW", "th_TH", "he_IL", "ru_RU", "sv_SE"};
  int formedHere = 0;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    const LongTimeTexts texts;
    // Counts the locales whose texts LongTimeTexts forms itself; at least 6 of the 18 must.
    formedHere += texts.formsTextsItself() ? 1 : 0;
    for (int minute = 0; minute < 24 * 60; ++minute) {
      // Seconds 0, 1, 9, 10 and 59 cover the padding to two digits and the carry into the next
      // minute.
      for (int second : {0, 1, 9, 10, 59}) {
        const QTime time(minute / 60, minute % 60, second);
        // The expected text is the locale's own long-time format, with its digits turned into 0-9.
        ASSERT_EQ(texts.text(time), withLatinDigits(QLocale().toString(time, longTimeFormat())))
            << time.toString().toStdString();
      }
    }
    if (QLatin1String(name) == QLatin1String("C") || QLatin1String(name) == QLatin1String("en_US")) {
      EXPECT_TRUE(texts.formsTextsItself());
    }
  }
  QLocale::setDefault(saved);
  EXPECT_GT(formedHere, 5);
}

// The difference counts calendar days and ignores the hour: 23:00 yesterday is 1 day away,
// midnight tomorrow is also 1, and a stamp of 0 gives -1.
TEST(AgeInDays, IsTheAbsoluteDayDifference) {
  const QDate today(2024, 5, 15);
  EXPECT_EQ(ageInDaysOn(packDosStamp(QDateTime(today, QTime(1, 0))), today), 0);
  EXPECT_EQ(ageInDaysOn(packDosStamp(QDateTime(today.addDays(-1), QTime(23, 0))), today), 1);
  EXPECT_EQ(ageInDaysOn(packDosStamp(QDateTime(today.addDays(1), QTime(0, 0))), today), 1);
  EXPECT_EQ(ageInDaysOn(0, today), -1);
}

// Day 0 is 30 December 1899, so 1 January 2000 is day 36526.
TEST(DayNumber, CountsFromTheEndOf1899) {
  EXPECT_EQ(dayNumber(QDate(1899, 12, 30)), 0);
  EXPECT_EQ(dayNumber(QDate(2000, 1, 1)), 36526);
}
