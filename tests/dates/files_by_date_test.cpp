// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dates/files_by_date.h"

#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"
#include "support/fake_host.h"
#include "support/recording_progress.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Local noon sits twelve hours from either midnight, so the day read back from the stamp stays the
// same day even if the clock shifts by an hour.
qint64 noonOn(int year, int month, int day) {
  return QDateTime(QDate(year, month, day), QTime(12, 0)).toSecsSinceEpoch();
}

// Files whose last access and last write lie on the days around March 2024, a hidden file and
// a hidden folder among them.
class FilesByDateFixture : public ::testing::Test {
 protected:
  // Registers "/" as a fixed drive. The second argument of dated is the access time and the third
  // is the write time. For the four visible files these run in opposite orders: Feb29.txt is
  // accessed on Feb 29 and written on Apr 1. Because of that, the Accessed and the Modified cases
  // pick different sets of files.
  FilesByDateFixture() {
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
    dated("Feb29.txt", noonOn(2024, 2, 29), noonOn(2024, 4, 1));
    dated("Mar01.txt", noonOn(2024, 3, 1), noonOn(2024, 3, 31));
    dated("Sub/Mar31.txt", noonOn(2024, 3, 31), noonOn(2024, 3, 1));
    dated("Sub/Apr01.dat", noonOn(2024, 4, 1), noonOn(2024, 2, 29));
    dated(".Mar15.txt", noonOn(2024, 3, 15), noonOn(2024, 3, 15));
    dated(".hidden/Mar16.txt", noonOn(2024, 3, 16), noonOn(2024, 3, 16));
  }

  // The content is written first and the times are set after it, because writing the file would
  // otherwise replace the write time just set.
  void dated(const char* relative, qint64 access, qint64 write) {
    tree.file(QString::fromUtf8(relative), QByteArrayLiteral("x"));
    tree.setTimes(QString::fromUtf8(relative), access, write);
  }

  // Both members of the pair are the tree root, so one search covers the whole tree. The check
  // keeps foundCount and the table's rows in agreement on every search a test makes.
  FileTable search(const DateQuery& query, const QString& pattern = QStringLiteral("*.*")) {
    FilesByDateSearch files(query, pattern, progress);
    files.run({{tree.root(), tree.root()}});
    EXPECT_EQ(files.foundCount(), files.table().rowCount());
    return files.table();
  }

  // Reads column 0, which holds the file name, into a set, so neither row order nor a path prefix
  // affects the comparison.
  static std::set<QString> names(const FileTable& table) {
    std::set<QString> found;
    for (qsizetype row = 0; row < table.rowCount(); ++row) found.insert(table.cellText(row, 0));
    return found;
  }

  // Shared by every search in a test, so the failures in progress add up over all the searches
  // made before they are checked.
  testkit::FakeDriveTable drives;
  testkit::FakeFileTypes types;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingProgress progress;
  testkit::TempTree tree;
};

