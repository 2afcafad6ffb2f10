// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "core/common/settings_store.h"
#include "dup_window_fixture.h"
#include "platform/xdg_paths.h"
#include "support/grid_checks.h"
#include "support/keyboard_checks.h"
#include "ui/browse/browse_window.h"
#include "ui/common/help_topic.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/sort_menu.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly {
namespace {

using testkit::DupWindowTest;

// Reads the model's horizontal header captions in column order, which shows both which columns
// appear and their order.
QStringList headings(const MarkedGrid& grid) {
  QStringList texts;
  for (int c = 0; c < grid.model()->columnCount(); ++c)
    texts.append(grid.model()->headerData(c, Qt::Horizontal).toString());
  return texts;
}

void clickHeading(MarkedGrid& grid, int column) {
  QHeaderView* header = grid.horizontalHeader();
  // The point is the middle of the section in viewport coordinates, so the click lands on that
  // column even when the header is scrolled.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// A row counts as shaded when column 0's background equals the shade the model derives from the
// application palette; any other colour, or none, counts as plain.
bool shaded(const MarkedGrid& grid, int row) {
  return grid.model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>() ==
         GridTableModel::shadedBackground(QGuiApplication::palette());
}

// Three names appear in both a and b, which gives three groups of two. a/single.txt has no
// partner, so it must not show up.
TEST_F(DupWindowTest, NeighbouringGroupsAreShadedInTurnAndHeadingsDoNotSortThem) {
  for (const char* folder : {"a", "b"}) {
    tree.file(QString("%1/one.txt").arg(folder), "1");
    tree.file(QString("%1/two.txt").arg(folder), "22");
    tree.file(QString("%1/zed.txt").arg(folder), "333");
  }
  tree.file("a/single.txt", "4");
  open(true);
  search();
  // Groups come in file-name order (one, two, zed), and within a group folder a comes before b.
  const QStringList found = rowPaths();
  ASSERT_EQ(found, QStringList({tree.path("a/one.txt"), tree.path("b/one.txt"), tree.path("a/two.txt"),
                                tree.path("b/two.txt"), tree.path("a/zed.txt"), tree.path("b/zed.txt")}));
  // Shading alternates by group, not by row: the one.txt pair is shaded, the two.txt pair is plain
  // and the zed.txt pair is shaded again.
  const std::vector<bool> expected{true, true, false, false, true, true};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(shaded(*window->grid, row), expected[size_t(row)]) << row;

  // No heading sorts in this mode, and there is no "Sort" menu.
  for (int column : {0, 1, 5}) clickHeading(*window->grid, column);
  EXPECT_EQ(rowPaths(), found);
  EXPECT_FALSE(window->Sort1->isVisible());
  EXPECT_EQ(headings(*window->grid), QStringList({"Filename", "Size", "Modified", "Time", "Access", "Folder", "Type"}));

  // The web page carries the rows but not the shading, which stays on the screen.
  const QString page = tree.path("list.htm");
  // Scripts the save dialog's answer before the save asks for it.
  dialogs.chooseText(page);
  window->grid->reports()->saveWebPage();
  QFile saved(page);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray html = saved.readAll();
  // Seven rows: one heading row plus the six file rows.
  EXPECT_EQ(html.count("<tr>"), 7);
  EXPECT_FALSE(html.contains("bgcolor"));
  // Saving must not reset the on-screen shading.
  EXPECT_TRUE(shaded(*window->grid, 0));
}

TEST_F(DupWindowTest, AFileOfFiveBillionBytesShowsItsWholeSizeBesideSmallOnes) {
  // 5,000,000,000 is beyond the 32-bit range. An empty path would mean the sparse file could not
  // be made, and the test then stops.
  ASSERT_FALSE(tree.sparseFile("huge.img", 5'000'000'000).isEmpty());
  tree.file("small.txt", "12");
  open(false);
  search();
  const int row = rowOf("huge.img");
  ASSERT_GE(row, 0);
  // In hogs mode Size is the first column, as the headings checked in a later test show.
  const int sizeColumn = 0;
  EXPECT_EQ(window->grid->model()->index(row, sizeColumn).data().toString(), QStringLiteral("5,000,000,000"));
  EXPECT_TRUE(testkit::cellShownWhole(*window->grid, row, sizeColumn));
  // However narrow the window, the number stays whole; the path gives way.
  window->resize(300, window->height());
  EXPECT_TRUE(testkit::cellShownWhole(*window->grid, row, sizeColumn));
}

TEST_F(DupWindowTest, ButtonsFollowTheSearchAndTheMarks) {
  tree.file("a/x.bin", "12345");
  tree.file("b/x.bin", "12345");
  open(true);
  EXPECT_EQ(window->windowTitle(), "Find and delete duplicate files");
  EXPECT_EQ(window->btScan->toolTip(), "Duplicates on file name only");
  // Before any search, the buttons that act on results and the abort button are hidden.
  for (QPushButton* hidden : {window->btMark, window->btDelete, window->btOptions, window->btBrowse, window->btDetails,
                              window->btCompare, window->btAbort})
    EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
  EXPECT_TRUE(window->btScan->isEnabled());
  // With no folder ticked, Scan is disabled.
  window->pckDrive->setAllTicked(false);
  EXPECT_FALSE(window->btScan->isEnabled());
  // A fresh window ticks the tree again, so the search below can run.
  open(true);
  search();
  for (QPushButton* shown :
       {window->btMark, window->btDelete, window->btOptions, window->btBrowse, window->btDetails, window->btCompare})
    EXPECT_TRUE(shown->isVisible()) << shown->text().toStdString();
  EXPECT_FALSE(window->btAbort->isVisible());
  EXPECT_FALSE(window->btDelete->isEnabled());
  // MarkThisFile toggles the mark on a row. The first call marks row 1, whose five-byte file gives
  // "1 file 5 bytes", and the second call unmarks it, which disables Delete again.
  window->MarkThisFile(1);
  EXPECT_TRUE(window->btDelete->isEnabled());
  EXPECT_EQ(window->pnlSel->text(), "1 file 5 bytes");
  window->MarkThisFile(1);
  EXPECT_FALSE(window->btDelete->isEnabled());
}

TEST_F(DupWindowTest, InBetweenShowsTheSecondNumberAndThePatternShowsItsType) {
  open(false);
  EXPECT_EQ(window->windowTitle(), "Find and delete file hogs");
  EXPECT_EQ(window->btScan->toolTip(), "Start scanning for file hogs");
  // In hogs mode the match-type box and the second bound are hidden until "between" is chosen.
  EXPECT_FALSE(window->cbDup->isVisible());
  EXPECT_FALSE(window->num2->isVisible());
  window->rbBetween->setChecked(true);
  EXPECT_TRUE(window->num2->isVisible());
  EXPECT_TRUE(window->lblAnd->isVisible());
  EXPECT_EQ(window->cbWildCard->currentText(), "*.*");
  EXPECT_EQ(window->lblWild->text(), "All files");
  EXPECT_EQ(window->cbWildCard->itemText(0), "*.*");
  EXPECT_EQ(window->cbKB1->currentText(), "KB");
  // The second bound starts at 250, in the KB unit shown above.
  EXPECT_EQ(window->num2->value(), 250);
}

TEST_F(DupWindowTest, FileHogsLargerThanOneGigabyteFindTheSparseDiskImageAlone) {
  // 5LL << 30 is 5 GiB of length with almost nothing written. The 900,000-byte notes file lies
  // well under 1 GB.
  const QString image = tree.sparseFile("vm/disk.img", 5LL << 30);
  tree.file("vm/notes.txt", 900'000, 'n');
  open(false);
  EXPECT_EQ(window->cbKB1->count(), 4);
  // The unit box has four entries; GB with a value of 1 sets a lower bound of one gigabyte.
  window->cbKB1->setCurrentText("GB");
  window->num1->setValue(1);
  search();
  EXPECT_EQ(rowPaths(), QStringList{image});
  // The print title ends with the ticked root followed by a trailing space.
  EXPECT_EQ(window->printTitle(), "File Hogs larger or equal to 1 GB matching *.* on drive(s) " + tree.root() + " ");

  window->rbBetween->setChecked(true);
  // Between 6 and 8 GB: the 5 GiB image falls below 6, so no file row is left. Joining the paths
  // also treats blank rows as empty.
  window->num1->setValue(6);
  window->num2->setValue(8);
  search();
  EXPECT_TRUE(rowPaths().join(QString()).isEmpty());
}

TEST_F(DupWindowTest, FileHogsComeByTheSpaceOnTheDiskUnlessLengthsAreShownAndTheChoiceIsKept) {
  // A 1 GiB sparse file uses almost no disk space, while the 2,000,000-byte solid file is fully
  // written. By disk space solid comes first; by length the hollow file comes first.
  const QString hollow = tree.sparseFile("vm/disk.img", 1LL << 30);
  const QString solid = tree.file("vm/solid.bin", 2'000'000, 's');
  open(false);
  ASSERT_FALSE(window->grid->showLengthsAction()->isChecked());
  search();
  EXPECT_EQ(rowPaths(), (QStringList{solid, hollow}));  // the sparse file takes almost nothing
  const int onDisk = int(headings(*window->grid).indexOf("On disk"));
  ASSERT_GE(onDisk, 0);
  EXPECT_FALSE(window->grid->isColumnHidden(onDisk));

  window->grid->showLengthsAction()->trigger();
  // Showing lengths hides the "On disk" column, and the column stays hidden after a new search.
  EXPECT_TRUE(window->grid->isColumnHidden(onDisk));
  search();
  EXPECT_EQ(rowPaths(), (QStringList{hollow, solid}));  // by length, as designed
  EXPECT_TRUE(window->grid->isColumnHidden(onDisk));
  window->close();
  // The lengths choice survives closing the window: a new window starts with it checked.
  open(false);
  EXPECT_TRUE(window->grid->showLengthsAction()->isChecked());
}

TEST_F(DupWindowTest, FileHogsSortFromTheMenuAndTheHeadingsWithDirectionsThatOutliveTheWindow) {
  tree.file("big.dat", 300, 'b');
  tree.file("middle.txt", 200, 'm');
  tree.file("small.bin", 100, 's');
  // In these calls the second time drives the date sort: middle (1.6e9) is newest, then small
  // (1.55e9), then big (1.5e9).
  tree.setTimes("big.dat", 1'600'000'000, 1'500'000'000);
  tree.setTimes("middle.txt", 1'600'000'000, 1'600'000'000);
  tree.setTimes("small.bin", 1'600'000'000, 1'550'000'000);
  const QString big = tree.path("big.dat"), middle = tree.path("middle.txt"), small = tree.path("small.bin");
  open(false);
  window->grid->showLengthsAction()->setChecked(true);  // the design's order and directions, by length
  search();
  EXPECT_EQ(headings(*window->grid),
            QStringList({"Size", "Modified", "Time", "Access", "FileName", "Type", "On disk"}));
  // A search always lists largest first, 300 then 200 then 100 bytes, whatever sort was picked
  // before.
  EXPECT_EQ(rowPaths(), QStringList({big, middle, small}));  // every search: largest first

  // Picking Size from the menu gives ascending order here, small to big; clicking the Size heading
  // then turns the direction.
  window->sortMenu->action(SortBySize)->trigger();
  EXPECT_EQ(rowPaths(), QStringList({small, middle, big}));
  clickHeading(*window->grid, 0);  // "Size" again: its direction turned
  EXPECT_EQ(rowPaths(), QStringList({big, middle, small}));
  clickHeading(*window->grid, 2);  // "Time" sorts nothing
  EXPECT_EQ(rowPaths(), QStringList({big, middle, small}));
  EXPECT_TRUE(window->sortMenu->action(SortBySize)->isChecked());

  // Date order, newest first, uses the second times set above: middle, small, big.
  window->sortMenu->action(SortByDate)->trigger();  // newest first
  EXPECT_EQ(rowPaths(), QStringList({middle, small, big}));
  EXPECT_TRUE(window->sortMenu->action(SortByDate)->isChecked());
  EXPECT_FALSE(window->sortMenu->action(SortBySize)->isChecked());
  // The FileName heading sorts ascending (big, middle, small alphabetically) and checks the
  // matching menu entry.
  clickHeading(*window->grid, 4);  // "FileName", ascending
  EXPECT_EQ(rowPaths(), QStringList({big, middle, small}));
  EXPECT_TRUE(window->sortMenu->action(SortByName)->isChecked());

  // A new window goes on from the directions the last one left.
  open(false);
  search();
  window->sortMenu->action(SortByName)->trigger();
  EXPECT_EQ(rowPaths(), QStringList({small, middle, big}));
  window->sortMenu->action(SortByDate)->trigger();
  EXPECT_EQ(rowPaths(), QStringList({big, small, middle}));
}

TEST_F(DupWindowTest, EachModeKeepsItsOwnPlacement) {
  open(true);
  // Both placements fit the test screen's free area, so each comes back as stored.
  ASSERT_TRUE(window->screen()->availableGeometry().contains(QRect(10, 50, 770, 600)));
  window->setGeometry(10, 50, 770, 600);
  window->close();
  window.reset();
  // After the duplicates window closes, its placement is stored under frmDups and nothing is
  // stored yet under frmMods, so each mode has its own entry.
  EXPECT_FALSE(IniView(QStringLiteral("tessaly.ini")).readString("frmDups", "frmMods", QString()).isEmpty());
  EXPECT_TRUE(IniView(QStringLiteral("tessaly.ini")).readString("frmMods", "frmMods", QString()).isEmpty());
  open(false);
  // The hogs window does not take the duplicates window's size.
  EXPECT_NE(window->size(), QSize(770, 600));
  window->resize(700, 520);
  window.reset();
  open(true);
  EXPECT_EQ(window->size(), QSize(770, 600));
  open(false);
  EXPECT_EQ(window->size(), QSize(700, 520));
}

TEST_F(DupWindowTest, ReportsOfAnEmptyGridAndThePrintTitle) {
  open(true);
  QGuiApplication::clipboard()->setText("before");
  window->grid->reports()->copyNames();
  // Copying names from an empty grid still replaces the clipboard, leaving it empty.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
  window->grid->reports()->copyEntireGrid();
  EXPECT_TRUE(
      QGuiApplication::clipboard()->text().startsWith("Filename\tSize\tModified\tTime\tAccess\tFolder\tType\r\n"));

  window->rbSmaller->setChecked(true);
  window->num1->setValue(10);
  // Index 0 is the bytes unit, as the expected "10 bytes" in the title shows.
  window->cbKB1->setCurrentIndex(0);
  EXPECT_EQ(window->printTitle(),
            "Duplicates smaller or equal to 10 bytes matching *.* on drive(s) " + tree.root() + " ");
  dialogs.printerAccepted(false);
  window->grid->reports()->printReport();
  // Only the cancelled print dialog was shown; no error or follow-up box appeared.
  EXPECT_EQ(dialogs.shown().size(), 1);  // the print dialog, cancelled: nothing more
}

TEST_F(DupWindowTest, DuplicateNamesAreFoundCaseBlindAndBrowseNamesTheCurrentFile) {
  // The two names differ only in case, yet they must form one group.
  tree.file("a/Photo.JPG", "x");
  tree.file("b/photo.jpg", "x");
  open(true);
  const QList<BrowseRequest>& requests = desktop.browsed;
  // With no rows, Browse sends no request.
  window->btBrowse->click();  // nothing found yet: nothing happens
  EXPECT_TRUE(requests.isEmpty());
  search();
  ASSERT_EQ(rowPaths().size(), 2);
  // Row 1 is b/photo.jpg, because folder a sorts first within the group.
  window->setCurrentRow(1);
  window->btBrowse->click();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].folder, tree.path("b"));
  // The request names the file with its own case, not its partner's.
  EXPECT_EQ(requests[0].file, "photo.jpg");
  EXPECT_EQ(requests[0].pattern, "*.*");
}

TEST_F(DupWindowTest, BrowseOpensTheBrowseWindowOnTheFilesFolderWithThePattern) {
  tree.file("a/x.bin", "1");
  tree.file("b/x.bin", "1");
  open(true);
  search();
  window->setCurrentRow(1);
  // The pattern typed after the search is the one passed to the browse request.
  window->cbWildCard->setCurrentText("*.bin");
  window->btBrowse->click();
  ASSERT_EQ(desktop.browsed.size(), 1);
  EXPECT_EQ(desktop.browsed[0].folder, tree.path("b"));
  EXPECT_EQ(desktop.browsed[0].pattern, "*.bin");
}

TEST_F(DupWindowTest, EveryControlIsReachableByKeyboardAndSpeaksTheHostsWords) {
  tree.file("a/x.bin", "1");
  tree.file("b/x.bin", "1");
  // The same checks run in both modes, each on a fresh window with results present.
  for (bool findDups : {true, false}) {
    open(findDups);
    search();
    const QString topic = helpTopicOf(window.get());
    EXPECT_EQ(topic, findDups ? "duplicates.html" : "file-hogs.html");
    EXPECT_TRUE(QFileInfo::exists(platform::manualFolder() + u'/' + topic)) << topic.toStdString();
    testkit::expectKeyboardComplete(window.get());
    // No text in the window may use words listed as belonging only to Windows.
    EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(window.get())), QStringList());
    testkit::expectEscapeCloses(window.get());
  }
}

}  // namespace
}  // namespace tessaly
