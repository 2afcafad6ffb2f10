// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBarSet>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTabWidget>

#include "stats_window_fixture.h"
#include "support/grid_checks.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/scan/drive_check_list.h"
#include "ui/stats/attribute_page.h"
#include "ui/stats/listing_chart_page.h"
#include "ui/stats/space_page.h"
#include "ui/stats/stat_chart_view.h"
#include "ui/stats/time_page.h"
#include "ui/stats/types_page.h"

namespace tessaly {
namespace {

using testkit::StatsWindowTest;

// Tests the statistics window's chart pages: Space, Types, the date listings, Attribute and Time.
// Each test fills the fixture's drives or temporary tree and then runs collect or the Space page's
// own refresh. It then reads back the Qt Charts series, axes, overlay marks and labels of each
// StatChartView. onlySeries and categories return null or an empty list when a chart is not in the
// expected shape, so a wrong shape fails an assertion instead of crashing. Timer slots are called
// by hand so that each animation moves one tick at a time.
template <typename Series>
Series* onlySeries(const StatChartView& view) {
  const QList<QAbstractSeries*> series = view.chart()->series();
  // Returns null both when the chart holds more or fewer than one series and when its single
  // series is of another type, so every caller asserts against null before use.
  return series.size() == 1 ? qobject_cast<Series*>(series.front()) : nullptr;
}

// The labels under the bars of the Space page.
QStringList categories(const StatChartView& view) {
  const QList<QAbstractAxis*> axes = view.chart()->axes(Qt::Horizontal);
  // Only the first horizontal axis is read; an axis that is not a category axis gives an empty
  // list.
  auto* labels = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
  return labels ? labels->categoriesLabels() : QStringList();
}

// Fills the Space page's drive list directly and refreshes it, so the page is rebuilt from the
// given mount points without any drive picker.
class SpacePageTest : public StatsWindowTest {
 protected:
  SpacePage& space() { return *window.spacePage; }
  // The drive list holds these mount points, each ticked as asked.
  void listDrives(const QList<std::pair<QString, bool>>& mountPoints) {
    QList<DriveListItem> items;
    for (const auto& [mountPoint, ticked] : mountPoints) {
      DriveListItem item;
      item.text = mountPoint + u' ';
      item.path = mountPoint;
      item.ticked = ticked;
      items.append(item);
    }
    // Replacing the items and then calling doDiskSize redraws bars, labels and pies from the
    // ticked items; each call replaces the whole selection.
    space().pckStatDrive->setItems(items);
    space().doDiskSize();
  }
};

TEST_F(SpacePageTest, OneDriveHasNoTotalBarAndTwoDrivesHaveOne) {
  drives.add(QStringLiteral("/data"), platform::DriveKind::Fixed, {}, 1e9, 3e9);
  window.show();
  // "/" is not added by this test. With only it ticked, the axis holds its single label and no
  // Total bar.
  listDrives({{QStringLiteral("/"), true}, {QStringLiteral("/data"), false}});
  EXPECT_EQ(categories(*space().chartBars), QStringList{"/"});
  listDrives({{QStringLiteral("/"), true}, {QStringLiteral("/data"), true}});
  // Two ticked drives add a Total bar after their own bars.
  EXPECT_EQ(categories(*space().chartBars), (QStringList{"/", "/data", "Total"}));
  auto* bars = onlySeries<QStackedBarSeries>(*space().chartBars);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->barSets().size(), 2);
  EXPECT_EQ(bars->barSets()[0]->color(), QColor(0, 0, 255));    // used, below
  EXPECT_EQ(bars->barSets()[1]->color(), QColor(255, 0, 255));  // free, on top
  // The previous step shows Total, so this click turns the box off, and the Total category
  // disappears.
  space().cbTotal->click();
  EXPECT_EQ(categories(*space().chartBars), (QStringList{"/", "/data"}));
}

TEST_F(SpacePageTest, ASmallDriveAloneShowsKilobytesAndBesideABigOneMegabytes) {
  drives.add(QStringLiteral("/small"), platform::DriveKind::Fixed, {}, 1000 * 1024.0, 9000 * 1024.0);
  drives.add(QStringLiteral("/big"), platform::DriveKind::Fixed, {}, 1024.0 * 1024 * 1024, 2048.0 * 1024 * 1024);
  window.show();
  // The fourth argument of add is the free space and the fifth is the total: 1,000 KB free of
  // 9,000 KB, so 8,000 KB is used.
  listDrives({{QStringLiteral("/small"), true}, {QStringLiteral("/big"), false}});
  EXPECT_EQ(space().lblTotal->text(), QStringLiteral("9,000"));
  EXPECT_EQ(space().lblTot->text(), QStringLiteral("KB"));
  EXPECT_EQ(space().lblFree->text(), QStringLiteral("1,000"));
  EXPECT_EQ(space().lblPct->text(), QStringLiteral("KB "));
  EXPECT_EQ(space().lblUsed->text(), QStringLiteral("8,000"));
  // The first mark carries the used part of the single drive.
  const std::vector<BarMark>& marks = space().chartBars->overlay().marks;
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].text, QStringLiteral("8,000 KB"));

  // Adding /big, 2,048 MB in total, switches every figure to MB; the total shown is /big's 2,048
  // plus /small's roughly 8.8.
  listDrives({{QStringLiteral("/small"), true}, {QStringLiteral("/big"), true}});
  EXPECT_EQ(space().lblTot->text(), QStringLiteral("MB"));
  EXPECT_EQ(space().lblTotal->text(), QStringLiteral("2,056"));
  EXPECT_EQ(space().chartBars->overlay().marks[0].text, QStringLiteral("8 MB"));
}

