// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/file_table.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "core/common/date_texts.h"
#include "core/grid/grid_sort.h"
#include "core/grid/grid_text.h"
#include "support/fake_host.h"

namespace tessaly {
namespace {

// Every kind of column once, so each sort can be tried on each.
const std::vector<FileColumn> kAllColumns = {
    {QStringLiteral("Filename"), FileValue::Name},     {QStringLiteral("FileName"), FileValue::Path},
    {QStringLiteral("Folder"), FileValue::Folder},     {QStringLiteral("Size"), FileValue::Size},
    {QStringLiteral("Modified"), FileValue::Modified}, {QStringLiteral("Time"), FileValue::Time},
    {QStringLiteral("Access"), FileValue::Accessed},   {QStringLiteral("Created"), FileValue::Created},
    {QStringLiteral("Type"), FileValue::Type},
};

// Lone surrogates stand for the raw bytes of names that are not UTF-8; the halves of a
// character beyond 16 bits, U+1F600.
const QString kRaw80 = QChar(0xDC80);
// Two names that differ only in which undecodable byte they carry must still get different keys
// and must not tie in a sort.
const QString kRawFF = QChar(0xDCFF);
// The two halves of U+1F600 are kept apart so a path can end its folder with the high half and
// start its name with the low half. The piecewise comparison below must then still read them as
// one character.
const QString kHighHalf = QChar(0xD83D);
const QString kLowHalf = QChar(0xDE00);

// Packs a local date and time, with zero seconds, into a DosStamp. This lets the tests write
// stamps as calendar dates.
DosStamp stampOf(int year, int month, int day, int hour, int minute) {
  return packDosStamp(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// Files whose texts put the value sorts to the test: names equal but for case, names sharing
// long beginnings, non-ASCII letters, characters beyond 16 bits, raw bytes of names that are
// not UTF-8; folders that hold one another and folders whose names sort around "/"; equal
// sizes and sizes beyond 32 bits; empty, invalid and equal stamps. Blank rows among them.
FileTable trickyTable() {
  // The folders include the root, one with a trailing slash, one differing only in case, and names
  // that extend one another. Some have a space, '.', '-' or 'z' right after "/a/b", and these fall
  // on both sides of '/' in code-point order. Comparing folder and name separately must still
  // match comparing the joined path.
  const QStringList folders = {"/",    "/a",  "/a/b",  "/a/b c", "/a/b.c",  "/a/b/c",
                               "/A/b", "/x/", "/a/b-", "/a/bz/", "/\u00e4", "/a/" + kRaw80};
  const QStringList names = {"b",
                             "B",
                             "b c",
                             "b.c",
                             "c",
                             "IMG_0001.JPG",
                             "img_0001.jpg",
                             "img_0001.jpg2",
                             "\u00c4rger.txt",
                             "\u00e4rger.txt",
                             "\U0001F600.txt",
                             "\uE000private.txt",
                             "raw" + kRaw80 + ".txt",
                             "raw" + kRawFF + ".txt",
                             "a_long_document_name_1.txt",
                             "a_long_document_name_10.txt",
                             "a_long_document_name_2.txt",
                             "a_long_document_name_",
                             "zz",
                             "Zz"};
  // Size 5 appears twice so equal keys occur. 999 and 1000 fall on either side of the first
  // thousands separator. The last two sizes, 3 GiB and 1 TiB plus one byte, need more than 32
  // bits.
  const qint64 sizes[] = {0, 5, 5, 999, 1000, 123456789, 3LL << 30, (1LL << 40) + 1};
  // Built by hand because no valid QDateTime can produce it: the month bits hold 13, with day 1
  // and hour 10. The result is a stamp that is present but cannot be a date.
  const DosStamp monthThirteen = (13u << 21) | (1u << 16) | (10u << 11);
  // Zero stands for a missing stamp. 8:30 and 20:30 on the same day differ only in the time, and
  // 29 February 2020 is a leap day.
  const DosStamp stamps[] = {0,
                             monthThirteen,
                             stampOf(1980, 1, 1, 12, 0),
                             stampOf(1999, 12, 31, 23, 58),
                             stampOf(2001, 1, 15, 8, 30),
                             stampOf(2001, 1, 15, 20, 30),
                             stampOf(2001, 3, 1, 0, 0),
                             stampOf(2020, 2, 29, 12, 0)};
  auto files = std::make_shared<FoundFiles>();
  std::vector<ResultEntry> rows;
  // A linear congruential generator with a fixed seed, so the draws repeat on every run. The low 8
  // bits are dropped because the low bits of such a generator cycle with short periods.
  quint32 next = 7;
  const auto pick = [&next](size_t count) {
    next = next * 1103515245u + 12345u;
    return size_t(next >> 8) % count;
  };
  for (quint32 i = 0; i < 400; ++i) {
    const QString& folder = folders[qsizetype(pick(size_t(folders.size())))];
    const FileStamps fileStamps{stamps[pick(std::size(stamps))], stamps[pick(std::size(stamps))],
                                stamps[pick(std::size(stamps))]};
    files->add(folder, names[qsizetype(pick(size_t(names.size())))], fileStamps,
               {.size = sizes[pick(std::size(sizes))]});
    rows.push_back({i, false});
    // A kNoFile row follows rows 0, 97, 194, 291 and 388. That gives 405 rows, 5 of them blank.
    if (i % 97 == 0) rows.push_back({kNoFile, false});
  }
  return FileTable(files, kAllColumns, std::move(rows));
}

// The same grid as texts: what the grid was before its rows held values.
ResultTable textsOf(const FileTable& table) {
  ResultTable texts;
  texts.headings = table.headings;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    ResultRow cells;
    for (int column = 0; column < table.columnCount(); ++column) cells.cells.append(table.cellText(row, column));
    texts.rows.push_back(cells);
  }
  return texts;
}

class FileTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Date cells use the short date format, so it is fixed here to give predictable texts and put
    // back in TearDown.
    savedFormat_ = shortDateFormat();
    setShortDateFormat(QStringLiteral("M/d/yyyy"));
    // The Type column is expected to show these descriptions; Big.txt below should read "Text
    // Document".
    types_.add(QStringLiteral(".txt"), {}, QStringLiteral("Text Document"));
    types_.add(QStringLiteral(".jpg"), {}, QStringLiteral("JPEG image"));
    types_.add(QStringLiteral(".c"), {}, QStringLiteral("C source"));
  }
  void TearDown() override {
    setShortDateFormat(savedFormat_);
    // The first test switches the default locale, so it is reset to US English for the tests that
    // follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  testkit::FakeFileTypes types_;

 private:
  QString savedFormat_;
};

TEST_F(FileTableTest, EverySortOfEveryColumnGivesTheOrderTheRuleGivesTheTexts) {
  // These locales differ in their number and date conventions, and so in the texts the reference
  // sort reads.
  const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)};
  for (const QLocale& locale : locales) {
    QLocale::setDefault(locale);
    // Rebuilt for each locale because the cell texts, and so the reference order, depend on it.
    FileTable values = trickyTable();
    ResultTable texts = textsOf(values);
    // Each sort starts from the order the one before left, as a user's sorts do.
    for (int column = 0; column < values.columnCount(); ++column) {
      for (SortKey key : {SortKey::Text, SortKey::Number, SortKey::Date}) {
        for (bool descending : {false, true}) {
          // Both grids get the same sort. The value sort must give the same row order as the text
          // sort, including the previous order kept among equal keys.
          values.sortRows(key, column, descending);
          texts.sortRows(key, column, descending);
          const ResultTable sorted = textsOf(values);
          ASSERT_EQ(sorted.rows.size(), texts.rows.size());
          for (size_t row = 0; row < texts.rows.size(); ++row) {
            ASSERT_EQ(sorted.rows[row].cells, texts.rows[row].cells)
                << locale.name().toStdString() << " column " << column << " key " << int(key) << " descending "
                << descending << " row " << row;
          }
        }
      }
    }
  }
}

