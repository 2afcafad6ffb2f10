// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <algorithm>

#include "core/folderhogs/folder_hogs.h"
#include "support/disk_trees.h"
#include "support/fake_host.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

constexpr qint64 kSparseLength = qint64(2) << 30;
constexpr double kDriveTotal = 1e12;

// du's counts, in one run: a file with several names counts once, at the first name du meets.
QHash<QString, qint64> du(const QStringList& arguments) {
  QProcess du;
  du.start(QStringLiteral("du"), QStringList{QStringLiteral("-B1")} + arguments);
  du.waitForFinished();
  QHash<QString, qint64> bytes;
  for (const QByteArray& line : du.readAllStandardOutput().split('\n')) {
    const qsizetype tab = line.indexOf('\t');
    if (tab > 0) bytes.insert(QString::fromUtf8(line.mid(tab + 1)), line.left(tab).toLongLong());
  }
  return bytes;
}
// Each path with everything below it.
QHash<QString, qint64> duBytes(const QStringList& paths) { return du(QStringList{QStringLiteral("-s")} + paths); }
// Every folder below the root, each without its sub-folders.
QHash<QString, qint64> duSeparateBytes(const QString& root) { return du({QStringLiteral("-S"), root}); }

// The folders of a folder in the order its listing gives them, which is the order a walk enters
// them in: du must meet a shared file where the walk met it.
QStringList foldersInListingOrder(const QString& folder) {
  QStringList folders;
  QDirIterator listing(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
  while (listing.hasNext()) folders << listing.next();
  return folders;
}

QHash<QString, qint64> diskBytesByPath(const FolderHogsScan& hogs) {
  QHash<QString, qint64> bytes;
  for (const FolderRecord& record : hogs.records()) bytes.insert(record.path, record.totals.diskBytes);
  return bytes;
}

// A drive of a terabyte at "/", and dialogs that answer for the scans.
struct ScanHost {
  ScanHost() { drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, kDriveTotal, kDriveTotal); }
  testkit::FakeDriveTable drives;
  testkit::ScriptedDialogs dialogs;
};

class FolderHogsAgainstDu : public ::testing::TestWithParam<testkit::DiskTreeCase> {
 protected:
  ScanHost host;
};

TEST_P(FolderHogsAgainstDu, EachMainFolderAndTheRootTakeWhatDuCounts) {
  TempTree files;
  GetParam().make(files);
  Progress progress;
  FolderHogsScan hogs(FolderHogsMode::MainFolders, progress);
  hogs.run({{files.root(), files.root()}});

  const QStringList folders = foldersInListingOrder(files.root());
  EXPECT_EQ(diskBytesByPath(hogs), duBytes(folders));
  const SpaceTree& tree = *hogs.tree();
  EXPECT_EQ(tree.diskBytes(tree.firstChild(SpaceTree::kTop)), duBytes({files.root()}).value(files.root()));
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderHogsAgainstDu, ::testing::ValuesIn(testkit::diskTreeCases()),
                         testkit::diskTreeCaseName);

