// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/grid_model.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include "ui/grid/grid_view.h"

namespace tessaly {
namespace {

// Three headings but only two alignments: the roles test expects the third column to come out
// left-aligned, so a column with no alignment entry reads as left.
ResultTable emptyGrid() {
  ResultTable grid;
  grid.headings = {QStringLiteral("Filename"), QStringLiteral("Size"), QStringLiteral("Folder")};
  grid.alignment = {CellAlignment::Left, CellAlignment::Right};
  grid.columnWidths = {120, 59, 200};
  return grid;
}

// Row i holds "file<i>.txt", size i*10 and folder "/data/<i mod 7>", and only even rows are
// shaded; for example, batch(3000, 1) gives "file3000.txt", "30000" and "/data/4".
std::vector<ResultRow> batch(int first, int count) {
  std::vector<ResultRow> rows;
  for (int i = first; i < first + count; ++i) {
    ResultRow row;
    row.cells = {QStringLiteral("file%1.txt").arg(i), QString::number(i * 10), QStringLiteral("/data/%1").arg(i % 7)};
    row.shaded = i % 2 == 0;
    rows.push_back(row);
  }
  return rows;
}

TEST(GridModelTest, BatchesOfRowsArriveWithOneInsertionEach) {
  GridModel model;
  model.resetTable(emptyGrid());
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  // Five batches of 1000 plus one empty batch: the empty append must emit no rowsInserted, so the
  // spy counts exactly 5.
  for (int b = 0; b < 5; ++b) model.appendRows(batch(b * 1000, 1000));
  model.appendRows({});
  EXPECT_EQ(inserted.count(), 5);
  EXPECT_EQ(model.rowCount(), 5000);
  EXPECT_EQ(model.columnCount(), 3);
  // rowsInserted carries (parent, first, last), so the fifth batch covers rows 4000 to 4999.
  EXPECT_EQ(inserted.at(4).at(1).toInt(), 4000);
  EXPECT_EQ(inserted.at(4).at(2).toInt(), 4999);
  EXPECT_EQ(model.data(model.index(4321, 0)).toString(), QStringLiteral("file4321.txt"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
  // Only horizontal headings carry text; a vertical heading returns an invalid QVariant.
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());

  // clearRows drops the rows but keeps the headings set by resetTable.
  model.clearRows();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Folder"));
}

TEST(GridModelTest, RolesCarryAlignmentShadingColourAndBold) {
  GridModel model;
  model.resetTable(emptyGrid());
  model.appendRows(batch(0, 3000));

  // Alignment always combines the column's horizontal alignment with vertical centring.
  EXPECT_EQ(model.data(model.index(5, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(model.data(model.index(5, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

  // Row 2 is even and therefore shaded, light grey on the default palette; odd row 3 has no
  // background value at all, not a white one.
  EXPECT_EQ(model.data(model.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(223, 223, 223));
  EXPECT_FALSE(model.data(model.index(3, 0), Qt::BackgroundRole).isValid());
  {
    // On a dark desktop the shading is a dark grey under the light text, not the light grey.
    const QPalette light = QGuiApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(model.data(model.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(55, 55, 55));
    // Put the original palette back so later tests see the default shading colour.
    QGuiApplication::setPalette(light);
  }
  model.setShadingShown(false);
  EXPECT_FALSE(model.data(model.index(2, 0), Qt::BackgroundRole).isValid());

  // cellColour is read as 0xRRGGBB, so 0x00FF00 becomes pure green, and it still shows after
  // shading has been turned off.
  std::vector<ResultRow> coloured = batch(3000, 1);
  coloured[0].cellColour = 0x00FF00;
  model.appendRows(std::move(coloured));
  EXPECT_EQ(model.data(model.index(3000, 2), Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));

  // Row 3 sits in "/data/3" (3 mod 7), row 4 in "/data/4"; the rule makes only that one folder
  // cell bold, and a cell that isn't bold returns no font at all.
  model.setBoldRule([](const ResultRow& row, int column) { return column == 2 && row.cells[2] == u"/data/3"; });
  EXPECT_TRUE(model.data(model.index(3, 2), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model.data(model.index(3, 1), Qt::FontRole).isValid());
  EXPECT_FALSE(model.data(model.index(4, 2), Qt::FontRole).isValid());
}

TEST(GridModelTest, SortingMovesWholeRowsAndKeepsTheSelectionOnItsRowNumber) {
  GridModel model;
  model.resetTable(emptyGrid());
  model.appendRows(batch(0, 2000));
  GridView view;
  view.setGridModel(&model);
  view.selectionModel()->setCurrentIndex(model.index(10, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

  // Sizes run 0 to 19990, so a descending numeric sort on column 1 puts 19990 first; the filename
  // moving with it shows that whole rows move, not single cells.
  model.sortRows(SortKey::Number, 1, true);
  EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("19990"));
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("file1999.txt"));
  EXPECT_EQ(model.row(1999).cells[0], QStringLiteral("file0.txt"));
  // The current index stays on row number 10, not on the file that was there before the sort.
  EXPECT_EQ(view.currentIndex().row(), 10);
}

TEST(GridViewTest, ColumnWidthsComeFromTheTableAndResizesGoBackToIt) {
  GridModel model;
  model.resetTable(emptyGrid());
  GridView view;
  view.setGridModel(&model);
  // Column 1 takes its width of 59 from the table as soon as the model is attached.
  EXPECT_EQ(view.columnWidth(1), 59);
  EXPECT_EQ(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
  // A width changed in the view is written back into the model's table.
  view.setColumnWidth(2, 333);
  EXPECT_EQ(model.table().widthOf(2), 333);

  ResultTable other = emptyGrid();
  other.columnWidths = {10, 20, 30};
  // A new table reapplies its own widths to the view and replaces the widths edited earlier.
  model.resetTable(other);
  EXPECT_EQ(view.columnWidth(0), 10);
  EXPECT_EQ(model.table().widthOf(2), 30);
}

}  // namespace
}  // namespace tessaly