TEST_F(SpacePageTest, LowFreeSpaceIsRedAndNoReadyDriveHidesTheChart) {
  drives.add(QStringLiteral("/full"), platform::DriveKind::Fixed, {}, 1e9, 100e9);
  drives.add(QStringLiteral("/gone"), platform::DriveKind::Fixed, {}, 1e9, 100e9);
  drives.setReady(QStringLiteral("/gone"), false);
  window.show();
  listDrives({{QStringLiteral("/full"), true}});
  // 1 GB free of 100 GB, that is 1 %, turns the free figure red.
  EXPECT_EQ(space().lblFree->palette().color(QPalette::WindowText), QColor(Qt::red));
  // Choosing another drive must reset the colour rather than leave it red.
  listDrives({{QStringLiteral("/"), true}});
  EXPECT_NE(space().lblFree->palette().color(QPalette::WindowText), QColor(Qt::red));
  // A selection whose only drive is not ready hides the bar chart and blanks the totals.
  listDrives({{QStringLiteral("/gone"), true}});
  EXPECT_FALSE(space().chartBars->isVisible());
  EXPECT_TRUE(space().lblTotal->text().isEmpty());
}

TEST_F(SpacePageTest, TwelveReadyDrivesGetElevenPiesThatTurnOnlyTheTotalOne) {
  QList<std::pair<QString, bool>> list;
  for (int i = 1; i <= 12; ++i) {
    const QString mountPoint = QStringLiteral("/d%1").arg(i, 2, 10, QLatin1Char('0'));
    drives.add(mountPoint, platform::DriveKind::Fixed, {}, 1e9 * i, 100e9);
    // Drive /dNN has N GB free of 100 GB, and only /d01 is ticked for the bars.
    list.append({mountPoint, i == 1});
  }
  window.show();
  listDrives(list);
  // rgSpace1 switches to the pies, which cover ready drives whether or not they are ticked in the
  // list.
  space().rgSpace1->click();
  for (size_t i = 0; i < space().pies.size(); ++i) {
    ASSERT_TRUE(space().pies[i]->isVisible()) << i;
    auto* pie = onlySeries<QPieSeries>(*space().pies[i]);
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->slices().size(), 2);
    EXPECT_EQ(pie->slices()[0]->color(), QColor(0, 0, 255));
    EXPECT_EQ(pie->slices()[1]->color(), QColor(255, 0, 255));
  }
  // Eleven pies means /d12 has none; /d11 has 11 GB of 100 GB free, which is 11.0 %.
  EXPECT_EQ(space().pies[10]->title(), QStringLiteral("/d11  11.0% free"));
  EXPECT_EQ(space().pieTotal->title(), QStringLiteral("TOTAL 6.0% free"));  // 66 of 1,100 GB
  const PieAngles before = space().pieAngles();
  // With this many drives, one tick turns only the total pie, by 2.
  space().Timer1Timer();
  EXPECT_EQ(space().pieAngles().drives, before.drives);
  EXPECT_EQ(space().pieAngles().total, before.total + 2);
  // The scroll bar shows here but stays hidden in the three-drive test below.
  EXPECT_TRUE(space().ScrollBar1->isVisible());
}

