// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/text_report.h"

#include <gtest/gtest.h>

#include "core/common/date_texts.h"
#include "core/grid/text_device_layout.h"

namespace tessaly {
namespace {

// Checks three parts of report printing: gridReportLines, which turns a ResultTable into
// fixed-width text lines; reportHeading, which builds the title block; and TextDeviceLayout, which
// places lines on pages. The grid tests set column widths in pixels and compare the exact padded
// strings, so every blank matters. The layout tests pass all lines through one TextDeviceLayout in
// order, as layOut does, because each line is placed below the one before it and may move to a new
// page. fixedMetrics makes every character ten units wide, so expected positions are simple
// multiples.
ResultTable twoColumnGrid(int firstWidth, int secondWidth) {
  ResultTable grid;
  grid.headings = {QStringLiteral("Name"), QStringLiteral("Size")};
  grid.columnWidths = {firstWidth, secondWidth};
  return grid;
}

TEST(GridReportLinesTest, EachCellTakesItsColumnWidthOverSixCharactersAndABlankAndLosesItsMiddleWhenLonger) {
  ResultTable grid = twoColumnGrid(59, 5);
  grid.rows.push_back({{QStringLiteral("abcdefghijKLMN"), QStringLiteral("123")}});
  grid.rows.push_back({{QStringLiteral("short"), QString()}});
  // "abcdefghijKLMN" has 14 characters but the column holds 9, so the first four and last four
  // stay with one ellipsis between them; "123" and "Size" vanish entirely in the column of no
  // characters.
  const QStringList lines = gridReportLines(grid);
  // 59 pixels give 9 characters; 5 pixels none, so only the blank.
  EXPECT_EQ(lines, (QStringList{"Name       ", QString::fromUtf16(u"abcd\u2026KLMN  "), "short      "}));
}

TEST(GridReportLinesTest, ANumberColumnWidensToItsLongestValueAndNeverCutsOne) {
  ResultTable grid = twoColumnGrid(59, 30);
  grid.alignment = {CellAlignment::Left, CellAlignment::Right};
  grid.rows.push_back({{QStringLiteral("big"), QStringLiteral("3,221,225,472")}});
  grid.rows.push_back({{QStringLiteral("small"), QStringLiteral("12")}});
  // Each line is 10 + 14 = 24 characters. Values in the right-aligned column still begin at its
  // left edge, so "12" is followed by twelve blanks.
  const QStringList lines = gridReportLines(grid);
  // 30 pixels give 5 characters; the column takes the 13 of its longest value instead.
  EXPECT_EQ(lines, (QStringList{"Name      Size          ", "big       3,221,225,472 ", "small     12            "}));
}

TEST(GridReportLinesTest, AHeaderOnlyGridGivesOneLineAndUnsizedColumnsTakeTheDefaultWidth) {
  ResultTable grid;
  grid.headings = {QStringLiteral("Folder"), QStringLiteral("Files")};
  // There are two headings but only one width. 30 pixels give the first column 5 characters, and
  // the second column, with no width of its own, is padded to ten.
  grid.columnWidths = {30};
  const QStringList lines = gridReportLines(grid);
  // With no rows, only the heading line comes out.
  ASSERT_EQ(lines.size(), 1);
  // The heading wider than its column loses its middle, as a text cell does.
  EXPECT_EQ(lines[0], QStringLiteral("Fo\u2026er ") + QStringLiteral("Files").leftJustified(10) + u' ');
}

TEST(ReportHeadingTest, TitleThenPrintedDateAndTimeThenTwoEmptyLines) {
  const QDateTime at(QDate(1997, 9, 6), QTime(5, 33, 12));
  // The third argument goes before the title and before the printed line, while the two closing
  // empty lines stay empty.
  const QStringList lines = reportHeading(QStringLiteral("Folder hogs on drive(s) / "), at, QStringLiteral("   "));
  EXPECT_EQ(lines, (QStringList{"   Folder hogs on drive(s) / ",
                                "   Printed : " + shortDateText(at.date()) + "  " + longTimeText(at.time()), "", ""}));
}

// Every character 10 units wide, 12 high: lines are 14 apart.
TextDeviceMetrics fixedMetrics(int pageWidth, int pageHeight) {
  TextDeviceMetrics metrics;
  metrics.pageWidth = pageWidth;
  metrics.pageHeight = pageHeight;
  metrics.averageCharWidth = 10;
  metrics.charHeight = 12;
  // Widths come from counting characters, and averageCharWidth is also 10, so tab stops every
  // eighth character fall at 80, 160 and 240.
  metrics.textWidth = [](QStringView text) { return int(text.size()) * 10; };
  return metrics;
}

// Holds the page, position and text of one placed piece; the defaulted == lets a whole layout be
// compared in one expectation.
struct Placed {
  int page, x, y;
  QString text;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> layOut(const QStringList& lines, const TextDeviceMetrics& metrics) {
  // One layout serves all the lines, because each line is placed where the previous one left off.
  TextDeviceLayout layout(metrics);
  std::vector<Placed> all;
  for (const QString& line : lines) {
    for (const PlacedText& piece : layout.placeLine(line)) all.push_back({piece.page, piece.x, piece.y, piece.text});
  }
  return all;
}

TEST(TextDeviceLayoutTest, LinesGoDownFromTheTopLeftAndEmptyLinesTakeTheCharacterHeight) {
  const auto placed = layOut({"one", "", "two"}, fixedMetrics(1000, 1000));
  // "one" moves the next line down 14. The empty line places nothing and moves down only the
  // character height, 12, so "two" sits at 14 + 12 = 26.
  EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0, "one"}, {0, 0, 26, "two"}}));
}

