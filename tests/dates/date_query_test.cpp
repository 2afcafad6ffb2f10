// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dates/date_query.h"

#include <gtest/gtest.h>

#include "core/common/date_texts.h"
#include "support/scoped_date_format.h"

namespace tessaly {
namespace {

// Dates read and written as M/d/yyyy, whatever the host's locale.
class ShortDates : public ::testing::Test {
 protected:
  // Checks DateQuery, which chooses one of a file's three packed DOS date stamps and tests it
  // against a start and end day. It also checks the typed-date reader and the print title. Stamps
  // are built with packDosStamp from a date and hour, and kUnpackable packs month 13 so the 1980
  // fallback can be checked. The ShortDates fixture holds the short date format at M/d/yyyy
  // through this ScopedDateFormat member for the lifetime of each of its tests.
  testkit::ScopedDateFormat format{QStringLiteral("M/d/yyyy")};
};

// The hour defaults to noon; boundary cases pass 0 or 23 to test the edges of a day.
DosStamp stampOn(int year, int month, int day, int hour = 12) {
  return packDosStamp(QDateTime(QDate(year, month, day), QTime(hour, 0)));
}

// Month 13 does not unpack: such a date shows, and compares, as 1 January 1980.
constexpr DosStamp kUnpackable = (DosStamp(10) << 25) | (13u << 21) | (1u << 16);
// Every range case uses 1 March to 31 March 2024 as its start and end.
const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);

struct RangeCase {
  const char* what;
  DateRange range;
  DosStamp stamp;
  bool inRange;
};

TEST(DateQueryTest, EachRangeTakesItsBoundaryDaysAndLeavesTheDaysBeyond) {
  // OnOrBefore and OnOrAfter compare with the start day only. So 2 March is out for OnOrBefore
  // though within the end, and 2030 is in for OnOrAfter. Times late on 31 March still count for
  // InBetween.
  const RangeCase cases[] = {
      {"in between: the first day", DateRange::InBetween, stampOn(2024, 3, 1, 0), true},
      {"in between: the last day, late in the evening", DateRange::InBetween,
       packDosStamp(QDateTime(kMarch31, QTime(23, 59, 58))), true},
      {"in between: the day before", DateRange::InBetween, stampOn(2024, 2, 29), false},
      {"in between: the day after", DateRange::InBetween, stampOn(2024, 4, 1, 0), false},
      {"on or before: the start day", DateRange::OnOrBefore, stampOn(2024, 3, 1, 23), true},
      {"on or before: long before", DateRange::OnOrBefore, stampOn(1999, 7, 4), true},
      {"on or before: the day after the start, though within the end", DateRange::OnOrBefore, stampOn(2024, 3, 2, 0),
       false},
      {"on or after: the start day", DateRange::OnOrAfter, stampOn(2024, 3, 1, 0), true},
      {"on or after: past the end, which it does not read", DateRange::OnOrAfter, stampOn(2030, 1, 1), true},
      {"on or after: the day before", DateRange::OnOrAfter, stampOn(2024, 2, 29, 23), false},
      {"a stamp that does not unpack is 1 January 1980: before", DateRange::OnOrBefore, kUnpackable, true},
      {"a stamp that does not unpack is 1 January 1980: not after", DateRange::OnOrAfter, kUnpackable, false},
  };
  for (const RangeCase& c : cases) {
    // inRange is handed the stamp directly, so the kind does not affect these cases.
    const DateQuery query{DateKind::Accessed, c.range, kMarch1, kMarch31};
    EXPECT_EQ(query.inRange(c.stamp), c.inRange) << c.what;
  }
}

TEST(DateQueryTest, AFileWithoutTheChosenDateCountsAsOldForOnOrBeforeOnly) {
  const DosStamp inMarch = stampOn(2024, 3, 5);
  for (const DateKind kind : {DateKind::Accessed, DateKind::Created, DateKind::Modified}) {
    // The other two dates lie in every range; only the chosen one is missing.
    const DosStamp access = kind == DateKind::Accessed ? 0 : inMarch;
    const DosStamp creation = kind == DateKind::Created ? 0 : inMarch;
    const DosStamp write = kind == DateKind::Modified ? 0 : inMarch;
    for (const DateRange range : {DateRange::OnOrBefore, DateRange::InBetween, DateRange::OnOrAfter}) {
      const DateQuery query{kind, range, kMarch1, kMarch31};
      // For every kind a missing date lies within OnOrBefore but not within InBetween or
      // OnOrAfter.
      EXPECT_EQ(query.inRange(query.chosenStamp(access, creation, write)), range == DateRange::OnOrBefore)
          << dateKindTitle(kind).toStdString() << ", range " << int(range);
    }
  }
}

TEST(DateQueryTest, TheKindChoosesItsOwnStamp) {
  const DosStamp access = stampOn(2020, 1, 1), creation = stampOn(2021, 1, 1), write = stampOn(2022, 1, 1);
  const auto chosen = [&](DateKind kind) {
    DateQuery query;
    query.kind = kind;
    // Only kind is set on a default query, and it alone picks the stamp.
    return query.chosenStamp(access, creation, write);
  };
  EXPECT_EQ(chosen(DateKind::Accessed), access);
  EXPECT_EQ(chosen(DateKind::Created), creation);
  EXPECT_EQ(chosen(DateKind::Modified), write);
}

TEST_F(ShortDates, ThePrintTitleNamesTheKindAndTheRangeAsTheBoxesShowThem) {
  const QDate start(1999, 1, 1), end(1999, 3, 31);
  // The dates follow M/d/yyyy, and OnOrBefore and OnOrAfter name only the start date.
  EXPECT_EQ(dateQueryTitle({DateKind::Accessed, DateRange::InBetween, start, end}),
            QStringLiteral("Files Last accessed between 1/1/1999 and 3/31/1999"));
  EXPECT_EQ(dateQueryTitle({DateKind::Created, DateRange::OnOrBefore, start, end}),
            QStringLiteral("Files Created before 1/1/1999"));
  EXPECT_EQ(dateQueryTitle({DateKind::Modified, DateRange::OnOrAfter, start, end}),
            QStringLiteral("Files Modified after 1/1/1999"));
}

TEST_F(ShortDates, ATypedDateReadsTwoDigitYearsAsTheYears1950To2049) {
  // Two-digit years map to 1950 through 2049: 99 is 1999, 50 is 1950, 49 is 2049 and 00 is 2000.
  // Four-digit years stay as typed and surrounding spaces are allowed. Impossible dates,
  // three-digit years and non-dates give an invalid QDate.
  const struct {
    const char* typed;
    QDate date;
  } cases[] = {
      {"3/31/1999", QDate(1999, 3, 31)},
      {"3/31/99", QDate(1999, 3, 31)},
      {"1/2/50", QDate(1950, 1, 2)},
      {"1/2/49", QDate(2049, 1, 2)},
      {"1/2/00", QDate(2000, 1, 2)},
      {" 2/29/2024 ", QDate(2024, 2, 29)},
      {"1/2/1949", QDate(1949, 1, 2)},
      {"2/29/2023", QDate()},
      {"13/1/2000", QDate()},
      {"", QDate()},
      {"yesterday", QDate()},
      {"1/2/123", QDate()},
  };
  for (const auto& c : cases) EXPECT_EQ(readTypedDate(QString::fromUtf8(c.typed)), c.date) << c.typed;
}

TEST_F(ShortDates, ATwoDigitYearReadsInAnyOrderOfTheFields) {
  // With day first and dots, a two-digit year in the yyyy position still maps to 2049. With a yy
  // format, "05" reads as 2005.
  setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
  EXPECT_EQ(readTypedDate(QStringLiteral("01.02.49")), QDate(2049, 2, 1));
  EXPECT_EQ(readTypedDate(QStringLiteral("01.02.1949")), QDate(1949, 2, 1));
  setShortDateFormat(QStringLiteral("d/M/yy"));
  EXPECT_EQ(readTypedDate(QStringLiteral("1/2/05")), QDate(2005, 2, 1));
}

}  // namespace
}  // namespace tessaly