TEST_F(FolderHogsAgainstDu, AllFoldersCountEachFoldersOwnSpaceAsDuSeparatesIt) {
  TempTree files;
  files.file(QStringLiteral("a/x"), 70'000, 'x');
  files.file(QStringLiteral("a/b/y"), 9'000, 'x');
  files.file(QStringLiteral("a/.hidden/z"), 30'000, 'x');
  files.sparseFile(QStringLiteral("c/sparse"), kSparseLength);
  files.file(QStringLiteral("top"), 5, 'x');
  Progress progress;
  FolderHogsScan hogs(FolderHogsMode::AllFolders, progress);
  hogs.run({{files.root(), files.root()}});
  const QHash<QString, qint64> walked = diskBytesByPath(hogs);
  EXPECT_EQ(walked, duSeparateBytes(files.root()));
  EXPECT_EQ(walked.size(), 5);  // the root, a, a/b, a/.hidden and c
}

TEST_F(FolderHogsAgainstDu, DiskSpaceOrdersAndSharesWhileTheLengthsKeepTheirColumn) {
  TempTree files;
  files.sparseFile(QStringLiteral("sparse/big"), kSparseLength);
  files.file(QStringLiteral("real/data"), 1'000'000, 'x');
  files.file(QStringLiteral(".cache/data"), 3'000'000, 'x');
  Progress progress;
  FolderHogsScan hogs(FolderHogsMode::MainFolders, progress);
  hogs.run({{files.root(), files.root()}});

  const FolderTable disk = hogs.table(SpaceMeasure::DiskBytes);
  EXPECT_EQ(disk.headings.last(), QStringLiteral("Length"));
  ASSERT_EQ(disk.rowCount(), 3);
  EXPECT_EQ(disk.cellText(0, FolderNameColumn), files.path(QStringLiteral(".cache")));
  EXPECT_EQ(disk.cellText(1, FolderNameColumn), files.path(QStringLiteral("real")));
  EXPECT_EQ(disk.cellText(2, FolderNameColumn), files.path(QStringLiteral("sparse")));
  EXPECT_EQ(disk.cellText(2, FolderOtherSizeColumn), QStringLiteral("2,147,483,648"));
  const qint64 realDisk = disk.records[1].totals.diskBytes;
  EXPECT_GE(realDisk, 1'000'000);
  EXPECT_EQ(disk.cellText(1, FolderShareColumn), driveShareText(double(realDisk), kDriveTotal));

  const FolderTable lengths = hogs.table(SpaceMeasure::Length);
  EXPECT_EQ(lengths.cellText(0, FolderNameColumn), files.path(QStringLiteral("sparse")));
  EXPECT_EQ(lengths.cellText(0, FolderSizeColumn), QStringLiteral("2,147,483,648"));
  EXPECT_EQ(lengths.headings.last(), QStringLiteral("On Disk"));

  FolderHogsScan visibleOnly(FolderHogsMode::MainFolders, progress, {.includeHidden = false});
  visibleOnly.run({{files.root(), files.root()}});
  EXPECT_EQ(visibleOnly.records().size(), 2u);
  EXPECT_FALSE(diskBytesByPath(visibleOnly).contains(files.path(QStringLiteral(".cache"))));
}

// A folder that once held many entries keeps the blocks they took: its own space is larger than
// an empty folder's.
void grownEmptyFolder(TempTree& files, const QString& folder) {
  constexpr int kEntries = 300;
  for (int entry = 0; entry < kEntries; ++entry) {
    const QString file = files.file(folder + QStringLiteral("/an-entry-with-a-long-name-%1").arg(entry));
    ASSERT_TRUE(QFile::remove(file));
  }
}

struct LikeNamedCase {
  const char* what;
  FolderHogsMode mode;
};

class FolderHogsLikeNamed : public ::testing::TestWithParam<LikeNamedCase> {
 protected:
  ScanHost host;
};

// A folder's own blocks come when the folder above lists it, after its line was made: they must
// reach the line of that folder, not of one whose name ends the same. A large hidden folder left
// out (".k1") sits beside one with a line ("a.k1"); several pairs, so the listing's order puts the
// hidden one first in some.
TEST_P(FolderHogsLikeNamed, OwnBlocksReachTheLineOfTheirFolder) {
  constexpr int kPairs = 8;
  TempTree files;
  QStringList lined;
  for (int pair = 0; pair < kPairs; ++pair) {
    const QString name = QStringLiteral(".k%1").arg(pair);
    grownEmptyFolder(files, name);
    lined << files.path(QStringLiteral("a") + name);
    files.file(QStringLiteral("a") + name + QStringLiteral("/data"), 5'000, 'x');
  }
  Progress progress;
  FolderHogsScan hogs(GetParam().mode, progress, {.includeHidden = false, .keepTree = false});
  hogs.run({{files.root(), files.root()}});

  EXPECT_EQ(hogs.tree(), nullptr);
  const QHash<QString, qint64> walked = diskBytesByPath(hogs);
  const QHash<QString, qint64> counted =
      GetParam().mode == FolderHogsMode::MainFolders ? duBytes(lined) : duSeparateBytes(files.root());
  for (const QString& folder : lined)
    EXPECT_EQ(walked.value(folder, -1), counted.value(folder)) << folder.toStdString();
  EXPECT_EQ(walked.size(), kPairs + (GetParam().mode == FolderHogsMode::AllFolders ? 1 : 0));  // and the root
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderHogsLikeNamed,
                         ::testing::Values(LikeNamedCase{"all_folders", FolderHogsMode::AllFolders},
                                           LikeNamedCase{"main_folders", FolderHogsMode::MainFolders}),
                         [](const ::testing::TestParamInfo<LikeNamedCase>& info) { return info.param.what; });

}  // namespace
}  // namespace tessaly