TEST_F(SpacePageTest, WithFewDrivesEveryPieTurnsTogetherAndAClickStopsThem) {
  drives.add(QStringLiteral("/data"), platform::DriveKind::Fixed, {}, 1e9, 3e9);
  // A drive with zero capacity still gets a pie.
  drives.add(QStringLiteral("/zero"), platform::DriveKind::RamDisk, {}, 0, 0);
  window.show();
  listDrives({{QStringLiteral("/"), true}, {QStringLiteral("/data"), false}, {QStringLiteral("/zero"), false}});
  space().rgSpace1->click();
  // Its pie is titled 0.0 % free.
  EXPECT_EQ(space().pies[2]->title(), QStringLiteral("/zero  0.0% free"));
  EXPECT_TRUE(space().Timer1.isActive());
  space().Timer1Timer();
  space().Timer1Timer();
  // Two ticks bring every angle to 8, so each pie turns 4 per tick when there are few drives.
  EXPECT_EQ(space().pieAngles().drives, (std::vector<int>{8, 8, 8}));
  EXPECT_EQ(space().pieAngles().total, 8);
  // The scroll bar follows the angle even while it is hidden.
  EXPECT_EQ(space().ScrollBar1->value(), 8);
  EXPECT_FALSE(space().ScrollBar1->isVisible());
  // A click on any pie stops the shared timer.
  Q_EMIT space().pies[0]->clicked();
  EXPECT_FALSE(space().Timer1.isActive());
}

TEST_F(SpacePageTest, TheBarsGrowDeeperUntilTheLimitForTheirNumber) {
  window.show();
  listDrives({{QStringLiteral("/"), true}});
  EXPECT_EQ(space().chartBars->depthPercent(), 1);
  EXPECT_TRUE(space().Timer2.isActive());
  for (int tick = 0; tick < 20; ++tick) space().Timer2Timer();
  // Going from 1 to 61 over these 20 ticks is 3 per tick. For a single bar the depth reaches 61
  // and Timer2 stops itself.
  EXPECT_EQ(space().chartBars->depthPercent(), 61);
  EXPECT_FALSE(space().Timer2.isActive());
}

TEST_F(StatsWindowTest, TheTypesPieShowsTheTwelveLargestExtensionsWithTheirShares) {
  // Extension .eNN holds one file of N thousand bytes; the twelve largest are .e02 to .e13, and
  // .e01 is left out.
  for (int i = 1; i <= 13; ++i) tree.file(QStringLiteral("f.e%1").arg(i, 2, 10, QLatin1Char('0')), 1000 * i, 'x');
  collect({root(QString(), QStringLiteral("tree"))});
  auto* pie = onlySeries<QPieSeries>(*window.typesPage->chartPie);
  ASSERT_NE(pie, nullptr);
  EXPECT_LE(pie->count(), 12);
  EXPECT_DOUBLE_EQ(pie->sum(), 90000);  // 2 ... 13 thousand, and no totals row
  EXPECT_EQ(pie->slices().back()->label(), QStringLiteral("E13 File 14.4 %"));
  // The largest slice, placed last, is pulled out of the pie.
  EXPECT_TRUE(pie->slices().back()->isExploded());
  EXPECT_EQ(pie->slices().front()->label(), QStringLiteral("E05 File 5.6 %"));
  EXPECT_EQ(pie->slices()[1]->label(), QStringLiteral("E06 File 6.7 %"));
  EXPECT_EQ(pie->slices()[5]->label(), QStringLiteral("Other 10 %"));  // 2 + 3 + 4 thousand, after .E09's 9
  // The sort button belongs to the listing, so it stays hidden while the pie is shown.
  EXPECT_FALSE(window.typesPage->btSort->isVisible());

  // A click on the pie turns it, a second click stops it.
  Q_EMIT window.typesPage->chartPie->clicked();
  EXPECT_TRUE(window.typesPage->spinning());
  Q_EMIT window.typesPage->chartPie->clicked();
  EXPECT_FALSE(window.typesPage->spinning());

  // rgTypes[0] switches to the listing. The window is shown and the page made current so that
  // visibility means something.
  window.typesPage->rgTypes[0]->click();
  window.show();
  showPage(kTypesPage);
  EXPECT_TRUE(window.typesPage->btSort->isVisible());
  // The sort items behave as a group, so choosing Files unchecks Extension.
  window.typesPage->sortItems[size_t(TypeSort::Files)]->trigger();
  EXPECT_TRUE(window.typesPage->sortItems[size_t(TypeSort::Files)]->isChecked());
  EXPECT_FALSE(window.typesPage->sortItems[size_t(TypeSort::Extension)]->isChecked());
  // Whatever the sort, the totals row stays last.
  EXPECT_EQ(window.typesPage->table().rows.back().cells.value(1), QStringLiteral("Totals"));
}

