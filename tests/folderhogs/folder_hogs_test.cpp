// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_hogs.h"

#include <gtest/gtest.h>

#include "core/common/date_texts.h"
#include "core/grid/grid_text.h"
#include "platform/directory_reader.h"
#include "support/fake_host.h"
#include "support/recording_progress.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// The grid as the tool was designed: hidden folders left out, sizes as the files' lengths, and
// only the design's six columns.
constexpr FolderHogsOptions kDesignWalk{.includeHidden = false};

// Only columns 0 to FolderNameColumn are kept, which leaves out the last heading, On Disk under
// the Length measure; sizes are read as lengths.
QList<QStringList> designRows(const FolderHogsScan& hogs) {
  const FolderTable table = hogs.table(SpaceMeasure::Length);
  QList<QStringList> rows;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column <= FolderNameColumn; ++column) cells << table.cellText(row, column);
    rows << cells;
  }
  return rows;
}

// Seconds since the epoch; kNewest is the later of the two file times.
constexpr qint64 kOlder = 1500000000;
constexpr qint64 kNewest = 1600000000;

// root: big/ (f1 100, .hfile 5, .hid/ 1000 unseen, l1/l2/l3/f 10), small/s 1, rootfile 7.
class FolderHogsFixture : public ::testing::Test {
 protected:
  FolderHogsFixture() {
    // Shares are taken against 1000: big's 115 bytes read 11.50 and small's 1 byte reads 0.10.
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 500, 1000);
    tree.file(QStringLiteral("big/f1"), 100, 'a');
    tree.file(QStringLiteral("big/.hfile"), 5, 'b');
    tree.file(QStringLiteral("big/.hid/unseen"), 1000, 'c');
    tree.file(QStringLiteral("big/l1/l2/l3/f"), 10, 'd');
    tree.file(QStringLiteral("small/s"), 1, 'e');
    tree.file(QStringLiteral("rootfile"), 7, 'f');
    tree.setTimes(QStringLiteral("big/f1"), kOlder, kOlder);
    tree.setTimes(QStringLiteral("big/.hfile"), kOlder, kOlder);
    // Only this file has kNewest as its first time. So big's date column shows kNewest in main
    // mode and kOlder in all mode, where this file is counted under l3.
    tree.setTimes(QStringLiteral("big/l1/l2/l3/f"), kNewest, kOlder);
    tree.setTimes(QStringLiteral("small/s"), kOlder, kOlder);
  }

  QList<QStringList> scan(FolderHogsMode mode) {
    Progress progress;
    FolderHogsScan hogs(mode, progress, kDesignWalk);
    hogs.run({{tree.root(), tree.root()}});
    return designRows(hogs);
  }
  QString path(const char* relative) const { return tree.path(QString::fromUtf8(relative)); }
  static QString date(qint64 seconds) { return stampDateText(dosStampFromEpoch(seconds)); }

  testkit::FakeDriveTable drives;
  testkit::ScriptedDialogs dialogs;
  TempTree tree;
};

