// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/stats/overhang_view.h"
#include "core/stats/space_view.h"
#include "support/fake_host.h"

namespace tessaly {
namespace {

// Binary units, used to give the fake drives their free and total bytes.
constexpr double kKB = 1024.0;
constexpr double kMB = 1024.0 * 1024.0;
constexpr double kGB = 1024.0 * kMB;

// Builds a drive-list entry for a mount point, ticked unless told otherwise. Its text has a
// trailing space, while the bar labels in these checks show the bare mount point.
DriveListItem item(const QString& mountPoint, bool ticked = true) {
  DriveListItem drive;
  drive.text = mountPoint + u' ';
  drive.path = mountPoint;
  drive.ticked = ticked;
  return drive;
}

// Free and total are the fourth and fifth arguments to add. The small drive has 3,000 KB free of
// 9,000 KB, so alone it shows 3,000 free and 6,000 used in KB.
TEST(SpacePage, ASmallDriveShowsKilobytesAndABigOneBesideItTurnsEveryBarToMegabytes) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/small"), platform::DriveKind::Removable, {}, 3000 * kKB, 9000 * kKB);
  drives.add(QStringLiteral("/big"), platform::DriveKind::Fixed, {}, 1 * kGB, 2 * kGB);

  const SpaceView alone = diskSizeView({item(QStringLiteral("/small"))}, true);
  EXPECT_EQ(alone.unit, QStringLiteral("KB"));
  ASSERT_EQ(alone.bars.size(), 1u);
  EXPECT_EQ(alone.bars[0].label, QStringLiteral("/small"));
  EXPECT_DOUBLE_EQ(alone.bars[0].free, 3000);
  EXPECT_DOUBLE_EQ(alone.bars[0].used, 6000);
  EXPECT_EQ(alone.total, QStringLiteral("9,000"));
  EXPECT_EQ(alone.free, QStringLiteral("3,000"));
  EXPECT_EQ(alone.used, QStringLiteral("6,000"));

  // One unit on one axis: the small drive's bar is converted too, never drawn as 9,000 MB.
  const SpaceView both = diskSizeView({item(QStringLiteral("/small")), item(QStringLiteral("/big"))}, true);
  // With the 2 GB drive added, the unit becomes MB and the small drive's 9,000 KB becomes about
  // 8.79 MB. There are three bars: the two drives and the cumulative total.
  EXPECT_EQ(both.unit, QStringLiteral("MB"));
  ASSERT_EQ(both.bars.size(), 3u);
  EXPECT_NEAR(both.bars[0].free + both.bars[0].used, 9000 * kKB / kMB, 1e-9);
  EXPECT_DOUBLE_EQ(both.bars[1].free + both.bars[1].used, 2048);
  // The summed total is cut before its decimals, free and used are rounded.
  EXPECT_EQ(both.total, QStringLiteral("2,056"));
  // Worked in MB, free is 1,024 + 2.93 = 1,026.93, rounded to 1,027. Used is 1,024 + 5.86 =
  // 1,029.86, rounded to 1,030. The total, 2,048 + 8.79 = 2,056.79, is cut to 2,056.
  EXPECT_EQ(both.free, QStringLiteral("1,027"));
  EXPECT_EQ(both.used, QStringLiteral("1,030"));
}

// "/" has no free space, "/data" has 1 GB free of 4 GB, and "/gone" is marked not ready, so it
// never counts as shown. An unticked drive is not shown either.
TEST(SpacePage, TheCumulativeTotalBarNeedsTwoShownDrivesAndTheOption) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 0, 4 * kGB);
  drives.add(QStringLiteral("/data"), platform::DriveKind::Fixed, {}, 1 * kGB, 4 * kGB);
  drives.add(QStringLiteral("/gone"), platform::DriveKind::Removable, {}, 1 * kGB, 4 * kGB);
  drives.setReady(QStringLiteral("/gone"), false);
  const struct {
    QList<DriveListItem> list;
    bool cumulative;
    int shown;
    bool totalBar;
  } cases[] = {
      {{item(QStringLiteral("/"))}, true, 1, false},
      {{item(QStringLiteral("/")), item(QStringLiteral("/gone"))}, true, 1, false},
      {{item(QStringLiteral("/")), item(QStringLiteral("/data"), false)}, true, 1, false},
      // The first drive is full: the total still shows, though its free space equals the last drive's.
      {{item(QStringLiteral("/")), item(QStringLiteral("/data"))}, true, 2, true},
      {{item(QStringLiteral("/")), item(QStringLiteral("/data"))}, false, 2, false},
  };
  // A total bar is expected only when two drives are shown and the cumulative option is set. It
  // sums them in MB: 0 + 1,024 free and 4,096 + 3,072 = 7,168 used.
  for (const auto& c : cases) {
    const SpaceView view = diskSizeView(c.list, c.cumulative);
    EXPECT_EQ(view.drivesShown, c.shown);
    EXPECT_EQ(int(view.bars.size()), c.shown + (c.totalBar ? 1 : 0));
    if (c.totalBar) {
      EXPECT_EQ(view.bars.back().label, QStringLiteral("Total"));
      EXPECT_DOUBLE_EQ(view.bars.back().free, 1024);
      EXPECT_DOUBLE_EQ(view.bars.back().used, 7168);
    }
  }
}