// The boundary days are inclusive. The one-sided ranges compare against the first date alone. For
// example, Accessed OnOrBefore March 1 keeps Feb29.txt and Mar01.txt but drops Mar31.txt. The
// hidden .Mar15.txt and .hidden/Mar16.txt fall inside every range and must still never appear.
TEST_F(FilesByDateFixture, EachKindAndRangeFindsTheFilesOfItsBoundaryDays) {
  const QDate march1(2024, 3, 1), march31(2024, 3, 31);
  const struct {
    DateKind kind;
    DateRange range;
    std::set<QString> found;
  } cases[] = {
      {DateKind::Accessed, DateRange::InBetween, {"Mar01.txt", "Mar31.txt"}},
      {DateKind::Accessed, DateRange::OnOrBefore, {"Feb29.txt", "Mar01.txt"}},
      {DateKind::Accessed, DateRange::OnOrAfter, {"Mar01.txt", "Mar31.txt", "Apr01.dat"}},
      {DateKind::Modified, DateRange::InBetween, {"Mar01.txt", "Mar31.txt"}},
      {DateKind::Modified, DateRange::OnOrBefore, {"Mar31.txt", "Apr01.dat"}},
      {DateKind::Modified, DateRange::OnOrAfter, {"Feb29.txt", "Mar01.txt", "Mar31.txt"}},
  };
  // The failure message names the kind's title and the range's number, so it is clear which of the
  // six searches went wrong.
  for (const auto& c : cases) {
    EXPECT_EQ(names(search({c.kind, c.range, march1, march31})), c.found)
        << dateKindTitle(c.kind).toStdString() << ", range " << int(c.range);
  }
  // These checks cover all six searches at once, because progress and dialogs are kept for the
  // whole test.
  EXPECT_TRUE(progress.failures.isEmpty());
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

// "*.TXT" finds the lowercase .txt files, so matching ignores case. "apr*" reaches Apr01.dat in
// Sub, so sub-folders are searched. The hidden .Mar15.txt would match "*.TXT" but is still left
// out.
TEST_F(FilesByDateFixture, ThePatternLeavesOutOtherNamesAndNeverReachesHiddenFiles) {
  // A start date of 1980 with an empty second date lets every fixture file pass the date test, so
  // only the pattern and hidden-ness filter the results.
  const DateQuery always{DateKind::Accessed, DateRange::OnOrAfter, QDate(1980, 1, 1), {}};
  EXPECT_EQ(names(search(always, QStringLiteral("*.TXT"))), (std::set<QString>{"Feb29.txt", "Mar01.txt", "Mar31.txt"}));
  EXPECT_EQ(names(search(always, QStringLiteral("apr*"))), std::set<QString>{"Apr01.dat"});
}

TEST_F(FilesByDateFixture, ARowShowsTheFilesNameDatesSizeFolderAndType) {
  // Gives .txt the description that the Type column is expected to show.
  types.add(QStringLiteral(".txt"), QStringLiteral("txtfile"), QStringLiteral("Text Document"));
  // A 5 GB file costs nothing on disk: it is sparse.
  QFile huge(tree.file(QStringLiteral("Sub/Huge.txt")));
  // Shifting 5 left by 30 gives 5,368,709,120 bytes, which the Size column must show with
  // thousands separators.
  ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(qint64(5) << 30));
  huge.close();
  // The access day and the write day differ, so a row that swapped the two columns would fail.
  tree.setTimes(QStringLiteral("Sub/Huge.txt"), noonOn(2024, 3, 10), noonOn(2023, 5, 6));

  // A range whose two ends are the same day matches only Huge.txt, the one file accessed on March
  // 10.
  const FileTable table = search({DateKind::Accessed, DateRange::InBetween, QDate(2024, 3, 10), QDate(2024, 3, 10)});
  EXPECT_EQ(table.headings,
            (QStringList{"Filename", "Accessed", "Created", "Modified", "Size", "Folder", "Type", "On disk"}));
  ASSERT_EQ(table.rowCount(), 1);
  const FoundFile& file = *table.fileOf(0);
  // A creation stamp of zero is expected as an empty cell; any other stamp is expected in the
  // stamp's date text.
  const QString created = file.creationStamp == 0 ? QString() : stampDateText(file.creationStamp);
  const QStringList expected = {"Huge.txt",
                                shortDateText(QDate(2024, 3, 10)),
                                created,
                                shortDateText(QDate(2023, 5, 6)),
                                formatThousands(qint64(5) << 30),
                                tree.path("Sub"),
                                "Text Document",
                                formatThousands(testkit::allocatedBytes(tree.path("Sub/Huge.txt")))};
  // The loop runs over columnCount, so expected must hold one text for each of the eight headings.
  for (int column = 0; column < table.columnCount(); ++column)
    EXPECT_EQ(table.cellText(0, column), expected[column]) << table.headings[column].toStdString();
}

TEST_F(FilesByDateFixture, ASecondNameOfOneFileTakesNoSpaceOnTheDiskOfItsOwn) {
  // This is 20,000 bytes of 'a', so its length differs from its allocated blocks.
  const QString first = tree.file(QStringLiteral("Links/a.bin"), QByteArray(20'000, 'a'));
  // The second name points at the same file, so both rows describe one set of blocks.
  tree.hardLink(QStringLiteral("Links/a.bin"), QStringLiteral("Links/b.bin"));
  FilesByDateSearch files({DateKind::Modified, DateRange::OnOrAfter, QDate(1980, 1, 1), {}}, QStringLiteral("*.bin"),
                          progress);
  files.run({{tree.path("Links"), tree.path("Links")}});
  const FileTable table = files.table();
  ASSERT_EQ(table.rowCount(), 2);
  // The last heading is "On disk".
  const int onDisk = table.columnCount() - 1;
  // Both names are listed with their length; the blocks count at the name reached first.
  EXPECT_EQ(table.cellText(0, 4), QStringLiteral("20,000"));
  EXPECT_EQ(table.cellText(1, 4), QStringLiteral("20,000"));
  // allocatedBytes reads the file's blocks, which are the same through either name, so only the
  // number differs between the rows, not the source of it.
  EXPECT_EQ(table.cellText(0, onDisk), formatThousands(testkit::allocatedBytes(first)));
  EXPECT_EQ(table.cellText(1, onDisk), QStringLiteral("0"));
}

// The first root does not exist. Its failure is recorded and the run goes on to Sub, which yields
// Mar31.txt and Apr01.dat.
TEST_F(FilesByDateFixture, AFolderThatIsGoneIsReportedAndTheOthersAreStillSearched) {
  FilesByDateSearch files({DateKind::Accessed, DateRange::OnOrAfter, QDate(1980, 1, 1), {}}, QStringLiteral("*.*"),
                          progress);
  files.run({{tree.path("gone"), tree.path("gone")}, {tree.path("Sub"), tree.path("Sub")}});
  EXPECT_EQ(progress.failures, QStringList{QStringLiteral("Can't open drive ") + tree.path("gone")});
  EXPECT_EQ(names(files.table()), (std::set<QString>{"Mar31.txt", "Apr01.dat"}));
}

}  // namespace
}  // namespace tessaly
