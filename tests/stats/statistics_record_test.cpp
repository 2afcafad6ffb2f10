// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numeric>

#include "core/stats/cluster_overhang.h"
#include "core/stats/statistics_run.h"
#include "support/fake_host.h"

namespace tessaly {
namespace {

// A fixed today is passed to crunchNumbers, so age classes don't move with the clock.
const QDate kToday(2024, 6, 15);

// Only name and size are set. Stamps and attributes keep their defaults, which the checks treat as
// no date and no attribute.
WalkEntry fileEntry(const QString& name, qint64 size) {
  WalkEntry entry;
  entry.name = name;
  entry.size = size;
  return entry;
}

// Packs a local date and time, noon by default, into the DOS stamp form the walk entries carry.
DosStamp stampAt(const QDate& date, const QTime& time = QTime(12, 0)) { return packDosStamp(QDateTime(date, time)); }

// Runs crunchNumbers for one entry into a fresh record. The overhang flag decides whether cluster
// slack is added.
StatisticsRecord crunched(const WalkEntry& entry, const TypeFilter& filter = {}, bool overhang = false) {
  StatisticsRecord record;
  crunchNumbers(record, entry, filter, overhang, kToday);
  return record;
}

// Classes count from 1 and include their upper bound. 16,384 bytes is still class 1 and 16,385 is
// class 2. Everything above 16,777,216 lands in class 12, 5 GB included.
TEST(StatisticsClasses, SizeClassesEndAtTheirUpperBoundsInclusive) {
  const struct {
    qint64 size;
    int sizeClass;
  } cases[] = {{0, 1}, {16384, 1}, {16385, 2}, {32768, 2}, {16777216, 11}, {16777217, 12}, {5LL << 30, 12}};
  for (const auto& c : cases) EXPECT_EQ(sizeClass(c.size), c.sizeClass) << c.size;
  const StatisticsRecord record = crunched(fileEntry(QStringLiteral("a"), 16385));
  EXPECT_EQ(record.sizeCount[2], 1);
  EXPECT_EQ(record.sizeBytes[2], 16385);
}

// Eight classes reach 1,460 days, and 1,461 is class 9; a date in the future counts as class 1.
// Both the write and creation stamps are set, so the modified and created classes follow the same
// day.
TEST(StatisticsClasses, AgeClassesOfTheThreeDatesStopAt7And1460Days) {
  const struct {
    int daysAgo;
    int ageClass;
  } cases[] = {{0, 1}, {7, 1}, {8, 2}, {30, 2}, {31, 3}, {1460, 8}, {1461, 9}, {-3, 1}};
  for (const auto& c : cases) {
    WalkEntry entry = fileEntry(QStringLiteral("a"), 10);
    entry.writeStamp = stampAt(kToday.addDays(-c.daysAgo));
    entry.creationStamp = entry.writeStamp;
    const StatisticsRecord record = crunched(entry);
    EXPECT_EQ(record.ageModifiedCount[size_t(c.ageClass)], 1) << c.daysAgo;
    EXPECT_EQ(record.ageCreatedBytes[size_t(c.ageClass)], 10) << c.daysAgo;
    // No access date: "Not recorded", and no access half-hour either.
    EXPECT_EQ(record.ageAccessedCount[0], 1);
    EXPECT_EQ(std::accumulate(record.hourAccessed.begin(), record.hourAccessed.end(), qint64(0)), 0);
  }
}

// The slot is minutes since midnight divided by 30: 12:29 is 749 / 30 = 24. crunchNumbers skips
// slot 0, so a time before 0:30 adds nothing to hourModified.
TEST(StatisticsClasses, HalfHourSlotsLeaveOutTheFirstHalfHour) {
  const struct {
    QTime time;
    int slot;
  } cases[] = {{QTime(0, 15), 0}, {QTime(0, 30), 1}, {QTime(12, 29), 24}, {QTime(23, 59), 47}};
  for (const auto& c : cases) {
    WalkEntry entry = fileEntry(QStringLiteral("a"), 1);
    entry.writeStamp = stampAt(kToday, c.time);
    EXPECT_EQ(halfHourSlot(entry.writeStamp), c.slot);
    const StatisticsRecord record = crunched(entry);
    const qint64 counted = std::accumulate(record.hourModified.begin(), record.hourModified.end(), qint64(0));
    EXPECT_EQ(counted, c.slot == 0 ? 0 : 1) << c.slot;
    EXPECT_EQ(record.hourModified[size_t(c.slot)], c.slot == 0 ? 0 : 1);
  }
  // A zero stamp has no slot.
  EXPECT_EQ(halfHourSlot(0), -1);
}

// Flags combine with bitwise or, and each set flag adds the file's count and bytes once.
TEST(StatisticsClasses, AFileCountsOnceInEachOfItsAttributes) {
  WalkEntry entry = fileEntry(QStringLiteral("a"), 100);
  entry.attributes = ReadOnlyAttribute | HiddenAttribute | ArchiveAttribute;
  const StatisticsRecord record = crunched(entry);
  EXPECT_EQ(record.readOnlyCount, 1);
  EXPECT_EQ(record.hiddenBytes, 100);
  EXPECT_EQ(record.archiveCount, 1);
  EXPECT_EQ(record.systemCount, 0);
  const StatisticsRecord plain = crunched(fileEntry(QStringLiteral("b"), 100));
  EXPECT_EQ(plain.readOnlyCount + plain.hiddenCount + plain.systemCount + plain.archiveCount, 0);
}

// "backup" has six characters, too long for a type line, while "html" and "HTML" merge into one
// ".HTML" line. The 3,000,000,000-byte file needs 64-bit sums. Lines come out in text order, with
// the extensionless line first.
TEST(TypeListLines, ExtensionsOfUpToFiveCharactersGetUpperCaseLinesInOrder) {
  StatisticsRecord record;
  for (const auto& [name, size] : std::initializer_list<std::pair<const char*, qint64>>{
           {"report.html", 10}, {"data.backup", 20}, {"README", 30}, {"page.HTML", 5}, {"a.doc", 3000000000LL}})
    crunchNumbers(record, fileEntry(QString::fromUtf8(name), size), {}, false, kToday);
  ASSERT_EQ(record.types.lines().size(), 3u);
  const std::vector<TypeLine>& lines = record.types.lines();
  EXPECT_EQ(lines[0].extension, QString());
  EXPECT_EQ(lines[0].bytes, 30);
  EXPECT_EQ(lines[1].extension, QStringLiteral(".DOC"));
  EXPECT_EQ(lines[1].bytes, 3000000000LL);
  EXPECT_EQ(lines[2].extension, QStringLiteral(".HTML"));
  EXPECT_EQ(lines[2].count, 2);
  EXPECT_EQ(lines[2].bytes, 15);
  // data.backup has no type line but counts everywhere else.
  EXPECT_EQ(record.filesSelected, 5);
  // Every file but the 3,000,000,000-byte one falls in size class 1.
  EXPECT_EQ(record.sizeCount[1], 4);

  // With the third argument set, insertType leaves an existing line's count as it was, so .DOC
  // stays at 1. A missing extension is added upper-cased with a count of 0, after .HTML.
  record.types.insertType(QStringLiteral(".xls"), 0, true);
  record.types.insertType(QStringLiteral(".doc"), 7, true);
  EXPECT_EQ(record.types.lines()[1].count, 1);
  EXPECT_EQ(record.types.lines()[3].extension, QStringLiteral(".XLS"));
  EXPECT_EQ(record.types.lines()[3].count, 0);
}

// Include and Exclude compare extensions without regard to case, and All ignores the list. An
// empty Include list selects nothing, and an empty Exclude list selects everything.
TEST(TypeFilters, TheThreeChoicesSelectByExtension) {
  const QStringList docAndTxt{QStringLiteral("*.doc\tWord document"), QStringLiteral("*.txt\tText")};
  const QStringList exe{QStringLiteral("*.exe\tProgram")};
  const struct {
    TypeFilter filter;
    const char* name;
    bool selected;
  } cases[] = {
      {TypeFilter(TypeChoice::All, exe), "b.exe", true},
      {TypeFilter(TypeChoice::Include, docAndTxt), "A.DOC", true},
      {TypeFilter(TypeChoice::Include, docAndTxt), "b.exe", false},
      {TypeFilter(TypeChoice::Include, {}), "A.DOC", false},
      {TypeFilter(TypeChoice::Exclude, exe), "b.EXE", false},
      {TypeFilter(TypeChoice::Exclude, exe), "README", true},
      {TypeFilter(TypeChoice::Exclude, {}), "b.exe", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.filter.isThisSelected(QString::fromUtf8(c.name)), c.selected) << c.name;
  // The extension is taken from the pattern before the tab, without the star, and lower-cased.
  EXPECT_EQ(extractExtension(QStringLiteral("*.DOC\tWord document")), QStringLiteral(".doc"));

  // A file the filter rejects counts nowhere: neither in filesSelected nor in the type lines.
  StatisticsRecord record;
  crunchNumbers(record, fileEntry(QStringLiteral("b.exe"), 1), TypeFilter(TypeChoice::Include, docAndTxt), false,
                kToday);
  EXPECT_EQ(record.filesSelected, 0);
  EXPECT_TRUE(record.types.lines().empty());
}

// Slack is the cluster size times the rounded-up number of clusters, minus the length. 4,097 bytes
// take two 4K clusters (8,192 − 4,097 = 4,095) or one 64K cluster (65,536 − 4,097 = 61,439). A
// length that is a whole number of clusters wastes nothing.
TEST(ClusterOverhang, SlackIsTheUnusedTailOfTheLastClusterForEachSize) {
  const StatisticsRecord odd = crunched(fileEntry(QStringLiteral("a"), 4097), {}, true);
  EXPECT_EQ(odd.waste4K, 4095);
  EXPECT_EQ(odd.waste8K, 4095);
  EXPECT_EQ(odd.waste16K, 12287);
  EXPECT_EQ(odd.waste32K, 28671);
  EXPECT_EQ(odd.waste64K, 61439);
  const StatisticsRecord even = crunched(fileEntry(QStringLiteral("b"), 8192), {}, true);
  EXPECT_EQ(even.waste4K, 0);
  EXPECT_EQ(even.waste8K, 0);
  EXPECT_EQ(even.waste16K, 8192);
  EXPECT_EQ(even.waste32K, 24576);
  EXPECT_EQ(even.waste64K, 57344);
  // Without the overhang flag, no slack is added.
  EXPECT_EQ(crunched(fileEntry(QStringLiteral("c"), 4097)).waste4K, 0);
  // wasteFor points at the field for a supported cluster size and gives nullptr for any other,
  // such as 2,048.
  EXPECT_EQ(*wasteFor(even, 16384), 8192);
  EXPECT_EQ(wasteFor(even, 2048), nullptr);
}

// The sixth argument to add is the block size the file system reports. For FAT the capacity picks
// the size: exactly 32 GB gives 32K, just over 16 GB gives 16K, exactly 16 GB gives 8K and
// 3,000,000,000 bytes gives 4K. At 2 GB the reported block size is used, and other file systems
// give their block size.
TEST(ClusterOverhang, AFatDrivesClusterSizeFollowsItsCapacityAndOtherDrivesAnswerForThemselves) {
  testkit::FakeDriveTable drives;
  const struct {
    const char* mountPoint;
    const char* fsType;
    double capacity;
    qint64 blockSize;
    qint64 clusterSize;
  } cases[] = {
      {"/big", "vfat", 34359738368.0, 512, 32768},  // exactly 32 GB
      {"/large", "vfat", 17179869185.0, 512, 16384}, {"/medium", "vfat", 17179869184.0, 512, 8192},
      {"/mid", "vfat", 3000000000.0, 512, 4096},     // the file system is not asked
      {"/small", "vfat", 2147483648.0, 2048, 2048},  // 2 GB: the file system is asked
      {"/ext", "ext4", 500e9, 4096, 4096},           {"/btrfs", "btrfs", 1e12, 16384, 16384},
  };
  for (const auto& c : cases) {
    const QString mountPoint = QString::fromLatin1(c.mountPoint);
    drives.add(mountPoint, platform::DriveKind::Fixed, {}, 0, c.capacity, c.blockSize);
    drives.setFileSystem(mountPoint, QString::fromLatin1(c.fsType));
  }
  // Paths below a mount point resolve to that drive.
  for (const auto& c : cases)
    EXPECT_EQ(computeClusterSize(QString::fromLatin1(c.mountPoint) + QStringLiteral("/folder")), c.clusterSize)
        << c.mountPoint;
  // A drive that is not ready has no cluster size, so the result is 0.
  drives.add(QStringLiteral("/gone"), platform::DriveKind::Removable, {}, 0, 3000000000.0);
  drives.setReady(QStringLiteral("/gone"), false);
  EXPECT_EQ(computeClusterSize(QStringLiteral("/gone")), 0);
}

}  // namespace
}  // namespace tessaly
