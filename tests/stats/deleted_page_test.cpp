// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "core/common/date_texts.h"
#include "core/common/settings_store.h"
#include "core/stats/deleted_totals_view.h"
#include "core/stats/printed_pages.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Checks how running totals of deleted, archived, trashed and linked files become the texts of a
// statistics page, how start dates read, and how table rows split into printed pages. The fixture
// holds a TempXdg for each test, so the settings store starts with no totals. Totals are written
// through the record functions or straight to keys, read back by readRemovalTotals, and turned
// into texts by deletedPageTexts. Printing is checked separately through paginateRows.
class DeletedPage : public ::testing::Test {
 protected:
  testkit::TempXdg xdg;
};

TEST_F(DeletedPage, AFreshStoreShowsNotAvailableEverywhereAndNoStartDates) {
  // With no keys written, every group and the freed total read n/a, and neither start date has
  // text.
  const DeletedPageTexts texts = deletedPageTexts(readRemovalTotals());
  for (const RemovalGroupTexts& group : {texts.deleted, texts.zipped, texts.trashed, texts.linked}) {
    EXPECT_EQ(group.files, QStringLiteral("n/a"));
    EXPECT_EQ(group.bytes, QStringLiteral("n/a"));
  }
  EXPECT_TRUE(texts.deletedSince.isEmpty());
  EXPECT_TRUE(texts.zippedSince.isEmpty());
  EXPECT_EQ(texts.freed, QStringLiteral("n/a"));
}

TEST_F(DeletedPage, TheCountDecidesWhetherAGroupShowsItsNumbers) {
  const IniView store = programSettings();
  // A count of 0 shows n/a for the group even though its size is 5000. NWaste feeds the trashed
  // group, and 5000000000 needs 64 bits and prints with separators. A count of 2 with size 0 shows
  // "0 bytes".
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("Ndelete"), 0);
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("SizeDelete"), 5000);
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("NWaste"), 1234);
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("SizeWaste"), 5000000000LL);
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("NZip"), 2);
  store.writeInteger(QStringLiteral("Tessaly"), QStringLiteral("SizeZip"), 0);
  const DeletedPageTexts texts = deletedPageTexts(readRemovalTotals());
  EXPECT_EQ(texts.deleted.files, QStringLiteral("n/a"));
  EXPECT_EQ(texts.deleted.bytes, QStringLiteral("n/a"));
  EXPECT_EQ(texts.trashed.files, QStringLiteral("1,234 files"));
  EXPECT_EQ(texts.trashed.bytes, QStringLiteral("5,000,000,000 bytes"));
  EXPECT_EQ(texts.zipped.files, QStringLiteral("2 files"));
  EXPECT_EQ(texts.zipped.bytes, QStringLiteral("0 bytes"));
}

TEST_F(DeletedPage, EachGroupShowsItsOwnStartDateAndResetEmptiesEverything) {
  recordDeletions(RemovalKind::Deleted, 3, 300, QDate(2024, 3, 1));
  recordArchived(4, 400, QDate(2024, 5, 20));
  // Linked totals add up across calls: 2 + 1 = 3 files and 200 + 100 = 300 bytes.
  recordLinked(2, 200);
  recordLinked(1, 100);
  // Freed only grows from the 8192 here, so the page shows 8,192.
  recordFreed(8192);
  recordFreed(-4096);  // an archive larger than what it freed takes nothing off the total
  recordFreed(0);      // a trash run
  DeletedPageTexts texts = deletedPageTexts(readRemovalTotals());
  EXPECT_EQ(texts.freed, QStringLiteral("8,192 bytes"));
  EXPECT_EQ(texts.deletedSince, QStringLiteral("Since ") + shortDateText(QDate(2024, 3, 1)));
  EXPECT_EQ(texts.zippedSince, QStringLiteral("Since ") + shortDateText(QDate(2024, 5, 20)));
  EXPECT_EQ(texts.deleted.files, QStringLiteral("3 files"));
  EXPECT_EQ(texts.zipped.bytes, QStringLiteral("400 bytes"));
  EXPECT_EQ(texts.linked.files, QStringLiteral("3 files"));
  EXPECT_EQ(texts.linked.bytes, QStringLiteral("300 bytes"));

  // After the reset every key reads -1, which the page shows as n/a with no start date.
  resetRemovalTotals();
  for (const char* key : {"Ndelete", "SizeDelete", "NWaste", "SizeWaste", "DelDate", "NZip", "SizeZip", "ZipDate",
                          "NLink", "SizeLink", "SizeFreed"})
    EXPECT_EQ(programSettings().readInteger(QStringLiteral("Tessaly"), QString::fromLatin1(key), 0), -1) << key;
  texts = deletedPageTexts(readRemovalTotals());
  EXPECT_EQ(texts.deleted.files, QStringLiteral("n/a"));
  EXPECT_EQ(texts.linked.files, QStringLiteral("n/a"));
  EXPECT_EQ(texts.freed, QStringLiteral("n/a"));
  EXPECT_TRUE(texts.deletedSince.isEmpty());
}

// -1 gives empty text, and a number dayNumber made reads back as the same date. qint64 max lies
// beyond any QDate and reads as the fixed fallback day.
TEST(StartDates, DayNumbersReadAsDatesAndOnesBeyondTheCalendarAs1980) {
  EXPECT_EQ(sinceText(-1), QString());
  EXPECT_EQ(sinceText(0), QStringLiteral("Since ") + shortDateText(QDate(1899, 12, 30)));
  EXPECT_EQ(sinceText(dayNumber(QDate(2001, 2, 3))), QStringLiteral("Since ") + shortDateText(QDate(2001, 2, 3)));
  EXPECT_EQ(sinceText(std::numeric_limits<qint64>::max()), QStringLiteral("Since ") + shortDateText(QDate(1980, 1, 1)));
}

// A page holds floor(body / rowHeight) rows, less one on the first page for the headings. At 100 /
// 10 = 10, the first page takes 9 and later pages 10, so 30 rows split as 9 + 10 + 10 + 1. Zero
// rows still give one empty page.
TEST(PrintedPages, RowsFillEachPageAndOnlyTheFirstCarriesTheHeadings) {
  const struct {
    int rows;
    double rowHeight, bodyHeight;
    std::vector<std::pair<int, int>> pages;  // first row, row count
  } cases[] = {
      {0, 10, 100, {{0, 0}}},
      {9, 10, 100, {{0, 9}}},
      {10, 10, 100, {{0, 9}, {9, 1}}},
      {30, 10, 100, {{0, 9}, {9, 10}, {19, 10}, {29, 1}}},
      {3, 10, 5, {{0, 1}, {1, 1}, {2, 1}}},  // a page lower than one row still takes one
  };
  for (const auto& c : cases) {
    const std::vector<PrintedPage> pages = paginateRows(c.rows, c.rowHeight, c.bodyHeight);
    ASSERT_EQ(pages.size(), c.pages.size()) << c.rows;
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].firstRow, c.pages[i].first) << c.rows;
      EXPECT_EQ(pages[i].rowCount, c.pages[i].second) << c.rows;
      EXPECT_EQ(pages[i].withHeadings, i == 0);
    }
  }
}

}  // namespace
}  // namespace tessaly
