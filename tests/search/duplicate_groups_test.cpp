// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/duplicate_groups.h"

#include <gtest/gtest.h>

#include "core/common/date_texts.h"
#include "core/search/result_rows.h"
#include "platform/host_path.h"
#include "support/fake_host.h"

namespace tessaly {
namespace {

struct FixtureFile {
  const char* folder;
  // One file of the fixture: SetUp joins folder and name into its path and turns writeDay into
  // both of its stamps.
  const char* name;
  qint64 size;
  int writeDay;  // day of January 2020; the time of day is the day number in hours
};

// The same small set of files, grouped by each match mode.
const FixtureFile kFiles[] = {
    {"/a", "README.TXT", 100, 1}, {"/b", "readme.txt", 100, 1}, {"/c", "readme.txt", 200, 2},
    {"/a", "photo.jpg", 300, 1},  {"/b", "photo.jpg", 300, 3},  {"/c", "notes.doc", 200, 2},
    {"/d", "other.jpg", 300, 3},  {"/d", "single.bin", 999, 4}, {"/d", "readme.txt", 200, 2},
    {"/d", "pear.png", 300, 3},
};

class DuplicateGroups : public ::testing::Test {
 protected:
  // Registers a description for each of the five extensions the fixture uses, for the modes that
  // compare types. It then adds every fixture file on device 7 with inodes 1, 2, 3 and so on, so
  // no two entries share a device and inode.
  void SetUp() override {
    types.add(QStringLiteral(".jpg"), {}, QStringLiteral("JPEG Image"));
    types.add(QStringLiteral(".png"), {}, QStringLiteral("PNG Image"));
    types.add(QStringLiteral(".txt"), {}, QStringLiteral("Text Document"));
    types.add(QStringLiteral(".doc"), {}, QStringLiteral("Word Document"));
    types.add(QStringLiteral(".bin"), {}, QStringLiteral("Binary"));
    quint64 inode = 1;
    for (const FixtureFile& f : kFiles) {
      WalkEntry entry;
      entry.name = QString::fromUtf8(f.name);
      entry.size = f.size;
      // With writeDay 3 the stamp is 3 January 2020 at 03:00. Whole hours fit the two-second steps
      // of a DOS stamp, so packing loses nothing.
      const DosStamp stamp = packDosStamp(QDateTime(QDate(2020, 1, f.writeDay), QTime(f.writeDay, 0)));
      entry.writeStamp = stamp;
      entry.accessStamp = stamp;
      entry.device = 7;
      entry.inode = inode++;
      collection.add(QString::fromUtf8(f.folder), entry);
    }
  }

  // Each result row as "folder/name" and "+" for shaded, "-" for plain.
  QStringList groupsOf(MatchMode mode) {
    // addDups groups neighbouring entries, so the collection is sorted by the same mode first.
    // Each call re-sorts the one shared collection for its own mode.
    sortCollection(collection, mode);
    QStringList rows;
    for (const ResultEntry& entry : addDups(collection, mode)) {
      // entry.file is an index into the collection's files, not a position among the result rows.
      const FoundFile& file = collection.files()[entry.file];
      rows.append((entry.shaded ? u'+' : u'-') + collection.fullPath(file));
    }
    return rows;
  }