TEST_F(StatsWindowTest, TheTypesListingShowsAFiveBillionByteFileAndItsAverageWhole) {
  // The sparse file has a 5,000,000,000-byte size without taking that much disk; an empty result
  // means it could not be made.
  ASSERT_FALSE(tree.sparseFile(QStringLiteral("disk.img"), 5'000'000'000).isEmpty());
  tree.file(QStringLiteral("note.txt"), 10, 'n');
  collect({root(QString(), QStringLiteral("tree"))});
  window.typesPage->rgTypes[0]->click();
  window.show();
  showPage(kTypesPage);
  GridView& grid = *window.typesPage->gridTypes;
  const ResultTable& table = window.typesPage->table();
  int imageRow = -1;
  for (int row = 0; row < int(table.rows.size()); ++row) {
    // The case of the extension is not fixed, so the row is matched case-insensitively.
    if (table.rows[size_t(row)].cells.value(0).compare(QStringLiteral(".img"), Qt::CaseInsensitive) == 0)
      imageRow = row;
  }
  ASSERT_GE(imageRow, 0);
  for (int column : {2, 4}) {  // "Size" and "Avg File Size"
    // The value is above the 32-bit range. With a single file its average equals its size, and
    // both cells must fit their column without being cut off.
    EXPECT_EQ(grid.model()->index(imageRow, column).data().toString(), QStringLiteral("5,000,000,000")) << column;
    EXPECT_TRUE(testkit::cellShownWhole(grid, imageRow, column)) << column;
  }
  // The totals row is last and holds 5,000,000,000 + 10.
  const int totals = int(table.rows.size()) - 1;
  EXPECT_EQ(grid.model()->index(totals, 2).data().toString(), QStringLiteral("5,000,000,010"));
  EXPECT_TRUE(testkit::cellShownWhole(grid, totals, 2));
}

TEST_F(StatsWindowTest, DateChartsDrawTheirTenBarsInThePaletteAfterTheListing) {
  tree.file(QStringLiteral("a"), 10, 'a');
  collect({root(QString(), QStringLiteral("tree"))});
  ListingChartPage& access = *window.accessPage;
  // rbListing shows the date listing, and rbByCount then switches to a chart by file count.
  access.rbListing->click();
  EXPECT_TRUE(access.listingShown());
  EXPECT_EQ(access.model->table().headings.value(0), QStringLiteral("Accessed Date"));
  access.rbByCount->click();
  EXPECT_EQ(access.chart->title(), QStringLiteral("Access Date (Number of files)"));
  std::vector<QColor> colours;
  // Colours are gathered in series order and then in bar-set order, so they must match the
  // ten-colour palette in sequence.
  for (QAbstractSeries* series : access.chart->chart()->series()) {
    for (QBarSet* set : qobject_cast<QAbstractBarSeries*>(series)->barSets()) colours.push_back(set->color());
  }
  const std::vector<QColor> palette{QColor(255, 0, 0), QColor(128, 0, 0),  QColor(0, 0, 255),   QColor(255, 255, 0),
                                    QColor(0, 128, 0), QColor(0, 255, 0),  QColor(255, 0, 255), QColor(0, 128, 128),
                                    QColor(0, 0, 128), QColor(0, 255, 255)};
  EXPECT_EQ(colours, palette);
  // A mark beside each bar that has a length: the one file, accessed today.
  ASSERT_EQ(access.chart->overlay().marks.size(), 1u);
  EXPECT_EQ(access.chart->overlay().marks[0].text, QStringLiteral("100 %"));
  EXPECT_EQ(access.chart->overlay().marks[0].at, QPointF(1, 1));
}

TEST_F(StatsWindowTest, TwoRunsLeaveFourBarsInEachAttributeChartWithTheSecondRunsShares) {
  tree.file(QStringLiteral("one/.hidden"), 100, 'h');
  tree.file(QStringLiteral("one/plain"), 300, 'p');
  tree.file(QStringLiteral("two/.a"), 100, 'a');
  tree.file(QStringLiteral("two/.b"), 100, 'b');
  collect({root(QStringLiteral("one"), QStringLiteral("one"))});
  collect({root(QStringLiteral("two"), QStringLiteral("two"))});
  // The second run replaces the first, so each chart still has four bars and no bars are added for
  // the first run.
  for (StatChartView* chart : {window.attributePage->chartFiles, window.attributePage->chartSize}) {
    auto* bars = onlySeries<QHorizontalBarSeries>(*chart);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    ASSERT_EQ(bars->barSets()[0]->count(), 4);
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(3), 100);  // hidden, the top bar: both files of the second run
    EXPECT_DOUBLE_EQ(bars->barSets()[0]->at(0), 0);
  }
  // The labels put hidden at index 0 while the chart puts it on top at bar 3, so the two orders
  // run opposite ways. Both second-run files are hidden: 2 files and 200 bytes.
  EXPECT_EQ(window.attributePage->counts[0]->text(), QStringLiteral("2"));
  EXPECT_EQ(window.attributePage->sizes[0]->text(), QStringLiteral("200"));
  EXPECT_EQ(window.attributePage->chartFiles->overlay().marks[3].text, QStringLiteral("100 %"));
}

TEST_F(StatsWindowTest, NoAccessAfterHalfPastMidnightHidesTheAccessTimeLine) {
  const QDate day = QDate::currentDate().addDays(-3);
  const auto at = [&day](int hour, int minute) { return QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch(); };
  tree.file(QStringLiteral("early"), 10, 'e');
  // The access time comes first and the modified time second: 00:10 and 14:45 on the same day.
  tree.setTimes(QStringLiteral("early"), at(0, 10), at(14, 45));
  collect({root(QString(), QStringLiteral("tree"))});
  const QList<QAbstractSeries*> lines = window.timePage->Chart4->chart()->series();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0]->name(), QStringLiteral("Access Time"));
  // When every access falls in the first half hour, 00:00 to 00:29, both the access line and its
  // legend marker are hidden.
  EXPECT_FALSE(lines[0]->isVisible());
  EXPECT_FALSE(window.timePage->Chart4->chart()->legend()->markers(lines[0]).front()->isVisible());
  auto* modified = qobject_cast<QLineSeries*>(lines[2]);
  ASSERT_NE(modified, nullptr);
  // The day is split into 48 half-hour slots; 14:45 falls in slot 14 × 2 + 1 = 29.
  EXPECT_EQ(modified->count(), 48);
  EXPECT_DOUBLE_EQ(modified->at(29).y(), 1);  // 14:30 - 14:59

  // An access at 00:40 lands in slot 1, and after a new run the access line shows again.
  tree.setTimes(QStringLiteral("early"), at(0, 40), at(14, 45));
  collect({root(QString(), QStringLiteral("tree"))});
  EXPECT_TRUE(window.timePage->Chart4->chart()->series()[0]->isVisible());
}

}  // namespace
}  // namespace tessaly