TEST_F(FileTableTest, SizesDatesAndNamesSortTheWayTheUserReadsThem) {
  auto files = std::make_shared<FoundFiles>();
  files->add("/d", "beta.txt", {stampOf(2001, 3, 1, 9, 0)}, {.size = 10000});
  files->add("/d", "Alpha.txt", {0}, {.size = 999});
  files->add("/d", "gamma.txt", {stampOf(1999, 12, 31, 9, 0)}, {.size = 3LL << 30});
  FileTable table(files, kAllColumns, {{0}, {1}, {2}});
  const auto names = [&table] {
    QStringList column;
    for (qsizetype row = 0; row < table.rowCount(); ++row) column.append(table.cellText(row, 0));
    return column;
  };
  // Sizes: 3 GiB is more than 10000, which is more than 999, so descending gives gamma, beta,
  // Alpha.
  table.sortRows(SortKey::Number, 3, true);
  EXPECT_EQ(names(), QStringList({"gamma.txt", "beta.txt", "Alpha.txt"}));
  table.sortRows(SortKey::Date, 4, false);  // no date first, as 1 January 1900
  EXPECT_EQ(names(), QStringList({"Alpha.txt", "gamma.txt", "beta.txt"}));
  // The text key upper-cases a to z, so the capital in Alpha does not put it after beta.
  table.sortRows(SortKey::Text, 0, false);
  EXPECT_EQ(names(), QStringList({"Alpha.txt", "beta.txt", "gamma.txt"}));
}