// "/full" has 4 percent free and "/roomy" 6 percent, so the low-space mark switches on somewhere
// between those two.
TEST(SpacePage, NothingReadyOrNothingBigHidesTheChartAndLowFreeSpaceIsRed) {
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/empty"), platform::DriveKind::RamDisk, {}, 0, 0);
  drives.add(QStringLiteral("/full"), platform::DriveKind::Fixed, {}, 0.04 * kGB, 1 * kGB);
  drives.add(QStringLiteral("/roomy"), platform::DriveKind::Fixed, {}, 0.06 * kGB, 1 * kGB);
  // With its only drive unticked nothing is shown, and the summary text stays empty.
  const SpaceView none = diskSizeView({item(QStringLiteral("/full"), false)}, true);
  EXPECT_FALSE(none.chartShown);
  EXPECT_EQ(none.drivesShown, 0);
  EXPECT_TRUE(none.total.isEmpty());
  // A ready drive of size zero counts as shown, yet there is nothing to draw, so the chart stays
  // hidden.
  const SpaceView zero = diskSizeView({item(QStringLiteral("/empty"))}, true);
  EXPECT_FALSE(zero.chartShown);
  EXPECT_EQ(zero.drivesShown, 1);
  EXPECT_TRUE(diskSizeView({item(QStringLiteral("/full"))}, true).lowSpace);
  EXPECT_FALSE(diskSizeView({item(QStringLiteral("/roomy"))}, true).lowSpace);
}

// Thirteen drives, /d01 to /d13, each with i GB free of 100 GB; only the even ones are ticked.
TEST(SpacePage, TwelveReadyDrivesGetElevenPiesAndTheTotalOfThoseEleven) {
  testkit::FakeDriveTable drives;
  QList<DriveListItem> list;
  for (int i = 1; i <= 13; ++i) {
    const QString mountPoint = QStringLiteral("/d%1").arg(i, 2, 10, QLatin1Char('0'));
    drives.add(mountPoint, platform::DriveKind::Fixed, {}, i * kGB, 100 * kGB);
    list.append(item(mountPoint, i % 2 == 0));  // checked or not, every ready drive gets a pie
  }
  // Taking /d05 away leaves twelve ready drives. The first eleven (/d01 to /d12 without /d05) get
  // pies and /d13 gets none, so index 4 is /d06.
  drives.setReady(QStringLiteral("/d05"), false);
  const SpacePies pies = diskSizePies(list);
  ASSERT_EQ(pies.drives.size(), 11u);
  // Each title is the mount point, two spaces, then the free percentage to one decimal.
  EXPECT_EQ(pies.drives[0].title, QStringLiteral("/d01  1.0% free"));
  EXPECT_EQ(pies.drives[4].title, QStringLiteral("/d06  6.0% free"));
  EXPECT_EQ(pies.drives[10].title, QStringLiteral("/d12  12.0% free"));
  EXPECT_DOUBLE_EQ(pies.drives[0].used, 99 * kGB);
  EXPECT_DOUBLE_EQ(pies.drives[0].free, 1 * kGB);
  // 1+2+3+4+6+...+12 = 73 GB free of 1,100 GB.
  EXPECT_DOUBLE_EQ(pies.total.free, 73 * kGB);
  // 73 / 1,100 = 6.636 percent, shown as 6.6.
  EXPECT_EQ(pies.total.title, QStringLiteral("TOTAL 6.6% free"));
}