  testkit::FakeFileTypes types;
  FileCollection collection;
};

// Rows keep the sorted order and files with no twin, such as single.bin, give no row. Under
// FilenameOnly names compare without ASCII case, so README.TXT joins the three readme.txt files as
// one plain group after the shaded photo.jpg pair. The shade turns only where the compared text
// changes: under FilenameSizeAndDate the 100-byte and 200-byte readme groups both stay shaded.
// There the photo.jpg pair drops out, its dates being 1 and 3 January. Under SizeOnly the shade
// follows the sizes: 100 shaded, 200 plain, 300 shaded.
TEST_F(DuplicateGroups, EachMatchModeGroupsNeighboursWithEqualKeysAndShadesGroupsInTurn) {
  const struct {
    MatchMode mode;
    QStringList rows;
  } cases[] = {
      {MatchMode::FilenameOnly,
       {"+/a/photo.jpg", "+/b/photo.jpg", "-/a/README.TXT", "-/b/readme.txt", "-/c/readme.txt", "-/d/readme.txt"}},
      // Two groups of one name but different sizes share one shade.
      {MatchMode::FilenameAndSize,
       {"+/a/photo.jpg", "+/b/photo.jpg", "-/a/README.TXT", "-/b/readme.txt", "-/c/readme.txt", "-/d/readme.txt"}},
      {MatchMode::FilenameSizeAndDate, {"+/a/README.TXT", "+/b/readme.txt", "+/c/readme.txt", "+/d/readme.txt"}},
      {MatchMode::SizeOnly,
       {"+/a/README.TXT", "+/b/readme.txt", "-/c/notes.doc", "-/c/readme.txt", "-/d/readme.txt", "+/d/other.jpg",
        "+/d/pear.png", "+/a/photo.jpg", "+/b/photo.jpg"}},
      // photo.jpg of /b joins its group although photo.jpg of /a, of another date, sorts
      // between them by name.
      {MatchMode::SizeAndDate,
       {"+/a/README.TXT", "+/b/readme.txt", "-/c/notes.doc", "-/c/readme.txt", "-/d/readme.txt", "+/d/other.jpg",
        "+/d/pear.png", "+/b/photo.jpg"}},
      // other.jpg joins the photos although pear.png sorts between them by name.
      {MatchMode::SizeAndType,
       {"+/a/README.TXT", "+/b/readme.txt", "-/c/readme.txt", "-/d/readme.txt", "+/d/other.jpg", "+/a/photo.jpg",
        "+/b/photo.jpg"}},
      // A new shade where the type or the time differs from the row above.
      {MatchMode::TypeAndDate,
       {"+/d/other.jpg", "+/b/photo.jpg", "-/a/README.TXT", "-/b/readme.txt", "+/c/readme.txt", "+/d/readme.txt"}},
  };
  // Each mode re-sorts and regroups the one fixture collection; the mode number labels a failure.
  for (const auto& c : cases) EXPECT_EQ(groupsOf(c.mode), c.rows) << "mode " << int(c.mode);
}

// A lone file with default fields forms no group, so addDups returns no rows at all.
TEST_F(DuplicateGroups, FilesWithoutAnyDuplicateGiveNoRows) {
  FileCollection single;
  WalkEntry entry;
  entry.name = QStringLiteral("alone.txt");
  single.add(QStringLiteral("/x"), entry);
  sortCollection(single, MatchMode::FilenameOnly);
  EXPECT_TRUE(addDups(single, MatchMode::FilenameOnly).empty());
}

TEST(DuplicateKeys, KeyFieldsAreComparedOneByOneNotAsOneJoinedText) {
  // Joined, "a1" + "234" and "a12" + "34" would read the same.
  FileCollection collection;
  WalkEntry first;
  first.name = QStringLiteral("a1");
  first.size = 234;
  WalkEntry second;
  second.name = QStringLiteral("a12");
  second.size = 34;
  collection.add(QStringLiteral("/x"), first);
  collection.add(QStringLiteral("/y"), second);
  // Under FilenameAndSize "a1" and "a12" already differ by name, so these two must stay apart
  // whatever their sizes.
  sortCollection(collection, MatchMode::FilenameAndSize);
  EXPECT_TRUE(addDups(collection, MatchMode::FilenameAndSize).empty());
}

// Leading and trailing blanks are trimmed and ASCII case is folded, so " Report.DOC " equals
// "report.doc". É and é stay different because only ASCII letters fold.
TEST(DuplicateKeys, NamesMatchAfterBlanksAreTrimmedAndOnlyAsciiLettersAreFolded) {
  EXPECT_EQ(compareKeyText(u" Report.DOC ", u"report.doc"), 0);
  EXPECT_NE(compareKeyText(u"\u00c9t\u00e9.txt", u"\u00e9t\u00e9.txt"), 0);
}

// All thirteen files are 10 bytes, so SizeOnly puts them in one group and the row order shows the
// key order within it.
TEST(DuplicateKeys, FilesOfOneSizeOrderByTheirTrimmedNamesWithOnlyAsciiLettersFoldedThenByFolder) {
  FileCollection collection;
  WalkEntry entry;
  entry.size = 10;
  const struct {
    const char* folder;
    QString name;
  } files[] = {
      {"/x", QStringLiteral("photo_b.jpg")},
      {"/x", QStringLiteral("Photo_a.jpg")},
      {"/x", QStringLiteral("PHOTO_a.jpg")},
      {"/x", QStringLiteral("  photo_c.jpg")},
      {"/x", QStringLiteral("photo")},
      {"/x", platform::decodePath(QByteArray("caf\xE9"))},  // not UTF-8: a lone surrogate sorts last
      {"/x", QString::fromUtf8("caf\xC3\xA9")},
      {"/x", QStringLiteral("cafe")},
      {"/x/b", QStringLiteral("same")},
      {"/x/A ", QStringLiteral("same")},
      // Past one byte a character: U+0100 sorts after U+00FF whatever follows either.
      {"/x", QString::fromUtf16(u"\u0100a")},
      {"/x", QString::fromUtf16(u"\u00FFz")},
      {"/x", QString::fromUtf16(u"\u00FFy")},
  };
  quint64 inode = 1;
  for (const auto& file : files) {
    entry.name = file.name;
    entry.inode = inode++;
    collection.add(QString::fromUtf8(file.folder), entry);
  }
  sortCollection(collection, MatchMode::SizeOnly);
  QStringList order;
  for (const ResultEntry& row : addDups(collection, MatchMode::SizeOnly))
    order.append(collection.fullPath(collection.files()[row.file]));
  // cafe sorts before café, and café before the lone surrogate the undecodable byte becomes.
  // "photo" is a prefix of the photo names, and "  photo_c.jpg" sorts by its trimmed name after
  // photo_b. The two "same" files tie on name and order by folder, "A " before "b" once case is
  // folded.
  EXPECT_EQ(order,
            (QStringList{"/x/cafe", QString::fromUtf8("/x/caf\xC3\xA9"), platform::decodePath(QByteArray("/x/caf\xE9")),
                         "/x/photo", "/x/PHOTO_a.jpg", "/x/Photo_a.jpg", "/x/photo_b.jpg", "/x/  photo_c.jpg",
                         "/x/A /same", "/x/b/same", QString::fromUtf16(u"/x/\u00FFy"),
                         QString::fromUtf16(u"/x/\u00FFz"), QString::fromUtf16(u"/x/\u0100a")}));
}

TEST(DuplicateKeys, SizesPastFourGigabytesStayWhole) {
  constexpr qint64 kFiveGigabytes = 5'000'000'000;
  // 5,000,000,000 minus 2^32 is 705,032,704, so both sizes share their low 32 bits and would group
  // if a size were cut to 32 bits.
  constexpr qint64 kSameLowBits = kFiveGigabytes % (qint64(1) << 32);
  FileCollection collection;
  WalkEntry entry;
  entry.name = QStringLiteral("big");
  for (const qint64 size : {kFiveGigabytes, kSameLowBits, kFiveGigabytes}) {
    entry.size = size;
    // Inodes 1, 2 and 3 also name the folders /f1, /f2 and /f3.
    ++entry.inode;
    collection.add(QStringLiteral("/f%1").arg(entry.inode), entry);
  }
  sortCollection(collection, MatchMode::SizeOnly);
  const std::vector<ResultEntry> rows = addDups(collection, MatchMode::SizeOnly);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(collection.files()[rows[0].file].size, kFiveGigabytes);
  EXPECT_EQ(collection.files()[rows[1].file].size, kFiveGigabytes);
  // Sorting reordered the collection's own files, smallest size first; the 705,032,704-byte file
  // joins no group.
  EXPECT_EQ(collection.files().front().size, kSameLowBits);
}

// Two files of one name and size in different folders, with the given write stamps.
FileCollection twoCopies(const QString& first, const QString& second, DosStamp firstStamp = 0,
                         DosStamp secondStamp = 0) {
  // Both files are 10 bytes and the stamps default to 0. The second entry reuses the first, with
  // only name and stamp replaced.
  FileCollection collection;
  WalkEntry entry;
  entry.size = 10;
  entry.name = first;
  entry.writeStamp = firstStamp;
  collection.add(QStringLiteral("/x"), entry);
  entry.name = second;
  entry.writeStamp = secondStamp;
  collection.add(QStringLiteral("/y"), entry);
  return collection;
}

// The names differ only by a trailing blank, so trimming puts them in one group, and the shade
// must not change between their rows.
TEST(DuplicateKeys, TheRowsOfOneGroupShareOneShadeWhenTheirNamesDifferOnlyInBlanks) {
  FileCollection collection = twoCopies(QStringLiteral("a.txt"), QStringLiteral("a.txt "));
  sortCollection(collection, MatchMode::FilenameOnly);
  const std::vector<ResultEntry> rows = addDups(collection, MatchMode::FilenameOnly);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].shaded);
  EXPECT_TRUE(rows[1].shaded);
}

