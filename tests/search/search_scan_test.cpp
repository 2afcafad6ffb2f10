// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>

#include "core/common/text_routines.h"
#include "core/search/duplicate_search.h"
#include "core/search/file_crc.h"
#include "support/recording_progress.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Checks the size conditions that decide which files a search considers, the walk that collects
// files for duplicate and file-hog listings, and the block-wise file checksum. Each walk test
// builds a temporary tree, sets up SearchSettings, runs DuplicateSearch::scan over roots made by
// rootsOf, and reads the resulting GridTable. In that table, column 0 holds the size text, column
// 4 the path and, when sorting by disk use, column 6 the on-disk bytes. With findDups left on,
// only files that pair with another file are listed. With it off, every file inside the size
// limits is listed as a hog. The abort test cancels from the progress pump while reading the
// search's collection mid-walk.
QList<WalkRoot> rootsOf(const QStringList& paths) {
  QList<WalkRoot> roots;
  for (const QString& path : paths) roots.append({path, path});
  return roots;
}

// Turns pairing off so that every file within the range becomes a hog. The limits are set
// directly, so both bounds are plain byte counts compared by accepts.
SearchSettings hogsBetween(qint64 lower, qint64 upper) {
  SearchSettings settings;
  settings.findDups = false;
  settings.limits = {SizeCondition::Between, lower, upper};
  return settings;
}

// Reads one column top to bottom, so a whole listing can be compared in a single assertion.
QStringList pathColumn(const GridTable& table, int column) {
  QStringList cells;
  for (qsizetype row = 0; row < table.rowCount(); ++row) cells.append(table.cellText(row, column));
  return cells;
}

// 250 units of 1024 bytes make 256000. LargerOrEqual accepts that value and refuses one byte less,
// while SmallerOrEqual with the same number accepts it and refuses one byte more.
TEST(SizeConditions, TheDefaultTakesFilesFrom256000BytesOn) {
  const SizeLimits defaults = sizeLimits(SizeCondition::LargerOrEqual, 250, 250, SizeUnit::KB);
  EXPECT_FALSE(defaults.accepts(255999));
  EXPECT_TRUE(defaults.accepts(256000));
  const SizeLimits smaller = sizeLimits(SizeCondition::SmallerOrEqual, 250, 0, SizeUnit::KB);
  EXPECT_TRUE(smaller.accepts(256000));
  EXPECT_FALSE(smaller.accepts(256001));
}