TEST_F(FolderHogsFixture, MainFoldersTotalTheirWholeSubtreeAndLeaveTheRootOut) {
  const QList<QStringList> rows = scan(FolderHogsMode::MainFolders);
  const QList<QStringList> expected = {
      {QStringLiteral("115"), QStringLiteral("11.50"), QStringLiteral("3"), QStringLiteral("3"), date(kNewest),
       path("big")},
      {QStringLiteral("1"), QStringLiteral("0.10"), QStringLiteral("1"), QStringLiteral("0"), date(kOlder),
       path("small")},
  };
  // big totals 100 + 5 + 10 = 115, with 3 files and 3 sub-folders (l1, l2, l3). The hidden file
  // counts, but the hidden folder .hid and its 1000 bytes do not. rootfile belongs to no line.
  EXPECT_EQ(rows, expected);
  // The scan raised no dialog.
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(FolderHogsFixture, AllFoldersListEveryEnteredFolderWithItsOwnFilesTheRootIncluded) {
  // Lines come largest first, each with its own files only. big holds f1 and .hfile (105). The
  // root holds rootfile (7) and its sub-folders big and small. The empty l1 and l1/l2 tie at 0,
  // with the longer path first.
  const QList<QStringList> rows = scan(FolderHogsMode::AllFolders);
  QStringList summary;
  for (const QStringList& row : rows) summary << QStringList{row[0], row[2], row[3], row[5]}.join(u' ');
  // big counts its hidden sub-folder, which gets no line of its own and whose file counts nowhere.
  EXPECT_EQ(summary,
            (QStringList{QStringLiteral("105 2 2 ") + path("big"), QStringLiteral("10 1 0 ") + path("big/l1/l2/l3"),
                         QStringLiteral("7 1 2 ") + tree.root(), QStringLiteral("1 1 0 ") + path("small"),
                         QStringLiteral("0 0 1 ") + path("big/l1/l2"), QStringLiteral("0 0 1 ") + path("big/l1")}));
  // big's own files both carry kOlder; the kNewest file is counted under l3.
  EXPECT_EQ(rows[0][4], date(kOlder));
  EXPECT_EQ(rows[4][4], QString());  // no file, no date
}

TEST_F(FolderHogsFixture, EachLinesFolderCarriesItsTotalsAndTheSpaceItsFilesTakeOnTheDisk) {
  Progress progress;
  FolderHogsScan hogs(FolderHogsMode::MainFolders, progress, {.includeHidden = false});
  hogs.run({{tree.root(), tree.root()}});
  const FolderTable table = hogs.table(SpaceMeasure::Length);
  ASSERT_EQ(table.records.size(), 2u);
  const FolderRecord& big = table.records[0];
  EXPECT_EQ(big.path, path("big"));
  EXPECT_EQ(big.totals.length, 115);
  EXPECT_EQ(big.totals.files, 3);
  EXPECT_EQ(big.totals.subFolders, 3);
  // The sum adds the allocated bytes of each folder, .hid included as an entry, but not the file
  // inside .hid, which the scan never enters.
  qint64 diskBytes = 0;
  // As du counts it: the folders' own blocks too, and a hidden folder left unwalked by its own.
  for (const char* file :
       {"big", "big/f1", "big/.hfile", "big/.hid", "big/l1", "big/l1/l2", "big/l1/l2/l3", "big/l1/l2/l3/f"}) {
    platform::EntryStatus status;
    ASSERT_TRUE(platform::pathStatus(path(file), &status));
    diskBytes += status.allocatedBytes;
  }
  EXPECT_EQ(big.totals.diskBytes, diskBytes);
  EXPECT_EQ(table.records[1].path, path("small"));
}

TEST_F(FolderHogsFixture, ShowsUnknownShareWhenTheDriveIsNotLargerThanTheFolder) {
  testkit::FakeDriveTable unknownSize;
  unknownSize.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 0, 0);
  const QList<QStringList> rows = scan(FolderHogsMode::MainFolders);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0][1], QStringLiteral("???"));
  EXPECT_EQ(rows[1][1], QStringLiteral("???"));
}

TEST(FolderHogs, ARootHoldingOnlyFilesListsNothingInMainModeAndItselfInAllMode) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  TempTree tree;
  tree.file(QStringLiteral("one"), 3, 'x');
  tree.file(QStringLiteral("two"), 4, 'x');

  Progress progress;
  FolderHogsScan main(FolderHogsMode::MainFolders, progress, kDesignWalk);
  main.run({{tree.root(), tree.root()}});
  // Files directly in the root belong to no main folder, so main mode finds no line.
  EXPECT_TRUE(main.records().empty());
  EXPECT_TRUE(main.nothingFound());

  FolderHogsScan all(FolderHogsMode::AllFolders, progress, kDesignWalk);
  all.run({{tree.root(), tree.root()}});
  const QList<QStringList> rows = designRows(all);
  ASSERT_EQ(rows.size(), 1);
  // The root's own files give 3 + 4 = 7 bytes. nothingFound stays true even though all mode lists
  // the root.
  EXPECT_EQ(rows.first().first(), QStringLiteral("7"));
  EXPECT_EQ(rows.first().last(), tree.root());
  EXPECT_TRUE(all.nothingFound());
}

TEST(FolderHogs, ARootWithNothingButHiddenEntriesGetsNoLine) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  TempTree tree;
  tree.file(QStringLiteral(".profile"), 3, 'x');
  Progress progress;
  FolderHogsScan all(FolderHogsMode::AllFolders, progress, kDesignWalk);
  all.run({{tree.root(), tree.root()}});
  // With hidden entries left out, the root has nothing to count and gets no line.
  EXPECT_TRUE(all.records().empty());
}