TEST(TextDeviceLayoutTest, TabsJumpToEveryEighthCharacterAndPastTheEdgeStartANewLine) {
  // The pieces between tabs are placed separately. "x" at 160 ends exactly at 170 and still fits,
  // so only going past the edge starts a new line.
  const auto placed = layOut({"ab\tc\t\td", "abcdefgh\tx"}, fixedMetrics(170, 1000));
  EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0, "ab"},
                                         {0, 80, 0, "c"},
                                         // the second tab of "c\t\t" lands at 240, beyond 170
                                         {0, 0, 14, "d"},
                                         {0, 0, 28, "abcdefgh"},
                                         {0, 160, 28, "x"}}));
}

TEST(TextDeviceLayoutTest, AnOverLongLineGoesOnAtTheNextLineCutAtTheLastCharacterThatFits) {
  // At 45 units four characters fit (40 units), and a fifth would reach 50. The ten characters
  // therefore split 4, 4 and 2, and "xy" follows on its own line at 42.
  const auto placed = layOut({"abcdefghij", "xy"}, fixedMetrics(45, 1000));
  EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0, "abcd"}, {0, 0, 14, "efgh"}, {0, 0, 28, "ij"}, {0, 0, 42, "xy"}}));
}

TEST(TextDeviceLayoutTest, ANewPageBeginsWhenTheNextLineWouldComeWithinTwoLineHeightsOfTheBottom) {
  // 100 units: lines at 0 ... 70 fit (70 + 28 <= 100); one at 84 would not.
  QStringList lines;
  for (int i = 0; i < 12; ++i) lines.append(QString::number(i));
  const auto placed = layOut(lines, fixedMetrics(1000, 100));
  ASSERT_EQ(placed.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    // Six lines fit on each page, and the second page starts again at y 0.
    EXPECT_EQ(placed[size_t(i)].page, i / 6) << i;
    EXPECT_EQ(placed[size_t(i)].y, (i % 6) * 14) << i;
  }
}

TEST(TextDeviceLayoutTest, APageNarrowerThanACharacterStillPrintsEveryCharacter) {
  // Even when no character fits, one character goes on each line, so the text is never dropped.
  const auto placed = layOut({"ab"}, fixedMetrics(5, 1000));
  EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0, "a"}, {0, 0, 14, "b"}}));
}

}  // namespace
}  // namespace tessaly