// month13 holds month 13, which no date has. Its shown date and time must equal those of noon on 1
// January 1980, and under FilenameSizeAndDate the two copies still form one group.
TEST(DuplicateKeys, AStampThatDoesNotUnpackMatchesTheDateAndTimeItShows) {
  const DosStamp month13 = (13u << 21) | (1u << 16) | (10u << 11);
  const DosStamp noonOfFirstDay = packDosStamp(QDateTime(QDate(1980, 1, 1), QTime(12, 0)));
  FileCollection collection = twoCopies(QStringLiteral("a.txt"), QStringLiteral("a.txt"), month13, noonOfFirstDay);
  sortCollection(collection, MatchMode::FilenameSizeAndDate);
  const FileTable table = resultTable(collection, addDups(collection, MatchMode::FilenameSizeAndDate), true);
  ASSERT_EQ(table.rows.size(), 2u);
  // Columns 2 and 3 are the Modified date and the Time, as the headings in the next test list
  // them.
  EXPECT_EQ(table.cellText(0, 2), table.cellText(1, 2));
  EXPECT_EQ(table.cellText(0, 3), table.cellText(1, 3));
  EXPECT_EQ(table.cellText(0, 3), longTimeText(QTime(12, 0)));
}

// Under SizeOnly the row still shows seven cells: the name, the size with thousands grouped, the
// date and time, an empty Access cell for the unset access stamp, the folder with its case kept,
// and the type's description.
TEST(DuplicateKeys, ADuplicateRowShowsItsFileInTheSevenColumnsWhateverTheMode) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".txt"), {}, QStringLiteral("Text Document"));
  FileCollection collection;
  WalkEntry entry;
  entry.name = QStringLiteral("Big.txt");
  entry.size = 1234567;
  // Eight seconds fits the DOS two-second step, so the time cell reads back exactly 05:06:08.
  entry.writeStamp = packDosStamp(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 8)));
  collection.add(QStringLiteral("/Mixed/Case"), entry);
  entry.inode = 1;
  collection.add(QStringLiteral("/other"), entry);
  sortCollection(collection, MatchMode::SizeOnly);
  const FileTable table = resultTable(collection, addDups(collection, MatchMode::SizeOnly), true);
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.headings, QStringList({"Filename", "Size", "Modified", "Time", "Access", "Folder", "Type"}));
  const QStringList expected = QStringList()
                               << "Big.txt"
                               << "1,234,567" << shortDateText(QDate(2021, 3, 4)) << longTimeText(QTime(5, 6, 8)) << ""
                               << "/Mixed/Case"
                               << "Text Document";
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) cells.append(table.cellText(0, column));
  EXPECT_EQ(cells, expected);
  EXPECT_TRUE(table.rows[0].shaded);
}

}  // namespace
}  // namespace tessaly