// For every unit, a bound of one unit equals that unit's byte count. The largest allowed number
// times that count must stay positive, which shows the qint64 product did not wrap.
TEST(SizeConditions, EachUnitIs1024OfTheOneBeforeAndTheLargestNumberFitsIn64Bits) {
  struct Case {
    SizeUnit unit;
    qint64 lowerOfOne;
    const char* text;
  };
  // Each row's byte count is 1024 times the one above it.
  const Case cases[] = {{SizeUnit::Bytes, 1, "bytes"},
                        {SizeUnit::KB, 1024, "KB"},
                        {SizeUnit::MB, 1024 * 1024, "MB"},
                        {SizeUnit::GB, qint64(1) << 30, "GB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SizeLimits one = sizeLimits(SizeCondition::LargerOrEqual, 1, 1, c.unit);
    EXPECT_EQ(one.lower, c.lowerOfOne);
    EXPECT_FALSE(one.accepts(c.lowerOfOne - 1));
    EXPECT_TRUE(one.accepts(c.lowerOfOne));
    EXPECT_EQ(sizeUnitText(c.unit), QString::fromLatin1(c.text));
    // GB is the unit most at risk of overflow, and EXPECT_GT catches a product that has gone
    // negative.
    const SizeLimits largest = sizeLimits(SizeCondition::Between, 0, kLargestSizeNumber, c.unit);
    EXPECT_EQ(largest.upper, qint64(kLargestSizeNumber) * c.lowerOfOne);
    EXPECT_GT(largest.upper, 0);
  }
  // Ten thousand kilobytes was the design's ceiling; a file of 5 GB is now within reach.
  const SizeLimits fiveGB = sizeLimits(SizeCondition::SmallerOrEqual, 5, 0, SizeUnit::GB);
  // 5 << 30 is exactly 5 GB, so the inclusive bound takes it and refuses one byte more.
  EXPECT_TRUE(fiveGB.accepts(5LL << 30));
  EXPECT_FALSE(fiveGB.accepts((5LL << 30) + 1));
}

// Between 100 and 100 accepts only 100. checkSizeNumbers returns empty text for a valid pair and
// kSecondNumberBelowFirst only when Between gets 200 then 100; LargerOrEqual does not check the
// order.
TEST(SizeConditions, InBetweenIncludesBothBoundsAndRefusesASecondNumberBelowTheFirst) {
  const SizeLimits hundred = sizeLimits(SizeCondition::Between, 100, 100, SizeUnit::Bytes);
  EXPECT_FALSE(hundred.accepts(99));
  EXPECT_TRUE(hundred.accepts(100));
  EXPECT_FALSE(hundred.accepts(101));
  EXPECT_TRUE(checkSizeNumbers(SizeCondition::Between, 100, 100).isEmpty());
  EXPECT_EQ(checkSizeNumbers(SizeCondition::Between, 200, 100), kSecondNumberBelowFirst);
  EXPECT_TRUE(checkSizeNumbers(SizeCondition::LargerOrEqual, 200, 100).isEmpty());
}

// Default settings keep the LargerOrEqual 250 KB bound, so with pairing off only the 256000-byte
// file is listed and the status counts one.
TEST(DuplicateSearchWalk, TheDefaultSizeLimitCollectsOnlyFilesOf250KBAndMore) {
  testkit::TempTree tree;
  Progress silent;
  tree.file(QStringLiteral("small.dat"), 255999, 'a');
  tree.file(QStringLiteral("large.dat"), 256000, 'b');
  SearchSettings settings;
  settings.findDups = false;
  DuplicateSearch search(settings);
  search.scan(rootsOf({tree.root()}), silent);
  EXPECT_EQ(pathColumn(search.table(), 4), QStringList{tree.path(QStringLiteral("large.dat"))});
  EXPECT_EQ(search.statusText(), QStringLiteral("1 file hogs found"));
}

// The file is reached both from the root and from inner. With duplicates on it must not pair with
// itself, giving no rows and an empty status, and the hog listing must hold it once.
TEST(DuplicateSearchWalk, AFileReachedThroughTwoRootsIsCollectedOnce) {
  testkit::TempTree tree;
  Progress silent;
  tree.file(QStringLiteral("inner/same.txt"), 300000, 'x');
  DuplicateSearch dups(SearchSettings{});
  dups.scan(rootsOf({tree.root(), tree.path(QStringLiteral("inner"))}), silent);
  EXPECT_TRUE(dups.table().rows.empty());
  EXPECT_TRUE(dups.statusText().isEmpty());

  DuplicateSearch hogs(hogsBetween(0, 1000000));
  hogs.scan(rootsOf({tree.root(), tree.path(QStringLiteral("inner"))}), silent);
  EXPECT_EQ(hogs.table().rows.size(), 1u);
}

// ::link gives the inode of a/data.bin a second name, b/data.bin, which must count as one file and
// pair with nothing. c/DATA.BIN has the same length but other fill bytes and name case, and it
// pairs, giving two rows.
TEST(DuplicateSearchWalk, TwoHardLinksOfOneFileAreOneFileButRealCopiesPair) {
  testkit::TempTree tree;
  Progress silent;
  const QString original = tree.file(QStringLiteral("a/data.bin"), 300000, 'x');
  tree.folder(QStringLiteral("b"));
  ASSERT_EQ(::link(QFile::encodeName(original).constData(),
                   QFile::encodeName(tree.path(QStringLiteral("b/data.bin"))).constData()),
            0);
  DuplicateSearch linked(SearchSettings{});
  linked.scan(rootsOf({tree.root()}), silent);
  EXPECT_TRUE(linked.table().rows.empty());

  tree.file(QStringLiteral("c/DATA.BIN"), 300000, 'y');
  DuplicateSearch copies(SearchSettings{});
  copies.scan(rootsOf({tree.root()}), silent);
  EXPECT_EQ(copies.table().rows.size(), 2u);
  EXPECT_EQ(copies.statusText(), QStringLiteral("2 duplicates found"));
}

// resize on a fresh file sets a 3 GiB length without writing data. With hogsByLength the rows sort
// by length, largest first: 3 * 1024^3 = 3,221,225,472, then 400,000, then 300,000. Paths keep
// their mixed case.
TEST(DuplicateSearchWalk, FileHogsListA3GBSparseFileFirstByItsRealSizeAndKeepPathCase) {
  testkit::TempTree tree;
  Progress silent;
  QFile sparse(tree.path(QStringLiteral("Big/Sparse.IMG")));
  tree.folder(QStringLiteral("Big"));
  ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
  ASSERT_TRUE(sparse.resize(3LL * 1024 * 1024 * 1024));
  sparse.close();
  tree.file(QStringLiteral("Big/Second.Dat"), 300000, 'a');
  tree.file(QStringLiteral("Big/Third.DAT"), 400000, 'b');

  SearchSettings settings;
  settings.findDups = false;
  settings.hogsByLength = true;
  DuplicateSearch search(settings);
  search.scan(rootsOf({tree.root()}), silent);
  EXPECT_EQ(pathColumn(search.table(), 0), QStringList({"3,221,225,472", "400,000", "300,000"}));
  EXPECT_EQ(pathColumn(search.table(), 4),
            QStringList({tree.path(QStringLiteral("Big/Sparse.IMG")), tree.path(QStringLiteral("Big/Third.DAT")),
                         tree.path(QStringLiteral("Big/Second.Dat"))}));

  // A 3 GB size never wraps into a small one.
  DuplicateSearch small(hogsBetween(0, 10000 * 1024));
  // The upper bound of 10,240,000 bytes admits the 300,000 and 400,000 byte files only.
  small.scan(rootsOf({tree.root()}), silent);
  EXPECT_EQ(small.table().rows.size(), 2u);

  // By the space each takes on the disk, the sparse file goes last, and the last column says why.
  settings.hogsByLength = false;
  DuplicateSearch byDisk(settings);
  byDisk.scan(rootsOf({tree.root()}), silent);
  const QStringList paths = pathColumn(byDisk.table(), 4);
  EXPECT_EQ(paths.size(), 3);
  EXPECT_EQ(paths.last(), tree.path(QStringLiteral("Big/Sparse.IMG")));
  EXPECT_EQ(byDisk.table().headings.last(), QStringLiteral("On disk"));
  // Column 6 must show the sparse file's allocated bytes as the test kit measures them, with
  // thousands separators.
  EXPECT_EQ(pathColumn(byDisk.table(), 6).last(),
            formatThousands(testkit::allocatedBytes(tree.path(QStringLiteral("Big/Sparse.IMG")))));
}

// The 5 GB sparse file passes a 1 GB LargerOrEqual bound by its length, and small.dat stays out. A
// range of 6 to 100 GB then refuses both files.
TEST(DuplicateSearchWalk, FileHogsInGigabytesFindA5GBSparseFileByItsLength) {
  testkit::TempTree tree;
  Progress silent;
  tree.sparseFile(QStringLiteral("disk.img"), 5LL << 30);
  tree.file(QStringLiteral("small.dat"), 400000, 'a');
  SearchSettings settings;
  settings.findDups = false;
  settings.limits = sizeLimits(SizeCondition::LargerOrEqual, 1, 0, SizeUnit::GB);
  DuplicateSearch atLeastOne(settings);
  atLeastOne.scan(rootsOf({tree.root()}), silent);
  EXPECT_EQ(pathColumn(atLeastOne.table(), 4), QStringList{tree.path(QStringLiteral("disk.img"))});

  settings.limits = sizeLimits(SizeCondition::Between, 6, 100, SizeUnit::GB);
  DuplicateSearch sixOrMore(settings);
  sixOrMore.scan(rootsOf({tree.root()}), silent);
  EXPECT_TRUE(sixOrMore.table().rows.empty());
}

// Four files of the same size named same.txt would form one group. The pump cancels once two are
// collected, and those two must still be reported as a two-row group.
TEST(DuplicateSearchWalk, AbortKeepsTheGroupsOfTheFilesCollectedSoFar) {
  testkit::TempTree tree;
  for (const char* folder : {"one", "two", "three", "four"})
    tree.file(QString::fromUtf8(folder) + QStringLiteral("/same.txt"), 300000, 'z');
  SearchSettings settings;
  DuplicateSearch search(settings);
  testkit::RecordingProgress progress;
  progress.onPump = [&] {
    if (search.collection().files().size() == 2) progress.cancel();
  };
  search.scan(rootsOf({tree.root()}), progress);
  EXPECT_TRUE(progress.cancelled());
  EXPECT_EQ(search.table().rows.size(), 2u);
}

// An empty file and a missing path both give 0, and equal bytes give equal values. 5000 bytes
// split into blocks of 2048, 2048 and 904, and each block's CRC-32 is added modulo 2^32.
TEST(FileChecksum, SumsTheCrcOfEach2048ByteBlock) {
  testkit::TempTree tree;
  EXPECT_EQ(fileCRC(tree.file(QStringLiteral("empty"))), 0u);
  EXPECT_EQ(fileCRC(tree.path(QStringLiteral("missing"))), 0u);
  QByteArray data(5000, '\0');
  for (int i = 0; i < data.size(); ++i) data[i] = char((i * 7 + 3) % 256);
  const quint32 value = fileCRC(tree.file(QStringLiteral("one"), data));
  EXPECT_EQ(value, fileCRC(tree.file(QStringLiteral("other"), data)));
  // python3: data = bytes((i*7+3)%256 for i in range(5000));
  //          sum(zlib.crc32(data[k:k+2048]) for k in range(0, 5000, 2048)) % 2**32
  // (the CRC-32 of the whole file would be 0x1ABD04D4)
  EXPECT_EQ(value, 0x6B8ED74Du);
}

}  // namespace
}  // namespace tessaly