TEST(FolderHogs, OrdersLinesByTheirSizeNotByTheirText) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 1e12, 1e12);
  TempTree tree;
  tree.file(QStringLiteral("nine/f"), 9, 'x');
  tree.file(QStringLiteral("thousands/f"), 2000, 'x');
  tree.file(QStringLiteral("eighty/f"), 80, 'x');
  Progress progress;
  FolderHogsScan main(FolderHogsMode::MainFolders, progress, kDesignWalk);
  main.run({{tree.root(), tree.root()}});
  const FolderTable table = main.table(SpaceMeasure::Length);
  // As text, 9 would lead 80 and 2,000; ordering by size puts 2,000 first.
  EXPECT_EQ(columnLines(table, 0), (QStringList{QStringLiteral("2,000"), QStringLiteral("80"), QStringLiteral("9")}));
  // There are seven headings: the six design columns, then On Disk, the measure not ordered on,
  // last.
  EXPECT_EQ(table.headings, (QStringList{QStringLiteral("Size"), QStringLiteral("% Used"), QStringLiteral("# Files"),
                                         QStringLiteral("# Sub-folders"), QStringLiteral("Latest File Access"),
                                         QStringLiteral("Name"), QStringLiteral("On Disk")}));
  EXPECT_EQ(table.alignmentOf(3), CellAlignment::Right);
  EXPECT_EQ(table.alignmentOf(4), CellAlignment::Left);
}

TEST(FolderHogs, FoldersOfOneSizeComeInTheDescendingOrderOfTheirLinesText) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 1e12, 1e12);
  TempTree tree;
  // 90 bytes each: nine files of 10 and ten files of 9. As text "9" follows "10".
  for (const char* folder : {"nine", "ten", "alsonine"}) {
    // ten holds ten 9-byte files and the others nine 10-byte files, all with one time, so the
    // three tie at 90 bytes.
    const bool ten = QByteArray(folder) == "ten";
    for (int file = 0; file < (ten ? 10 : 9); ++file) {
      const QString name = QStringLiteral("%1/f%2").arg(QLatin1StringView(folder)).arg(file);
      tree.file(name, ten ? 9 : 10, 'x');
      tree.setTimes(name, kOlder, kOlder);
    }
  }
  Progress progress;
  FolderHogsScan main(FolderHogsMode::MainFolders, progress, kDesignWalk);
  main.run({{tree.root(), tree.root()}});
  // takeTable hands the lines over, leaving the scan's records empty.
  const FolderTable table = main.takeTable(SpaceMeasure::Length);
  EXPECT_TRUE(main.records().empty());
  // Ties fall to descending line text. The file count 9 beats 10 as text, and between the two
  // nine-file folders the path ending in nine beats alsonine.
  EXPECT_EQ(columnLines(table, FolderNameColumn),
            (QStringList{tree.path(QStringLiteral("nine")), tree.path(QStringLiteral("alsonine")),
                         tree.path(QStringLiteral("ten"))}));
  EXPECT_EQ(columnLines(table, FolderSizeColumn), (QStringList(3, QStringLiteral("90"))));
}

TEST(FolderHogs, KeepsTheLinesFoundBeforeAnAbort) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  TempTree tree;
  for (const char* name : {"a", "b", "c", "d"}) tree.file(QString::fromUtf8(name) + QStringLiteral("/f"), 1, 'x');

  // "Abort" is pressed once the second folder shows up in the status.
  testkit::RecordingProgress progress;
  // The third report cancels the scan; the one line already made, for a sub-folder, is kept.
  progress.onReport = [&progress](const ProgressStatus&) {
    if (progress.reports.size() == 3) progress.cancel();
  };
  FolderHogsScan all(FolderHogsMode::AllFolders, progress, kDesignWalk);
  all.run({{tree.root(), tree.root()}});
  EXPECT_TRUE(progress.cancelled());
  EXPECT_EQ(all.records().size(), 1u);  // the first sub-folder's line; the root's scan never ran

  // The next scan starts afresh, its tree too.
  progress.onReport = {};
  // Running the same scan again with the handler cleared finds a, b, c, d and the root.
  all.run({{tree.root(), tree.root()}});
  EXPECT_FALSE(progress.cancelled());
  EXPECT_EQ(all.records().size(), 5u);
  const SpaceTree& walked = *all.tree();
  // The fresh tree holds one child under the top, the root, and its length is the four 1-byte
  // files.
  EXPECT_EQ(walked.nextSibling(walked.firstChild(SpaceTree::kTop)), kNoSpaceItem);
  EXPECT_EQ(walked.length(SpaceTree::kTop), 4);
}

}  // namespace
}  // namespace tessaly
