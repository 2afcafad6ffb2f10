// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <numeric>

#include "core/stats/record_views.h"
#include "core/stats/types_listing.h"
#include "support/fake_host.h"

namespace tessaly {
namespace {

// Each extension's files, the first holding all the bytes and taking all the blocks.
struct TypeFiles {
  // Extension text as passed to countFile. The tests give it in either case and expect the rows to
  // show it upper-cased.
  const char* extension;
  // Number of countFile calls to make. Zero makes none, so that extension gets no entry from this
  // helper.
  qint64 count;
  qint64 bytes;
  // Defaults to zero, so entries that omit it add nothing to the on-disk sums.
  qint64 diskBytes = 0;
};
// Builds a TypeList the way a run would, with one countFile call per file. The first call carries
// the whole byte and on-disk amounts and the others carry zero, so the count equals count while
// the sums equal bytes and diskBytes. For {".DOC", 2, 3001, 8192} that is countFile(".DOC", 3001,
// 8192) followed by countFile(".DOC", 0, 0).
TypeList typeListOf(std::initializer_list<TypeFiles> lines) {
  TypeList types;
  for (const TypeFiles& line : lines) {
    for (qint64 i = 0; i < line.count; ++i)
      types.countFile(QString::fromLatin1(line.extension), i == 0 ? line.bytes : 0, i == 0 ? line.diskBytes : 0);
  }
  return types;
}

// Collects one column from top to bottom, totals row included. QStringList::value gives an empty
// string for a row with fewer cells, so a short row yields an empty cell rather than an
// out-of-range read.
QStringList column(const ResultTable& table, int column) {
  QStringList cells;
  for (const ResultRow& row : table.rows) cells.append(row.cells.value(column));
  return cells;
}

// Registers descriptions under lower-case extensions while the listings are fed upper-case ones,
// so these checks rely on the description lookup ignoring case. Extensions with no entry fall back
// to a description such as "XLS File".
class TypesPage : public ::testing::Test {
 protected:
  TypesPage() {
    types.add(QStringLiteral(".doc"), {}, QStringLiteral("Word document"));
    types.add(QStringLiteral(".txt"), {}, QStringLiteral("Plain text"));
  }
  testkit::FakeFileTypes types;
};

// Row order puts the extensionless line first and the totals row last. The average is bytes over
// count, rounded: 3001 / 2 = 1500.5 shows as "1,501". The totals add every line: 3001 + 10 + 1200
// = 4,211 bytes, 2 + 1 + 1200 = 1,203 files and 8192 + 4096 + 4915200 = 4,927,488 on disk. The
// average is left blank.
TEST_F(TypesPage, RowsShowDescriptionsAmountsAveragesAndATotalsRowLast) {
  TypesListing listing(typeListOf({{".DOC", 2, 3001, 8192}, {"", 1, 10, 4096}, {".TXT", 1200, 1200, 4915200}}),
                       TypeFilter());
  const ResultTable table = listing.table();
  EXPECT_EQ(table.headings, (QStringList{"Extension", "Type", "Size", "# Files", "Avg File Size", "On disk"}));
  EXPECT_EQ(table.widthOf(1), 219);
  EXPECT_EQ(table.alignmentOf(1), CellAlignment::Left);
  EXPECT_EQ(table.alignmentOf(2), CellAlignment::Right);
  EXPECT_EQ(table.alignmentOf(5), CellAlignment::Right);
  ASSERT_EQ(table.rows.size(), 4u);
  // An empty extension is described as "No extension".
  EXPECT_EQ(table.rows[0].cells, (QStringList{"", "No extension", "10", "1", "10", "4,096"}));
  EXPECT_EQ(table.rows[1].cells, (QStringList{".DOC", "Word document", "3,001", "2", "1,501", "8,192"}));
  EXPECT_EQ(table.rows[2].cells, (QStringList{".TXT", "Plain text", "1,200", "1,200", "1", "4,915,200"}));
  EXPECT_EQ(table.rows[3].cells, (QStringList{"", "Totals", "4,211", "1,203", "", "4,927,488"}));
  // Sorting by space on disk runs largest first: 4,915,200, then 8,192, then 4,096. The totals
  // row, with its empty extension, stays at the bottom.
  listing.sort(TypeSort::OnDisk);
  EXPECT_EQ(column(listing.table(), 0), (QStringList{".TXT", ".DOC", "", ""}));
}

TEST_F(TypesPage, EveryChosenTypeGetsARowWithSelectedTypesOnly) {
  // Each chosen entry is a pattern and a description separated by a tab.
  const QStringList chosen{QStringLiteral("*.doc\tWord document"), QStringLiteral("*.xls\tSheet")};
  const TypeList found = typeListOf({{".DOC", 1, 100, 4096}});
  // With Include, a chosen extension the run never met still gets a zero row. It is described by
  // the fallback "XLS File", not by the text after the tab, so the rows are .DOC, .XLS and totals.
  const ResultTable included = TypesListing(found, TypeFilter(TypeChoice::Include, chosen)).table();
  ASSERT_EQ(included.rows.size(), 3u);
  EXPECT_EQ(included.rows[0].cells.mid(0, 1), QStringList{".DOC"});
  EXPECT_EQ(included.rows[1].cells, (QStringList{".XLS", "XLS File", "0", "0", "0", "0"}));
  // Exclude with the same list gives two rows.
  EXPECT_EQ(TypesListing(found, TypeFilter(TypeChoice::Exclude, chosen)).table().rows.size(), 2u);
  // The run's own list is left as it was.
  EXPECT_EQ(found.lines().size(), 1u);

  // With nothing counted, the table still has its totals row: all zeros except the blank average.
  const ResultTable empty = TypesListing(TypeList(), TypeFilter()).table();
  ASSERT_EQ(empty.rows.size(), 1u);
  EXPECT_EQ(empty.rows[0].cells, (QStringList{"", "Totals", "0", "0", "", "0"}));
}

// Amounts are picked so that text order and numeric order differ, such as 999 against 1,200 files.
// ".doc" is given in lower case to show it comes out as ".DOC".
TEST_F(TypesPage, SortsAreNumericWhereNumericAndKeepTheTotalsRowLast) {
  TypesListing listing(typeListOf({{".A", 999, 5000}, {".B", 1200, 100}, {".doc", 7, 9000}, {".txt", 1, 1}}),
                       TypeFilter());
  // Numeric sorts run largest first. By Files: 1200, 999, 7, 1. By Size: 9000, 5000, 100, 1. By
  // Average: 9000/7 ≈ 1286, 5000/999 ≈ 5.0, 1/1 = 1, 100/1200 ≈ 0.08. Type and Extension sort
  // ascending as text. The trailing empty string in each list is the totals row.
  const struct {
    TypeSort sort;
    QStringList extensions;
  } cases[] = {
      {TypeSort::Files, {".B", ".A", ".DOC", ".TXT", ""}},
      {TypeSort::Size, {".DOC", ".A", ".B", ".TXT", ""}},
      {TypeSort::Average, {".DOC", ".A", ".TXT", ".B", ""}},
      {TypeSort::Type, {".A", ".B", ".TXT", ".DOC", ""}},  // A File, B File, Plain text, Word document
      {TypeSort::Extension, {".A", ".B", ".DOC", ".TXT", ""}},
  };
  // One listing is reused, but no two lines tie under any key, so each expected order does not
  // depend on the order the previous sort left.
  for (const auto& c : cases) {
    listing.sort(c.sort);
    EXPECT_EQ(listing.sortedBy(), c.sort);
    const ResultTable table = listing.table();
    EXPECT_EQ(column(table, 0), c.extensions);
    EXPECT_EQ(table.rows.back().cells.value(1), QStringLiteral("Totals"));
  }
}

// With one extension line there is nothing to order. The request is ignored and sortedBy keeps
// reporting the initial Extension sort.
TEST_F(TypesPage, ASingleRowIsNotSortedAndKeepsTheSortShown) {
  TypesListing listing(typeListOf({{".A", 1, 5}}), TypeFilter());
  listing.sort(TypeSort::Files);
  EXPECT_EQ(listing.sortedBy(), TypeSort::Extension);
}

TEST_F(TypesPage, ThePieTakesTheTwelveLargestValuesColouredByRowAndNeverTheTotals) {
  // Builds extensions ".E01" up to ".E<n>" with i thousand bytes each. They are zero-padded to two
  // digits so that text order matches numeric order.
  const auto listingOf = [](int extensions) {
    TypeList list;
    for (int i = 1; i <= extensions; ++i)
      list.insertType(QStringLiteral(".E%1").arg(i, 2, 10, QLatin1Char('0')), 1000 * i);
    return TypesListing(list, TypeFilter());
  };
  // Adds the values of all slices, "Other" included, so the sum shows which lines made it into the
  // pie.
  const auto sum = [](const std::vector<ChartPoint>& slices) {
    return std::accumulate(slices.begin(), slices.end(), 0.0,
                           [](double s, const ChartPoint& p) { return s + p.value; });
  };
  // With eleven lines every one fits. The slice count may be lower because small values merge into
  // "Other". Asking for a pie also leaves the listing sorted by size.
  TypesListing eleven = listingOf(11);
  const std::vector<ChartPoint> elevenSlices = eleven.pie(TypeView::PieBySize);
  EXPECT_LE(elevenSlices.size(), 11u);
  EXPECT_DOUBLE_EQ(sum(elevenSlices), 66000);  // 1+2+...+11 thousand: every extension, no totals
  EXPECT_EQ(eleven.sortedBy(), TypeSort::Size);

  // With thirteen lines, the smallest (".E01" at 1,000) is dropped: 2 + 3 + ... + 13 = 90
  // thousand.
  TypesListing thirteen = listingOf(13);
  const std::vector<ChartPoint> slices = thirteen.pie(TypeView::PieBySize);
  EXPECT_DOUBLE_EQ(sum(slices), 90000);  // 2 ... 13 thousand: the twelve largest
  // Ascending, the largest (".E13", row 1, red) last; slices under 5 percent are "Other".
  EXPECT_EQ(slices.back().label, QStringLiteral("E13 File"));
  // Colours follow the row a line takes in the size-sorted listing, so the largest gets
  // chartColour(1) and the next gets chartColour(2).
  EXPECT_EQ(slices.back().colour, chartColour(1));
  EXPECT_EQ(slices[slices.size() - 2].colour, chartColour(2));
  EXPECT_TRUE(std::is_sorted(slices.begin(), slices.end(),
                             [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; }));
  // Five percent of 90,000 is 4,500, so 2,000, 3,000 and 4,000 merge while 5,000 keeps its own
  // slice.
  const auto other = std::find_if(slices.begin(), slices.end(), [](const ChartPoint& p) { return p.label == "Other"; });
  ASSERT_NE(other, slices.end());
  EXPECT_DOUBLE_EQ(other->value, 2000 + 3000 + 4000);  // under 5 percent of 90,000
  // Only the pie views produce slices; the plain listing view yields none.
  EXPECT_TRUE(thirteen.pie(TypeView::Listing).empty());
}

// The Include filter adds a ".Z" line with no files, and it is left out of both pies, so two
// slices remain. By files, .B with 1 comes before .A with 4. By average, .A is 400 / 4 = 100 and
// .B is 900 / 1 = 900, so .A is first and .B last.
TEST_F(TypesPage, PiesByFilesAndByAverageSkipTypesWithoutFiles) {
  TypesListing listing(typeListOf({{".A", 4, 400}, {".B", 1, 900}}),
                       TypeFilter(TypeChoice::Include, {QStringLiteral("*.z\tZ")}));
  const std::vector<ChartPoint> byFiles = listing.pie(TypeView::PieByFiles);
  ASSERT_EQ(byFiles.size(), 2u);
  EXPECT_EQ(byFiles.back().label, QStringLiteral("A File"));
  EXPECT_DOUBLE_EQ(byFiles.back().value, 4);
  const std::vector<ChartPoint> byAverage = listing.pie(TypeView::PieByAverage);
  ASSERT_EQ(byAverage.size(), 2u);
  EXPECT_EQ(byAverage.back().label, QStringLiteral("B File"));
  EXPECT_DOUBLE_EQ(byAverage.front().value, 100);
}

// Size classes are filled from index 1 and age classes from index 0, the "Not recorded" class.
// Size class i holds i files and i MB. Age class i holds 100 + i, 200 + i and 300 + i files for
// accessed, created and modified, plus i × 2 MB modified. No accessed or created bytes are set.
StatisticsRecord sampleRecord() {
  StatisticsRecord record;
  for (int i = 1; i <= kSizeClassCount; ++i) {
    record.sizeCount[size_t(i)] = i;
    record.sizeBytes[size_t(i)] = qint64(i) * 1048576;
  }
  for (int i = 0; i < kAgeClassCount; ++i) {
    record.ageAccessedCount[size_t(i)] = 100 + i;
    record.ageCreatedCount[size_t(i)] = 200 + i;
    record.ageModifiedCount[size_t(i)] = 300 + i;
    record.ageModifiedBytes[size_t(i)] = qint64(i) * 2097152;
  }
  return record;
}

// Grids list classes from the largest down. Size class 12, with 12 files and 12 × 1,048,576 =
// 12,582,912 bytes, is first and class 1 is last. The modified grid starts with age class 9 (9 ×
// 2,097,152 = 18,874,368 bytes and 309 files) and ends with class 0.
TEST(ListingPages, SizeAndDateGridsPutTheLargestClassOnTop) {
  const StatisticsRecord record = sampleRecord();
  const ResultTable sizes = sizesGrid(record);
  EXPECT_EQ(sizes.headings, (QStringList{"File size", "Total file size", "Number of files"}));
  ASSERT_EQ(sizes.rows.size(), 12u);
  EXPECT_EQ(sizes.rows[0].cells, (QStringList{"Over 16MB", "12,582,912", "12"}));
  EXPECT_EQ(sizes.rows[11].cells, (QStringList{"0 - 16K", "1,048,576", "1"}));
  EXPECT_EQ(sizes.alignmentOf(0), CellAlignment::Left);
  EXPECT_EQ(sizes.alignmentOf(2), CellAlignment::Right);
  EXPECT_EQ(sizes.widthOf(0), 194);

  const ResultTable modified = dateGrid(record, DateKind::Modified);
  EXPECT_EQ(modified.headings.value(0), QStringLiteral("Modified Date"));
  ASSERT_EQ(modified.rows.size(), 10u);
  EXPECT_EQ(modified.rows[0].cells, (QStringList{"Over 4 years", "18,874,368", "309"}));
  EXPECT_EQ(modified.rows[9].cells, (QStringList{"Not recorded", "0", "300"}));
  EXPECT_EQ(dateGrid(record, DateKind::Accessed).headings.value(0), QStringLiteral("Accessed Date"));

  const ResultTable combined = combinedGrid(record);
  EXPECT_EQ(combined.headings, (QStringList{"Combined dates", "Access Size", "Access # files", "Create Size",
                                            "Create # files", "Modify Size", "Modify # files"}));
  EXPECT_EQ(combined.widthOf(6), 72);
  // Row 8 is age class 1. Its access and create sizes are 0 because the sample sets no bytes for
  // those dates.
  EXPECT_EQ(combined.rows[8].cells, (QStringList{"<= 7 days", "0", "101", "0", "201", "2,097,152", "301"}));
}

// Unlike the grids, the bars run upwards from class 0 ("Not recorded") to class 9, each class in a
// fixed colour.
TEST(ChartPages, DateChartsDrawTenBarsInTheTenPaletteColours) {
  const StatisticsRecord record = sampleRecord();
  const std::vector<Rgb> colours{0xFF0000, 0x800000, 0x0000FF, 0xFFFF00, 0x008000,
                                 0x00FF00, 0xFF00FF, 0x008080, 0x000080, 0x00FFFF};
  for (DateKind kind : kDateKinds) {
    const ChartData chart = dateChart(record, kind, false);
    ASSERT_EQ(chart.series.size(), 1u);
    const std::vector<ChartPoint>& bars = chart.series[0].points;
    ASSERT_EQ(bars.size(), 10u);
    std::vector<Rgb> drawn;
    for (const ChartPoint& bar : bars) drawn.push_back(bar.colour);
    EXPECT_EQ(drawn, colours);
    EXPECT_EQ(bars.front().label, QStringLiteral("Not recorded"));
    EXPECT_EQ(bars.back().label, QStringLiteral("Over 4 years"));
  }
  EXPECT_EQ(dateChart(record, DateKind::Accessed, false).title, QStringLiteral("Access Date (Number of files)"));
  EXPECT_EQ(dateChart(record, DateKind::Created, true).title, QStringLiteral("Created Date (file sizes in MB)"));
  const ChartData modified = dateChart(record, DateKind::Modified, true);
  EXPECT_EQ(modified.title, QStringLiteral("Modified Date (file sizes in MB)"));
  // Bar 3 in MB is 3 × 2 MB = 6; in file counts it is 300 + 3 = 303.
  EXPECT_DOUBLE_EQ(modified.series[0].points[3].value, 6);
  EXPECT_DOUBLE_EQ(dateChart(record, DateKind::Modified, false).series[0].points[3].value, 303);
}

TEST(ChartPages, TheSizesAndCombinedChartsKeepTheirSeriesTitlesAndColours) {
  const StatisticsRecord record = sampleRecord();
  // The size chart also runs smallest class first. The last point is class 12, worth 12 MB and
  // drawn grey.
  const ChartData bySize = sizesChart(record, true);
  EXPECT_EQ(bySize.title, QStringLiteral("File Sizes in MB"));
  ASSERT_EQ(bySize.series[0].points.size(), 12u);
  EXPECT_EQ(bySize.series[0].points[0].label, QStringLiteral("0 - 16K"));
  EXPECT_DOUBLE_EQ(bySize.series[0].points[11].value, 12);
  EXPECT_EQ(bySize.series[0].points[11].colour, Rgb(0x808080));
  EXPECT_EQ(sizesChart(record, false).title, QStringLiteral("Number of Files"));

  // Series come in the order Modified, Created, Accessed. Point 0 of each is the "Not recorded"
  // count, and every point in a series shares the series colour.
  const ChartData combined = combinedChart(record, false);
  EXPECT_EQ(combined.title, QStringLiteral("Combination Access/Created/Modified Chart"));
  ASSERT_EQ(combined.series.size(), 3u);
  const struct {
    const char* title;
    Rgb colour;
    double firstValue;
  } expected[] = {{"Modified", 0xFF0000, 300}, {"Created", 0x00FF00, 200}, {"Accessed", 0x0000FF, 100}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(combined.series[i].title, QString::fromLatin1(expected[i].title));
    EXPECT_EQ(combined.series[i].points.size(), 10u);
    EXPECT_DOUBLE_EQ(combined.series[i].points[0].value, expected[i].firstValue);
    for (const ChartPoint& point : combined.series[i].points) EXPECT_EQ(point.colour, expected[i].colour);
  }
  // Shares are percentages of the series total: 1 + 2 + ... + 12 = 78, so class 12 is 12 × 100 /
  // 78.
  EXPECT_EQ(sharesOfTotal(bySize.series[0])[11], 12 * 100.0 / 78);
}

// The text columns run hidden, read-only, system, archive, while the bars start with archive and
// system and end with hidden. Of 1 + 3 + 4 + 0 = 8 files, system holds 4 / 8 = 50 percent and
// hidden 1 / 8 = 12.5. Of 100 + 300 = 400 bytes, hidden holds 25 percent. Archive still gets a bar
// at zero.
TEST(ChartPages, AttributeBarsRunArchiveToHiddenAndVanishWithoutFiles) {
  StatisticsRecord record;
  record.hiddenCount = 1;
  record.hiddenBytes = 100;
  record.readOnlyCount = 3;
  record.readOnlyBytes = 300;
  record.archiveCount = 0;
  record.systemCount = 4;
  record.systemBytes = 0;
  const AttributeView view = attributeView(record);
  EXPECT_EQ(view.counts, (std::array<QString, 4>{"1", "3", "4", "0"}));
  EXPECT_EQ(view.bytes, (std::array<QString, 4>{"100", "300", "0", "0"}));
  ASSERT_EQ(view.shareOfFiles.size(), 4u);
  EXPECT_DOUBLE_EQ(view.shareOfFiles[0].value, 0);     // archive
  EXPECT_DOUBLE_EQ(view.shareOfFiles[1].value, 50);    // system
  EXPECT_DOUBLE_EQ(view.shareOfFiles[3].value, 12.5);  // hidden
  EXPECT_EQ(view.shareOfFiles[0].colour, kRed);
  ASSERT_EQ(view.shareOfSize.size(), 4u);
  EXPECT_DOUBLE_EQ(view.shareOfSize[3].value, 25);
  EXPECT_EQ(view.shareOfSize[3].colour, kBlue);

  // An all-zero record produces no bars at all.
  const AttributeView none = attributeView(StatisticsRecord());
  EXPECT_TRUE(none.shareOfFiles.empty());
  EXPECT_TRUE(none.shareOfSize.empty());
}

// Each line has one point per half hour of the day, 48 in all, starting at midnight: point 1 is
// 12:30 AM and point 47 is 11:30 PM.
TEST(ChartPages, TheTimeChartHasFortyEightPointsPerLineAndHidesAnUnusedAccessLine) {
  StatisticsRecord record;
  record.hourModified[47] = 5;
  record.hourAccessed[0] = 9;  // never counted by a run, and not enough to show the line
  const ChartData chart = timeChart(record);
  ASSERT_EQ(chart.series.size(), 3u);
  EXPECT_EQ(chart.series[0].title, QStringLiteral("Access Time"));
  EXPECT_EQ(chart.series[0].colour, kBlue);
  EXPECT_EQ(chart.series[1].title, QStringLiteral("Created time"));
  EXPECT_EQ(chart.series[1].colour, kGreen);
  EXPECT_EQ(chart.series[2].title, QStringLiteral("Modified time"));
  EXPECT_EQ(chart.series[2].colour, kRed);
  for (const ChartSeries& series : chart.series) EXPECT_EQ(series.points.size(), 48u);
  EXPECT_DOUBLE_EQ(chart.series[2].points[47].value, 5);
  EXPECT_EQ(chart.series[2].points[47].label, QStringLiteral("11:30 PM"));
  EXPECT_EQ(chart.series[2].points[1].label, QStringLiteral("12:30 AM"));
  // With every slot at zero the access line is hidden; a single count in slot 1 is enough to show
  // it.
  record.hourAccessed[0] = 0;
  EXPECT_FALSE(accessTimeShown(record));
  record.hourAccessed[1] = 1;
  EXPECT_TRUE(accessTimeShown(record));
}

TEST(ChartMarks, MarksDropTrailingZerosAndKeepSeparators) {
  const struct {
    double value;
    int decimals;
    const char* suffix;
    const char* text;
  } cases[] = {{45.26, 1, " %", "45.3 %"},   {45.0, 1, " %", "45 %"},        {0.04, 1, " %", "0 %"},
               {12.345, 2, " %", "12.35 %"}, {1234.5, 0, " KB", "1,235 KB"}, {9000, 0, " MB", "9,000 MB"},
               {-0.01, 1, " %", "0 %"}};
  for (const auto& c : cases)
    EXPECT_EQ(formatMark(c.value, c.decimals, QString::fromLatin1(c.suffix)), QString::fromLatin1(c.text)) << c.text;
}

}  // namespace
}  // namespace tessaly
