// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSet>
#include <algorithm>
#include <numeric>

#include "core/stats/cluster_overhang.h"
#include "core/stats/overhang_view.h"
#include "core/stats/statistics_run.h"
#include "platform/host_path.h"
#include "support/disk_trees.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Checks that a StatisticsRun over a temporary tree counts files, lengths, allocated bytes,
// overhang, sparse saving and 4 KiB slack the same way an independent lstat walk does, with hidden
// folders walked and left out. countTree walks with opendir and lstat, counting each device and
// inode pair once, and fills Expected. The parametrised test repeats this for every case from
// diskTreeCases. Two further tests check hidden-folder handling, and hand-made WalkEntry values
// fed through addDiskUse and overhangView.
constexpr qint64 kSparseLength = qint64(2) << 30;
// One byte over five million, so it falls outside the small size class that the 10-byte files
// share.
constexpr qint64 kHiddenSize = 5'000'001;

// What the tree holds, counted from lstat alone: each file on the disk once, every entry that
// is not a folder, hidden folders entered or not.
struct Expected {
  qint64 files = 0;
  qint64 lengths = 0;
  qint64 diskBytes = 0;
  // Allocated bytes beyond the length, summed for regular files only.
  qint64 overhang = 0;
  // Length beyond the allocated bytes, as in a sparse file, for regular files only.
  qint64 sparseSaving = 0;
  qint64 slack4K = 0;  // of the regular files' lengths
};

// Descends into every folder, except ones whose name starts with a dot when includeHidden is
// false; hidden files are still counted. Because of lstat, a symlink is counted as itself and
// never followed.
void countFolder(const QByteArray& folder, bool includeHidden, QSet<QPair<quint64, quint64>>& seen,
                 Expected& expected) {
  DIR* listing = ::opendir(folder.constData());
  ASSERT_NE(listing, nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    const QByteArray path = folder + '/' + name;
    struct stat status {};
    ASSERT_EQ(::lstat(path.constData(), &status), 0);
    if (S_ISDIR(status.st_mode)) {
      if (includeHidden || !name.startsWith('.')) countFolder(path, includeHidden, seen, expected);
      continue;
    }
    // The first sight of an inode counts it, and further hard links add nothing. st_blocks is
    // always in 512-byte units.
    if (!seen.contains({quint64(status.st_dev), quint64(status.st_ino)})) {
      seen.insert({quint64(status.st_dev), quint64(status.st_ino)});
      const qint64 allocated = qint64(status.st_blocks) * 512;
      ++expected.files;
      expected.lengths += status.st_size;
      expected.diskBytes += allocated;
      if (S_ISREG(status.st_mode)) {
        expected.overhang += std::max<qint64>(allocated - status.st_size, 0);
        expected.sparseSaving += std::max<qint64>(status.st_size - allocated, 0);
        // A 4097-byte file leaves 4096 - 1 = 4095 bytes of slack, and a multiple of 4096, zero
        // included, leaves none.
        if (status.st_size % 4096) expected.slack4K += 4096 - status.st_size % 4096;
      }
    }
  }
  ::closedir(listing);
}

Expected countTree(const QString& root, bool includeHidden) {
  Expected expected;
  QSet<QPair<quint64, quint64>> seen;
  countFolder(platform::encodePath(root), includeHidden, seen, expected);
  return expected;
}

class StatisticsDiskUse : public ::testing::TestWithParam<testkit::DiskTreeCase> {};