// The percentage is cut, not rounded: 45.678 gives 45.6 and 2 / 3 gives 66.6. A total of zero
// gives 0.0 whatever the free value.
TEST(SpacePage, FreePercentagesAreCutToOneDecimalAndADriveOfSizeZeroDoesNotFail) {
  const struct {
    double free, total;
    const char* text;
  } cases[] = {{45.678, 100, "45.6"}, {1, 3, "33.3"}, {2, 3, "66.6"},
               {100, 100, "100.0"},   {5, 0, "0.0"},  {0, 0, "0.0"}};
  for (const auto& c : cases) EXPECT_EQ(freePercentText(c.free, c.total), QString::fromLatin1(c.text)) << c.text;
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/zero"), platform::DriveKind::RamDisk, {}, 0, 0);
  const SpacePies pies = diskSizePies({item(QStringLiteral("/zero"))});
  ASSERT_EQ(pies.drives.size(), 1u);
  EXPECT_EQ(pies.drives[0].title, QStringLiteral("/zero  0.0% free"));
  EXPECT_EQ(pies.total.title, QStringLiteral("TOTAL 0.0% free"));
}

// With five drives, each angle and the total advance together from 10 to 14, and the new angle is
// returned. Angles wrap past 360, so 358 becomes 2. With six drives nothing is returned and the
// drive angles stay as they were, while the total here ends at 0.
TEST(SpacePage, WithFiveDrivesEveryPieTurnsTogetherAndWithSixOnlyTheTotalTurns) {
  PieAngles five{{10, 10, 10}, 10};
  EXPECT_EQ(spinPies(five, 5), std::optional<int>(14));
  EXPECT_EQ(five.drives, (std::vector<int>{14, 14, 14}));
  EXPECT_EQ(five.total, 14);
  PieAngles round{{358}, 358};
  EXPECT_EQ(spinPies(round, 1), std::optional<int>(2));

  PieAngles six{{10, 20, 30, 40, 50, 60}, 358};
  EXPECT_EQ(spinPies(six, 6), std::nullopt);
  EXPECT_EQ(six.drives, (std::vector<int>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(six.total, 0);
}

// By the cases: up to two drives step 6 to 60; three or four step 3 to 30; five or six step 2 to
// 20; seven or more step 2 to 10.
TEST(SpacePage, TheBarDepthGrowsLessForMoreDrives) {
  const struct {
    int drives, step, limit;
  } cases[] = {{0, 6, 60}, {2, 6, 60}, {3, 3, 30}, {4, 3, 30}, {5, 2, 20}, {6, 2, 20}, {7, 2, 10}, {12, 2, 10}};
  for (const auto& c : cases) {
    const DepthAnimation animation = depthAnimation(c.drives);
    EXPECT_EQ(animation.step, c.step) << c.drives;
    EXPECT_EQ(animation.limit, c.limit) << c.drives;
  }
}

// The page as designed, worked out from the files' lengths.
constexpr bool kLengthsAlone = false;

// Puts all the bytes in size class 7 and adds the slack of a single file of that length. The file
// count is what the page reports as scanned.
StatisticsRecord recordOfBytes(qint64 bytes) {
  StatisticsRecord record;
  record.sizeBytes[7] = bytes;
  record.filesSelected = 1234;
  addSlack(record, bytes);
  return record;
}

// Below 1,048,576 bytes the total is shown in KB, rounded: 1,048,575 bytes is 1,023.999 KB, shown
// as 1,024 KB, and 512 bytes is 1 KB. From 1,048,576 on it is shown in MB.
TEST(OverhangPage, TotalsBelowOneMegabyteShowInKilobytesAndFromThereInMegabytes) {
  const struct {
    qint64 bytes;
    const char* size;
  } cases[] = {{1048575, "1,024 KB"}, {1048576, "1 MB"}, {512, "1 KB"}, {10 * 1048576 + 1, "10 MB"}};
  for (const auto& c : cases)
    EXPECT_EQ(overhangView(recordOfBytes(c.bytes), 4096, kLengthsAlone).totalSize, QString::fromLatin1(c.size));
  // The unit of the actual space used is chosen by the files' total alone.
  const OverhangView nearly = overhangView(recordOfBytes(1048575), 4096, kLengthsAlone);
  // At 4K clusters, one file of 1,048,575 bytes wastes 1 byte, making exactly 1,048,576. That
  // would read "1 MB", yet the KB unit holds.
  EXPECT_EQ(nearly.actualSpaceUsed, QStringLiteral("Actual space used 1,024 KB"));
}

// Rows count up from 4K at 0 to 64K at 4. A cluster size outside those five, or 0, puts the arrow
// nowhere and leaves the actual space unset, while the page stays enabled.
TEST(OverhangPage, TheArrowMarksTheDrivesClusterSizeAndTheBarsRunFrom64KTo4K) {
  const StatisticsRecord record = recordOfBytes(4097);
  const struct {
    qint64 clusterSize;
    int row;
  } cases[] = {{4096, 0}, {8192, 1}, {16384, 2}, {32768, 3}, {65536, 4}, {2048, -1}, {0, -1}};
  for (const auto& c : cases) {
    const OverhangView view = overhangView(record, c.clusterSize, kLengthsAlone);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.arrowRow, c.row) << c.clusterSize;
    EXPECT_EQ(view.actualSpaceUsed.has_value(), c.row >= 0) << c.clusterSize;
  }
  // The wasted texts run from 4K to 64K, as the record's fields do. The percentages run the other
  // way, so index 0 is 64K: 61,439 × 100 / (4,097 + 61,439). At 64K the file takes 4,097 + 61,439
  // = 65,536 bytes, or 64 KB.
  const OverhangView view = overhangView(record, 65536, kLengthsAlone);
  EXPECT_EQ(view.wasted,
            (std::array<QString, 5>{QStringLiteral("4,095"), QStringLiteral("4,095"), QStringLiteral("12,287"),
                                    QStringLiteral("28,671"), QStringLiteral("61,439")}));
  EXPECT_EQ(view.numFiles, QStringLiteral("Number of files scanned: 1,234"));
  EXPECT_EQ(view.actualSpaceUsed, QStringLiteral("Actual space used 64 KB"));
  EXPECT_DOUBLE_EQ(view.percentWasted[0], 61439.0 * 100 / (4097 + 61439));
  EXPECT_DOUBLE_EQ(view.percentWasted[4], 4095.0 * 100 / (4097 + 4095));
}

// Files alone are not enough: with no bytes counted, the page is disabled.
TEST(OverhangPage, ARunThatCountedNoByteDisablesThePage) {
  StatisticsRecord record;
  record.filesSelected = 3;  // three empty files
  EXPECT_FALSE(overhangView(record, 4096, kLengthsAlone).enabled);
}

}  // namespace
}  // namespace tessaly
