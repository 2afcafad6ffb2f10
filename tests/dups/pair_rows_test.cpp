// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dups/pair_rows.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/dups/pair_checksums.h"
#include "core/dups/pair_texts.h"
#include "core/search/duplicate_search.h"
#include "core/search/file_crc.h"
#include "support/access_rights.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// One file handed to the search: the folder it is added under, its name, and its size in bytes.
struct RowFile {
  const char* folder;
  const char* name;
  qint64 size;
};

// The rows of a duplicates search by name over the files, in their grouped order.
FileTable duplicateRows(std::initializer_list<RowFile> files, MatchMode mode,
                        std::unique_ptr<DuplicateSearch>& search) {
  // A new search replaces whatever the caller's pointer held, and the caller keeps it, so the
  // search lives on after the rows are returned.
  SearchSettings settings;
  settings.matchMode = mode;
  search = std::make_unique<DuplicateSearch>(settings);
  // Inodes count up from 1 on device 1, so the five fixture files get inodes 1 to 5 and no two
  // share one.
  quint64 inode = 1;
  for (const RowFile& f : files) {
    WalkEntry entry;
    entry.name = QString::fromUtf8(f.name);
    entry.size = f.size;
    // Every file gets the same write stamp, which is why date-based modes in the tests below find
    // all rows equal in date.
    entry.writeStamp = packDosStamp(QDateTime(QDate(2021, 5, 3), QTime(8, 0)));
    entry.device = 1;
    entry.inode = inode++;
    search->collection().add(QString::fromUtf8(f.folder), entry);
  }
  Progress silent;
  // table() is read only after present() has run with a default Progress.
  search->present(silent);
  return search->table();
}

class PairRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // A group of three, a group of two; by name and size the pair across the groups matches not.
    table = duplicateRows({{"/a", "apple.txt", 10},
                           {"/b", "apple.txt", 10},
                           {"/c", "apple.txt", 10},
                           {"/a", "berry.txt", 20},
                           {"/b", "berry.txt", 20}},
                          MatchMode::FilenameAndSize, search);
    // Rows 0 to 2 are the apple group and rows 3 and 4 the berry group, as the pair tests below
    // rely on.
    ASSERT_EQ(table.rowCount(), 5);
  }
  std::unique_ptr<DuplicateSearch> search;
  FileTable table;
};

TEST_F(PairRows, NextPairWalksEveryNeighbouringPairInsideEachGroupThenStops) {
  // Starting at row 0, the loop follows GetNextDupRow until it gives nothing. From 0 it returns 1.
  // From 1 it skips the pair 2-3, whose rows lie in different groups, and returns 3. From 3 it
  // gives nothing, since row 4 has no row below.
  std::vector<qsizetype> visited{0};
  while (const std::optional<qsizetype> next = GetNextDupRow(table, visited.back(), MatchMode::FilenameAndSize))
    visited.push_back(*next);
  EXPECT_EQ(visited, (std::vector<qsizetype>{0, 1, 3}));
}

TEST_F(PairRows, PrevPairWalksBackAndStopsAtTheFirstRow) {
  const struct {
    qsizetype from;
    std::optional<qsizetype> expected;
  } cases[] = {{3, 1}, {2, 1}, {1, 0}, {0, std::nullopt}, {4, 3}};
  for (const auto& c : cases) EXPECT_EQ(GetPrevDupRow(table, c.from, MatchMode::FilenameAndSize), c.expected) << c.from;
}

TEST_F(PairRows, PairsMatchUnderTheSearchesModeAndTheLastRowHasNoPartner) {
  // Each case pairs a row with the row below it. Row 2 (apple, 10 bytes) and row 3 (berry, 20
  // bytes) differ in name and size, yet match under TypeAndDate since both are .txt files with one
  // stamp. Row 4 has no row below, and -1 is out of range.
  const struct {
    qsizetype row;
    MatchMode mode;
    bool matches;
  } cases[] = {
      {0, MatchMode::FilenameAndSize, true},  {2, MatchMode::FilenameAndSize, false},
      {2, MatchMode::SizeOnly, false},        {2, MatchMode::FilenameSizeAndDate, false},
      {3, MatchMode::TypeAndDate, true},      {2, MatchMode::TypeAndDate, true},
      {4, MatchMode::FilenameAndSize, false}, {-1, MatchMode::FilenameAndSize, false},
  };
  for (const auto& c : cases) EXPECT_EQ(qPairMatches(table, c.row, c.mode), c.matches) << c.row << " " << int(c.mode);
}

TEST_F(PairRows, TheLastRowIsShownAsTheRightFileOfThePairAboveIt) {
  // firstPairRow gives the top row of the pair a row is shown in: each row but the last heads its
  // own pair, row 4 is the right side of pair 3-4, and -1 falls back to row 0.
  EXPECT_EQ(firstPairRow(table, 0), 0);
  EXPECT_EQ(firstPairRow(table, 3), 3);
  EXPECT_EQ(firstPairRow(table, 4), 3);
  EXPECT_EQ(firstPairRow(table, -1), 0);
}

TEST(PairChecksums, TheVerdictComparesContentsAndAGoneSideStaysEmpty) {
  testkit::TempTree tree;
  const QByteArray blockA(2048, 'a');
  const QByteArray blockB(2048, 'b');
  const QString first = tree.file("one", blockA + blockB);
  const QString same = tree.file("same", blockA + blockB);
  const QString other = tree.file("other", blockA + blockA);
  // The same blocks in another order: equal sums of block checksums, different contents.
  const QString swapped = tree.file("swapped", blockB + blockA);
  // Guards the premise of the reordered case: with equal checksums, a differ verdict there can
  // only come from comparing contents.
  ASSERT_EQ(fileCRC(first), fileCRC(swapped));
  const QString sum = crcText(fileCRC(first));

  const ChecksumTexts identical = computeCRCValues(first, same);
  EXPECT_EQ(identical.left, sum + contentsIdenticalText());
  EXPECT_EQ(identical.right, sum + contentsIdenticalText());

  const ChecksumTexts differ = computeCRCValues(first, other);
  EXPECT_EQ(differ.left, sum + contentsDifferText());
  EXPECT_EQ(differ.right, crcText(fileCRC(other)) + contentsDifferText());

  const ChecksumTexts reordered = computeCRCValues(first, swapped);
  EXPECT_EQ(reordered.left, sum + contentsDifferText());
  EXPECT_EQ(reordered.right, sum + contentsDifferText());

  // With no right file the left shows its checksum alone, without a verdict, and the right stays
  // empty.
  const ChecksumTexts gone = computeCRCValues(first, std::nullopt);
  EXPECT_EQ(gone.left, sum);
  EXPECT_TRUE(gone.right.isEmpty());
}

TEST(PairChecksums, AFileThatCannotBeReadShowsZeroWithoutAVerdict) {
  testkit::TempTree tree;
  const QString readable = tree.file("readable", QByteArray("abc"));
  const QString locked = tree.file("locked", QByteArray("abc"));
  // Clearing every permission bit is meant to make reading the file fail.
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
  const testkit::PermissionBitsApply bitsApply;
  const ChecksumTexts texts = computeCRCValues(readable, locked);
  EXPECT_EQ(texts.left, crcText(fileCRC(readable)));
  // An unreadable side shows the checksum text of 0, and neither side gets a verdict.
  EXPECT_EQ(texts.right, crcText(0));
}

}  // namespace
}  // namespace tessaly