TEST_F(FileTableTest, CellsShowTheFileAndABlankRowShowsNothing) {
  auto files = std::make_shared<FoundFiles>();
  // The three stamps fill Modified with Time, then Access, then Created. The zero creation stamp
  // shows as an empty cell.
  files->add("/home/u", "Big.txt", {stampOf(2021, 3, 4, 5, 6), stampOf(2021, 3, 5, 1, 2), 0}, {.size = 1234567});
  files->add("/", "root.c", {}, {.size = 0});
  const FileTable table(files, kAllColumns, {{0}, {1}, {kNoFile}});
  QStringList first;
  for (int column = 0; column < table.columnCount(); ++column) first.append(table.cellText(0, column));
  EXPECT_EQ(first, QStringList({"Big.txt", "/home/u/Big.txt", "/home/u", "1,234,567", "3/4/2021",
                                longTimeText(QTime(5, 6)), "3/5/2021", "", "Text Document"}));
  // A file in the root folder joins to /root.c with a single slash, both in the cell and in the
  // path.
  EXPECT_EQ(table.cellText(1, 1), QStringLiteral("/root.c"));
  EXPECT_EQ(table.filePath(1), QStringLiteral("/root.c"));
  // A kNoFile row has empty text in every column and no path.
  for (int column = 0; column < table.columnCount(); ++column) EXPECT_TRUE(table.cellText(2, column).isEmpty());
  EXPECT_TRUE(table.filePath(2).isEmpty());
  EXPECT_EQ(table.alignmentOf(3), CellAlignment::Right);
  EXPECT_EQ(table.alignmentOf(0), CellAlignment::Left);
  // The blank row comes last: its 9 empty cells joined by tabs give 8 tabs.
  EXPECT_EQ(gridAsTabLines(table).last(), QString(table.columnCount() - 1, u'\t'));
}

TEST(TextKeyTest, KeysFollowCodePointsAndCountRawBytesAsTheirOwnValue) {
  // Only a to z are upper-cased. The braces and é keep their UTF-8 bytes, so keys compare in
  // code-point order.
  EXPECT_EQ(textSortKey(u"abz{\u00e9}"), std::string("ABZ{\xC3\xA9}"));
  // A surrogate pair becomes the four-byte UTF-8 of its single character, not two encodings of its
  // halves.
  EXPECT_EQ(textSortKey(u"\U0001F600"), std::string("\xF0\x9F\x98\x80"));
  // A lone surrogate is encoded as its own value: after U+D7FF, before U+E000.
  EXPECT_EQ(textSortKey(kRaw80), std::string("\xED\xB2\x80"));
  EXPECT_LT(textSortKey(u"\uD7FF"), textSortKey(kRaw80));
  EXPECT_LT(textSortKey(kRaw80), textSortKey(u"\uE000"));
  // Names that differ only in their raw byte must not tie.
  EXPECT_NE(textSortKey(QStringLiteral("raw") + kRaw80), textSortKey(QStringLiteral("raw") + kRawFF));

  // The head packs the key's first bytes eight to a word, with the first byte in the top position,
  // and fills the rest with zeros. Comparing the words as unsigned numbers therefore orders them
  // like the bytes. Here 19 = 8 + 8 + 3, so the third word holds 3 bytes and 5 zero bytes.
  const TextKeyHead head = textKeyHead(u"abcdefghIJKLMNOPqrs");
  EXPECT_EQ(head.words, (std::array<quint64, 3>{0x4142434445464748ull, 0x494A4B4C4D4E4F50ull, 0x5152530000000000ull}));
  EXPECT_EQ(head.length, 19u);
  const TextKeyHead wide = textKeyHead(u"\u00e9");
  // The length counts key bytes, not characters: the one character é gives 2.
  EXPECT_EQ(wide.words[0], 0xC3A9000000000000ull);
  EXPECT_EQ(wide.length, 2u);
}

// compareTextKeys reads several strings as one text without joining them. Each pair of folder/name
// combinations is checked against the key of the joined string, and only the sign must agree.
TEST(TextKeyTest, APathInPiecesComparesAsTheJoinedText) {
  const QString folders[] = {"/a", "/a/b", "/a/b c", "/a/" + kHighHalf};
  const QString names[] = {"x", "b c", "b/", kLowHalf, ""};
  const QString slash = QStringLiteral("/");
  for (const QString& folderA : folders) {
    for (const QString& nameA : names) {
      for (const QString& folderB : folders) {
        for (const QString& nameB : names) {
          const int joined = textSortKey(folderA + slash + nameA).compare(textSortKey(folderB + slash + nameB));
          const int pieces =
              compareTextKeys(TextPieces{{folderA, slash, nameA}, 3}, TextPieces{{folderB, slash, nameB}, 3});
          EXPECT_EQ(joined < 0, pieces < 0) << (folderA + slash + nameA).toStdString();
          EXPECT_EQ(joined == 0, pieces == 0) << (folderA + slash + nameA).toStdString();
        }
      }
    }
  }
  // A character beyond 16 bits split between two pieces is still one character.
  const QString high = QStringLiteral("a") + kHighHalf;
  // The split pair compares equal to the whole character.
  EXPECT_EQ(compareTextKeys(TextPieces{{high, kLowHalf}, 2}, TextPieces{{u"a\U0001F600"}, 1}), 0);
  // It also sorts after U+FFFF. Keyed as a lone surrogate, the high half would fall below U+E000
  // and so below U+FFFF.
  EXPECT_GT(compareTextKeys(TextPieces{{high, kLowHalf}, 2}, TextPieces{{u"a\uFFFF"}, 1}), 0);
}

}  // namespace
}  // namespace tessaly