TEST_P(StatisticsDiskUse, OverhangIsEachRegularFilesBlocksBeyondItsLengthWithAndWithoutHiddenFolders) {
  TempTree tree;
  GetParam().make(tree);
  for (const bool includeHidden : {true, false}) {
    SCOPED_TRACE(includeHidden ? "hidden folders walked" : "hidden folders left out");
    const Expected expected = countTree(tree.root(), includeHidden);
    // Each setting runs on the same tree and is compared with its own lstat count.
    StatisticsRun run({{tree.root(), tree.root()}}, TypeFilter(), includeHidden);
    Progress progress;
    run.run(progress);
    const StatisticsRecord& record = run.record();
    EXPECT_EQ(record.filesProcessed, expected.files);
    // Lengths are kept per size class, so the sum over all classes must equal the total length.
    EXPECT_EQ(std::accumulate(record.sizeBytes.begin(), record.sizeBytes.end(), qint64(0)), expected.lengths);
    EXPECT_EQ(record.diskBytes, expected.diskBytes);
    EXPECT_EQ(record.overhang, expected.overhang);
    EXPECT_EQ(record.sparseSaving, expected.sparseSaving);
    EXPECT_EQ(record.waste4K, expected.slack4K);
    qint64 typeDiskBytes = 0;
    // The per-type disk bytes must add up to the same allocated total.
    for (const TypeLine& line : record.types.lines()) typeDiskBytes += line.diskBytes;
    EXPECT_EQ(typeDiskBytes, expected.diskBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsDiskUse, ::testing::ValuesIn(testkit::diskTreeCases()),
                         testkit::diskTreeCaseName);

TEST(StatisticsDiskUse, HiddenFoldersCountOnlyWhenWalked) {
  TempTree tree;
  tree.file(QStringLiteral(".cache/big"), kHiddenSize, 'x');
  tree.file(QStringLiteral(".profile"), 10, 'p');
  tree.file(QStringLiteral("docs/a.txt"), 10, 'a');
  Progress progress;
  StatisticsRun walked({{tree.root(), tree.root()}}, TypeFilter(), true);
  walked.run(progress);
  StatisticsRun visibleOnly({{tree.root(), tree.root()}}, TypeFilter(), false);
  visibleOnly.run(progress);
  // Walked: .cache/big, .profile and docs/a.txt make 3 files, and the two 10-byte files add 20 to
  // class 1. With hidden folders left out, .cache is skipped, giving 2 files and a hiddenCount of
  // 1.
  EXPECT_EQ(walked.record().filesProcessed, 3);
  EXPECT_EQ(walked.record().sizeBytes[1], 20);  // the two small files, "0 - 16K"
  EXPECT_EQ(walked.record().sizeCount[sizeClass(kHiddenSize)], 1);
  // Hidden files are counted either way, as designed; only the folders are left out.
  EXPECT_EQ(visibleOnly.record().filesProcessed, 2);
  EXPECT_EQ(visibleOnly.record().hiddenCount, 1);
  EXPECT_EQ(visibleOnly.record().sizeCount[sizeClass(kHiddenSize)], 0);
}

TEST(StatisticsDiskUse, TheOverhangPageMeasuresTheDrivesRowAndNamesTheHolesOfSparseFiles) {
  StatisticsRecord record;
  WalkEntry file;
  file.name = QStringLiteral("a.txt");
  file.size = 4097;
  file.allocatedBytes = 12288;  // as a file system that keeps a block ahead may give it
  WalkEntry sparse;
  sparse.name = QStringLiteral("disk.img");
  sparse.size = kSparseLength;
  sparse.allocatedBytes = 4096;
  WalkEntry link;
  link.name = QStringLiteral("link");
  link.size = 40;
  link.attributes = SystemAttribute;
  // The file gives 12288 - 4097 = 8191 of overhang, and the sparse file saves 2 GiB - 4096. The
  // link carries SystemAttribute and no allocation, so it adds to neither figure.
  for (const WalkEntry& entry : {file, sparse, link}) {
    record.sizeBytes[size_t(sizeClass(entry.size))] += entry.size;
    addDiskUse(record, entry, true);
  }
  EXPECT_EQ(record.overhang, 12288 - 4097);
  EXPECT_EQ(record.sparseSaving, kSparseLength - 4096);
  EXPECT_EQ(record.diskBytes, 12288 + 4096);
  // A link wastes nothing: the slack at 4K is the small file's alone (the sparse length is whole blocks).
  EXPECT_EQ(record.waste4K, 4095);

  // The drive's row is measured, the others stay hypothetical.
  const OverhangView measured = overhangView(record, 4096, true);
  EXPECT_EQ(measured.arrowRow, 0);
  EXPECT_EQ(measured.wasted[0], QStringLiteral("8,191"));
  EXPECT_EQ(measured.wasted[1], QStringLiteral("4,095"));
  // 16384 allocated bytes round to 0 MB. The saving of 2 GiB - 4096 shows as 2,048 MB.
  EXPECT_EQ(measured.actualSpaceUsed, QStringLiteral("Actual space used 0 MB"));
  EXPECT_EQ(measured.sparseSaving, QStringLiteral("Sparse files save 2,048 MB"));
  // At an 8192 cluster the rows swap: the 4K row becomes the computed 4,095, and the 8K row
  // carries the measured 8,191.
  const OverhangView at8K = overhangView(record, 8192, true);
  EXPECT_EQ(at8K.wasted[0], QStringLiteral("4,095"));
  EXPECT_EQ(at8K.wasted[1], QStringLiteral("8,191"));

  // Without measured sizes every row is computed from lengths, no sparse saving line is shown, and
  // space used counts the full 2 GiB length as 2,048 MB.
  const OverhangView lengths = overhangView(record, 4096, false);
  EXPECT_EQ(lengths.wasted[0], QStringLiteral("4,095"));
  EXPECT_FALSE(lengths.sparseSaving.has_value());
  EXPECT_EQ(lengths.actualSpaceUsed, QStringLiteral("Actual space used 2,048 MB"));
}

}  // namespace
}  // namespace tessaly
