// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/dir_hog_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/common/text_routines.h"
#include "platform/xdg_paths.h"
#include "support/fake_host.h"
#include "support/fake_protection_check.h"
#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/deletion/del_directory_window.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/sort_menu.h"
#include "ui/grid/window_sizing.h"
#include "ui/hogs/folder_grid.h"
#include "ui/hogs/folder_grid_model.h"
#include "ui/hogs/folder_map.h"
#include "ui/hogs/folder_map_pane.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Presses "&Abort" when the walk reaches the folder.
void abortAt(TfrmDirHog& window, const QString& folder) {
  // Tests the folder hogs window TfrmDirHog from the user's side: scanning its ticked folder for
  // the main folders or all folders, the rows and columns it shows, sorting from the menu and
  // headings, cleaning a chosen row, refusals, reports, browsing and the top panel. The fixture
  // builds a temporary tree where Big holds 400 bytes in three nested folders, Middle 50 and small
  // 7, with one file at the root. Drives, dialogs, the desktop and the protection check are fakes,
  // so a cleaning is recorded as a hand-over instead of deleting. FolderMapTest adds the folder
  // map pane and its clicks and menu.
  QObject::connect(window.scanController(), &ScanController::reported, &window,
                   [&window, folder](const ProgressStatus& status) {
                     // The lambda runs for each progress report during the walk and clicks Abort
                     // at the matching folder, so the scan is stopped from inside its own signal;
                     // the window as connection context disconnects the lambda when the window is
                     // destroyed.
                     if (status.item == folder) window.btAbort->click();
                   });
}

// A folder hogs window over a temporary tree, which is its only ticked item: an added folder.
class DirHogTest : public ::testing::Test {
 protected:
  // The drive's size of 1000 bytes is what shares are taken against: Big's 400 bytes show as
  // 40.00.
  DirHogTest() {
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 500, 1000);
    tree.file(QStringLiteral("Big/Deep/er/a"), 300, 'a');
    tree.file(QStringLiteral("Big/b"), 100, 'b');
    tree.file(QStringLiteral("small/c"), 7, 'c');
    tree.file(QStringLiteral("Middle/d"), 50, 'd');
    tree.file(QStringLiteral("top"), 1, 'e');
  }

  // The hand-over is recorded and, unless the real folder deletion window is wanted, answered
  // with nextReport. The window shows the grid as it was designed (hidden folders left out,
  // sizes as the files' lengths) unless asked for disk space.
  TfrmDirHog& open(bool realDeletionWindow = false, bool diskSpace = false) {
    window = std::make_unique<TfrmDirHog>();
    window->cbHidden->setChecked(diskSpace);
    window->ShowLengths1->setChecked(!diskSpace);
    // The window keeps a pointer to the fixture's check; window is declared after check, so it is
    // destroyed first.
    window->protection = &check;
    if (realDeletionWindow) {
      desktop.answerFolderDeletion = [this](const QString& folder, QWidget* owner) {
        TfrmDelDirectory deletion(folder, {check, HarborLists{}, zipPath, platform::desktopTrash()}, owner);
        // The modal deletion window blocks here; only an accepted dialog counts as a finished run.
        const bool finished = deletion.exec() == QDialog::Accepted;
        return FolderDeletionOutcome{finished, deletion.report()};
      };
    } else {
      desktop.answerFolderDeletion = [this](const QString&, QWidget*) {
        // The outcome's first field copies nextReport.started, so a default report counts as a run
        // that never started.
        return FolderDeletionOutcome{nextReport.started, nextReport};
      };
    }
    // The fixture's tree root is the only item in the list, and it is ticked.
    DriveListItem item{tree.root(), tree.root(), true};
    item.ticked = true;
    window->pckDrive->setItems({item});
    // A fixed size keeps the grid's cells and headings on screen, where the clicks below must
    // land.
    window->resize(800, 500);
    window->show();
    return *window;
  }

  FolderGridModel& model() const { return *window->grid->model(); }
  QString cell(int row, int column) const { return model().table().cellText(row, column); }
  QStringList column(int column) const {
    QStringList cells;
    for (int row = 0; row < model().dataRowCount(); ++row) cells.append(cell(row, column));
    return cells;
  }
  // indexOf gives -1 when the folder is not a listed row.
  int rowOf(const QString& relative) const { return int(column(FolderNameColumn).indexOf(tree.path(relative))); }
  // A click on a cell that ends where it began: the user's choice of the row.
  void clickRow(int row) {
    const QRect cell = window->grid->visualRect(model().index(row, FolderNameColumn));
    // Press and release at the cell's centre, in viewport coordinates.
    QTest::mouseClick(window->grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void clickHeading(int column) {
    QHeaderView* headings = window->grid->horizontalHeader();
    // The heading section's middle in viewport coordinates, which moves if the grid is scrolled
    // sideways.
    const int middle = headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2;
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, QPoint(middle, headings->height() / 2));
  }
  QStringList names() const { return column(FolderNameColumn); }
  QStringList paths(std::initializer_list<const char*> relatives) const {
    QStringList all;
    for (const char* relative : relatives) all.append(tree.path(QString::fromUtf8(relative)));
    return all;
  }

  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  testkit::FakeProtectionCheck check;
  TempTree tree;
  QString zipPath;
  // Declared after the fakes, so the window is destroyed before the objects it points to.
  std::unique_ptr<TfrmDirHog> window;
  // Refers into desktop, so it must stay declared after desktop; members are initialised in
  // declaration order.
  QStringList& handedOver = desktop.folderDeletions;
  // The answer lambda reads this at hand-over time, so tests set it before clicking "Clean?".
  FolderRunReport nextReport;
};

TEST_F(DirHogTest, MainFoldersListTheFoldersBelowTheRootLargestFirstInTheirOwnCase) {
  TfrmDirHog& hogs = open();
  // Before any scan there is no row to clean, and the button stays hidden.
  EXPECT_TRUE(hogs.btDelete->isHidden());
  hogs.btTop->click();
  EXPECT_EQ(names(), paths({"Big", "Middle", "small"}));
  // The 1-byte file at the root is in no folder below it, so no row carries it; Big's 400 is 300 +
  // 100.
  EXPECT_EQ(column(FolderSizeColumn), (QStringList{"400", "50", "7"}));
  EXPECT_EQ(column(FolderShareColumn), (QStringList{"40.00", "5.00", "0.70"}));
  // Big counts both Big/Deep and Big/Deep/er, so the count covers every folder nested below, not
  // only direct ones.
  EXPECT_EQ(column(FolderSubFoldersColumn), (QStringList{"2", "0", "0"}));
  EXPECT_EQ(hogs.pnlScan->text(), QStringLiteral("Folders : 3"));
  EXPECT_TRUE(hogs.btOptions->isVisible() && hogs.btBrowse->isVisible() && hogs.btDelete->isVisible());
  EXPECT_TRUE(hogs.btTop->isEnabled() && hogs.btClose->isEnabled() && hogs.btAbort->isHidden());
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(DirHogTest, StartingOnAFolderTicksItAloneAndMeasuresItOnceShown) {
  window = std::make_unique<TfrmDirHog>();
  window->ShowLengths1->setChecked(true);
  window->protection = &check;
  DriveListItem other{QStringLiteral("/"), QStringLiteral("/"), false};
  other.ticked = true;
  const DriveListItem listed{tree.root(), tree.root(), true};
  window->pckDrive->setItems({other, listed});
  // Starting on a folder before the window is shown only ticks it; the scan waits for show and the
  // event loop.
  window->startOn(tree.root());
  EXPECT_EQ(window->pckDrive->items().size(), 2);  // the listed folder is ticked, not added again
  ASSERT_EQ(window->pckDrive->tickedRoots().size(), 1);
  EXPECT_EQ(window->pckDrive->tickedRoots().first().path, tree.root());
  EXPECT_TRUE(names().isEmpty());
  window->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(names(), paths({"Big", "Middle", "small"}));

  const QString unlisted = tree.path(QStringLiteral("Big"));
  window = std::make_unique<TfrmDirHog>();
  // The folder to start on is not in this list, so it is added as a second item and becomes the
  // only one ticked, while the previously ticked item loses its tick.
  window->pckDrive->setItems({other});
  window->startOn(unlisted);
  EXPECT_EQ(window->pckDrive->items().size(), 2);
  ASSERT_EQ(window->pckDrive->tickedRoots().size(), 1);
  EXPECT_EQ(window->pckDrive->tickedRoots().first().path, unlisted);
}

TEST_F(DirHogTest, ARootHoldingOnlyFilesFindsNothingInBothModes) {
  TempTree filesOnly;
  filesOnly.file(QStringLiteral("one"), 10, 'x');
  filesOnly.file(QStringLiteral(".hidden"), 5, 'x');
  TfrmDirHog& hogs = open();
  DriveListItem item{filesOnly.root(), filesOnly.root(), true};
  item.ticked = true;
  // Replaces the fixture's item, so only the folder of plain files is scanned.
  hogs.pckDrive->setItems({item});

  hogs.btTop->click();
  EXPECT_EQ(model().dataRowCount(), 0);
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"No files found."});
  EXPECT_TRUE(hogs.btDelete->isHidden());

  dialogs.clear();
  hogs.btAll->click();
  // The root alone is listed, with its two files, and that still counts as nothing found.
  EXPECT_EQ(names(), QStringList{filesOnly.root()});
  // Both files count, ".hidden" among them, although hidden folders are left out in this mode.
  EXPECT_EQ(column(FolderFilesColumn), QStringList{"2"});
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"No files found."});
  // With nothing found, all three row buttons are hidden, not only "Clean?".
  EXPECT_TRUE(hogs.btOptions->isHidden() && hogs.btBrowse->isHidden() && hogs.btDelete->isHidden());
}

TEST_F(DirHogTest, AScanSortsLargestFirstAndSortBySizeThenAlternates) {
  TfrmDirHog& hogs = open();
  const QStringList largestFirst = paths({"Big", "Middle", "small"});
  const QStringList smallestFirst = paths({"small", "Middle", "Big"});
  // The second pass checks that a new scan sorts largest first again whatever size direction the
  // last trigger left.
  for (int scan = 0; scan < 2; ++scan) {
    hogs.btTop->click();
    EXPECT_EQ(names(), largestFirst) << "after scan " << scan;
    EXPECT_TRUE(hogs.sortMenu->action(FolderSortBySize)->isChecked());
    // Each trigger of the checked size sort reverses the order.
    hogs.sortMenu->action(FolderSortBySize)->trigger();
    EXPECT_EQ(names(), smallestFirst) << "first use after scan " << scan;
    hogs.sortMenu->action(FolderSortBySize)->trigger();
    EXPECT_EQ(names(), largestFirst) << "second use after scan " << scan;
    hogs.sortMenu->action(FolderSortBySize)->trigger();  // leaves the size direction ascending for the next scan
  }
}

// The name direction is kept outside the window, so the test does not assume where it starts, only
// that the second opening sorts the other way.
TEST_F(DirHogTest, SortDirectionsLastFromOneOpeningOfTheWindowToTheNext) {
  const QStringList aToZ = paths({"Big", "Middle", "small"});
  const QStringList zToA = paths({"small", "Middle", "Big"});
  open().btTop->click();
  window->sortMenu->action(FolderSortByName)->trigger();
  const QStringList firstOpening = names();
  ASSERT_TRUE(firstOpening == aToZ || firstOpening == zToA);
  // Destroys the first window before the second opens, so nothing but the stored direction links
  // them.
  window.reset();

  open().btTop->click();
  window->sortMenu->action(FolderSortByName)->trigger();
  EXPECT_EQ(names(), firstOpening == aToZ ? zToA : aToZ);
}

TEST_F(DirHogTest, HeadingClicksSortByTheirColumnButPercentUsedDoesNothing) {
  // The extra folder gives small one subfolder, so the counts 2, 1 and 0 make the subfolder order
  // unambiguous.
  tree.file(QStringLiteral("small/more/e"), 1, 'f');
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  const QStringList bySize = names();
  clickHeading(FolderShareColumn);
  EXPECT_EQ(names(), bySize);
  // The percent heading changes neither the order nor the checked sort.
  EXPECT_TRUE(hogs.sortMenu->action(FolderSortBySize)->isChecked());

  // Read before the click, because the heading sorts in the stored direction, and that direction
  // decides the expected order.
  const bool descending = folderHogsSortDirections().isDescending(FolderSortBySubFolders);
  clickHeading(FolderSubFoldersColumn);
  EXPECT_TRUE(hogs.sortMenu->action(FolderSortBySubFolders)->isChecked());
  const QStringList expected = descending ? paths({"Big", "small", "Middle"}) : paths({"Middle", "small", "Big"});
  EXPECT_EQ(names(), expected);
}

TEST_F(DirHogTest, ADriveOfUnknownSizeShowsQuestionMarksForEveryFolder) {
  // Registers the root again with zero space, so every share is unknown.
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 0, 0);
  TfrmDirHog& hogs = open();
  hogs.btAll->click();
  // All folders here are the root, Big, Big/Deep, Big/Deep/er, Middle and small.
  ASSERT_EQ(model().dataRowCount(), 6);
  EXPECT_EQ(column(FolderShareColumn), QStringList(6, QStringLiteral("???")));
}

TEST_F(DirHogTest, CleanRightAfterAScanDoesNothingUntilTheUserChoosesARow) {
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  // The grid taking the focus after a scan puts a row current; that is no choice of the user's.
  hogs.grid->setCurrentIndex(model().index(0, FolderNameColumn));
  hogs.btDelete->click();
  EXPECT_TRUE(handedOver.isEmpty());
  EXPECT_TRUE(dialogs.texts().isEmpty());

  // A real click is a choice, so the next "Clean?" hands Middle over.
  clickRow(rowOf(QStringLiteral("Middle")));
  hogs.btDelete->click();
  EXPECT_EQ(handedOver, paths({"Middle"}));

  // A heading click is the last click now: "Clean?" does nothing again.
  clickHeading(FolderShareColumn);
  hogs.btDelete->click();
  // Still one hand-over: the heading click cleared the choice.
  EXPECT_EQ(handedOver.size(), 1);

  // Moving with the keyboard chooses, as a click does; a double click cleans at once.
  QTest::keyClick(hogs.grid, Qt::Key_Down);
  hogs.btDelete->click();
  // Down from Middle chooses the next row, and it is handed over.
  EXPECT_EQ(handedOver.size(), 2);
  const QRect cell = hogs.grid->visualRect(model().index(rowOf(QStringLiteral("small")), FolderNameColumn));
  QTest::mouseDClick(hogs.grid->viewport(), Qt::LeftButton, {}, cell.center());
  // The double click alone hands small over, with no "Clean?" press.
  EXPECT_EQ(handedOver.last(), tree.path("small"));
}

TEST_F(DirHogTest, RootsSystemFoldersAndTheHomeFolderAreRefused) {
  // A drive mounted on Middle makes it a root folder, refused with the same text as "/".
  drives.add(tree.path("Middle"), platform::DriveKind::Removable);
  TfrmDirHog& hogs = open();
  FolderTable table;
  const QString home = platform::homeFolder();
  const struct {
    QString folder;
    QString refusal;  // empty: handed to the folder deletion window
  } cases[] = {
      {QStringLiteral("/"), QStringLiteral("You cannot delete the root folder using Tessaly 99")},
      {tree.path("Middle"), QStringLiteral("You cannot delete the root folder using Tessaly 99")},
      {QStringLiteral("/usr"), QStringLiteral("You cannot delete a system folder using Tessaly 99")},
      {QStringLiteral("/etc"), QStringLiteral("You cannot delete a system folder using Tessaly 99")},
      {home, QStringLiteral("You cannot delete your home folder using Tessaly 99")},
      {QStringLiteral("/usr/share/doc"), QString()},
      {tree.path("small"), QString()},
  };
  // One row per case, in case order, so the row number is also the case number.
  for (const auto& c : cases) table.records.push_back({{1, 1, 1, 0, 0}, 1000, c.folder, {}});
  // Replaces the scanned rows with these made-up ones, so folders outside the tree can be tried
  // without scanning them.
  hogs.grid->model()->resetTable(table);
  for (int row = 0; row < int(std::size(cases)); ++row) {
    SCOPED_TRACE(cases[row].folder.toStdString());
    dialogs.clear();
    // Both records are cleared per row, so each case is judged alone.
    handedOver.clear();
    clickRow(row);
    hogs.btDelete->click();
    if (cases[row].refusal.isEmpty()) {
      EXPECT_TRUE(dialogs.texts().isEmpty());
      EXPECT_EQ(handedOver, QStringList{cases[row].folder});
    } else {
      EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{cases[row].refusal});
      EXPECT_TRUE(handedOver.isEmpty());
    }
  }
}

TEST_F(DirHogTest, ACleanedRowSaysWhatTheRunDidAndIsNotCleanedTwice) {
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  const struct {
    RemovalMethod kind;
    bool folderRemoved;
    qint64 removedFiles;
    QString label;  // empty: the row keeps its size
  } cases[] = {
      {RemovalMethod::Delete, true, 3, "DELETED"},
      {RemovalMethod::Trash, true, 3, "TRASHED"},
      {RemovalMethod::Delete, false, 2, "PARTLY DELETED"},
      {RemovalMethod::Trash, false, 2, "PARTLY TRASHED"},
      {RemovalMethod::Delete, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    // A fresh scan before each case, so Middle is not already labelled from the case before.
    hogs.btTop->click();
    const int row = rowOf(QStringLiteral("Middle"));
    const QString sizeBefore = cell(row, FolderSizeColumn);
    // Starts from a default report so no field carries over from the previous case.
    nextReport = FolderRunReport{};
    nextReport.started = true;
    nextReport.kind = c.kind;
    nextReport.folderRemoved = c.folderRemoved;
    nextReport.removedFiles = c.removedFiles;
    clickRow(row);
    hogs.btDelete->click();
    // The size cell is replaced by the label, while the name cell keeps the folder's path.
    EXPECT_EQ(cell(row, FolderSizeColumn), c.label.isEmpty() ? sizeBefore : c.label);
    EXPECT_EQ(cell(row, FolderNameColumn), tree.path("Middle"));
  }
  // The last labelled row refuses a second cleaning.
  hogs.btTop->click();
  // The kind stays Delete from the last case; a removed folder labels the row DELETED.
  nextReport.folderRemoved = true;
  nextReport.removedFiles = 1;
  clickRow(rowOf(QStringLiteral("Middle")));
  hogs.btDelete->click();
  // Cleared so only the second press's messages are checked.
  dialogs.clear();
  // The row is still chosen, and its label now makes "Clean?" refuse.
  hogs.btDelete->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"Folder already deleted or sent to the trash"});
}

TEST_F(DirHogTest, CleanHandsTheFolderToTheFolderDeletionWindowWhichRemovesIt) {
  TfrmDirHog& hogs = open(true);
  hogs.btTop->click();
  const int row = rowOf(QStringLiteral("Big"));
  clickRow(row);
  QString caption;
  // Registered before the click because exec blocks; the callback presses Delete inside the modal
  // window.
  testkit::onNextModal<TfrmDelDirectory>([&](TfrmDelDirectory& deletion) {
    caption = deletion.windowTitle();
    deletion.btDelete->click();
  });
  hogs.btDelete->click();
  EXPECT_EQ(caption, QStringLiteral("Clean directory, sub-directories and all files"));
  // Big held the files a and b, 300 + 100 bytes.
  EXPECT_EQ(dialogs.texts(), QStringList{"Deleted 2 files for a savings of 400 bytes."});
  EXPECT_FALSE(QFileInfo::exists(tree.path("Big")));
  EXPECT_EQ(cell(row, FolderSizeColumn), QStringLiteral("DELETED"));
}

TEST_F(DirHogTest, AbortKeepsTheFoldersFoundSoFar) {
  TfrmDirHog& hogs = open();
  // Stops the walk at small; the root's row, filled in only at the end of an all-folders walk, is
  // never listed.
  abortAt(hogs, tree.path("small"));
  hogs.btAll->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Warning), QStringList{"LIST INCOMPLETE ... ABORTED BY USER"});
  EXPECT_FALSE(names().contains(tree.root()));
  EXPECT_TRUE(hogs.btTop->isEnabled() && hogs.btAll->isEnabled() && hogs.btClose->isEnabled());
  EXPECT_TRUE(hogs.btAbort->isHidden());
}

TEST_F(DirHogTest, TheScanButtonsNeedATickedItem) {
  TfrmDirHog& hogs = open();
  EXPECT_TRUE(hogs.btTop->isEnabled() && hogs.btAll->isEnabled());
  hogs.pckDrive->setAllTicked(false);
  EXPECT_FALSE(hogs.btTop->isEnabled() || hogs.btAll->isEnabled());
  hogs.pckDrive->setAllTicked(true);
  EXPECT_TRUE(hogs.btTop->isEnabled() && hogs.btAll->isEnabled());
}

TEST_F(DirHogTest, ProtectedFoldersAreBoldWhileTheHighlightIsTicked) {
  // Middle is marked as a system folder, which the grid shows only while highlighting is on.
  check.protect(tree.path("Middle"), SystemFolderReason);
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  const auto bold = [this](const char* relative, int column) {
    return model().data(model().index(rowOf(QString::fromUtf8(relative)), column), Qt::FontRole).value<QFont>().bold();
  };
  EXPECT_TRUE(bold("Middle", FolderNameColumn));
  // Only the name cell of a protected row is bold.
  EXPECT_FALSE(bold("Middle", FolderSizeColumn));
  EXPECT_FALSE(bold("Big", FolderNameColumn));
  // The highlight starts ticked, so one trigger turns it off.
  hogs.HighlightFolders1->trigger();
  EXPECT_FALSE(bold("Middle", FolderNameColumn));
}

TEST_F(DirHogTest, ReportsNameTheTickedItemsAndCopyTheFolderNames) {
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  // The title ends with the ticked root followed by one space.
  EXPECT_EQ(hogs.printTitle(), QStringLiteral("Folder hogs on drive(s) ") + tree.root() + u' ');
  hogs.reports()->copyNamesAction()->trigger();
  // Each name, the last included, ends with CR LF.
  EXPECT_EQ(QApplication::clipboard()->text(), paths({"Big", "Middle", "small"}).join(QStringLiteral("\r\n")) + "\r\n");
  EXPECT_EQ(hogs.reports()->copyNamesAction()->text(), QStringLiteral("Folder names "));
}

TEST_F(DirHogTest, BrowseOpensTheSelectedRowsFolder) {
  TfrmDirHog& hogs = open();
  hogs.btTop->click();
  clickRow(rowOf(QStringLiteral("small")));
  hogs.btBrowse->click();
  // Only the folder is given; the other two fields of the request stay empty.
  EXPECT_EQ(desktop.browsed, (QList<BrowseRequest>{{tree.path("small"), {}, {}}}));
}

TEST_F(DirHogTest, ShrinkingTheTopPanelHidesItUntilItIsRestored) {
  TfrmDirHog& hogs = open();
  EXPECT_FALSE(hogs.topPanel()->restoreAction()->isEnabled());
  hogs.topPanel()->shrinkAction()->trigger();
  // Panel1 is the panel the window's top panel actions hide.
  EXPECT_FALSE(hogs.Panel1->isVisible());
  EXPECT_FALSE(hogs.topPanel()->shrinkAction()->isEnabled());
  hogs.topPanel()->restoreAction()->trigger();
  EXPECT_TRUE(hogs.Panel1->isVisible());
}

// The folder map below the grid, after a scan of the main folders by their space on disk.
class FolderMapTest : public DirHogTest {
 protected:
  TfrmDirHog& scanned() {
    // Disk space mode: hidden folders are shown and sizes are space on disk.
    TfrmDirHog& hogs = open(false, true);
    hogs.btTop->click();
    return hogs;
  }
  FolderMap& map() const { return *window->pnlMap->map(); }
  // Returns kNoSpaceItem when the path is not in the map.
  SpaceItemId item(const char* relative) const { return map().tree()->find(tree.path(QString::fromUtf8(relative))); }
  QPoint centreOf(const char* relative) const {
    const QRectF rect = map().rectOf(item(relative));
    // A non-fatal check: the centre of an empty rectangle is still returned, and the click that
    // follows misses.
    EXPECT_FALSE(rect.isEmpty()) << relative;
    return rect.center().toPoint();
  }
  // Opens the map's menu of the item and picks the command.
  void pickFromMenu(const char* relative, const QString& command) {
    // Queued before the signal, this runs once the map's menu is open and its event loop processes
    // events; it picks the entry whose text matches and then closes the menu; the ASSERT only
    // leaves this lambda.
    QTimer::singleShot(0, [command] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->text() == command) action->trigger();
      }
      menu->close();
    });
    // Emitted as the map would on a right click, with a position inside the window.
    Q_EMIT map().menuRequested(item(relative), window->mapToGlobal(QPoint(10, 10)));
  }
  int currentRow() const { return window->grid->currentIndex().row(); }
};

TEST_F(FolderMapTest, AClickOnTheMapSelectsTheRowThatHoldsItAndARowSelectsItsRectangle) {
  scanned();
  ASSERT_NE(map().tree(), nullptr);
  // A file of Big: the map selects the file, the grid the main folder that holds it.
  QTest::mouseClick(&map(), Qt::LeftButton, {}, centreOf("Big/b"));
  EXPECT_EQ(map().selected(), item("Big/b"));
  // The grid picks the main folder's row, not a row of the file.
  EXPECT_EQ(currentRow(), rowOf(QStringLiteral("Big")));
  // The row the user picked is the one "Clean?" cleans.
  window->btDelete->click();
  EXPECT_EQ(handedOver, paths({"Big"}));

  clickRow(rowOf(QStringLiteral("small")));
  EXPECT_EQ(map().selected(), item("small"));
  // The chosen row's rectangle is selected and still drawn at the top level.
  EXPECT_FALSE(map().rectOf(item("small")).isEmpty());
}

TEST_F(FolderMapTest, ADoubleClickZoomsIntoAFolderAndBackReturns) {
  TfrmDirHog& hogs = scanned();
  const SpaceItemId root = map().shown();
  // The root of the map is the tree's root.
  EXPECT_EQ(root, item(""));
  EXPECT_FALSE(hogs.pnlMap->btBack->isEnabled());

  // The folder one level below the one shown: Big, not Big/Deep where the file lies.
  QTest::mouseDClick(&map(), Qt::LeftButton, {}, centreOf("Big/Deep/er/a"));
  EXPECT_EQ(map().shown(), item("Big"));
  EXPECT_TRUE(hogs.pnlMap->lblWay->text().contains(QStringLiteral("<b>Big</b>")));
  EXPECT_TRUE(map().rectOf(item("Middle")).isEmpty());  // outside the folder shown
  // Inside Big, the next level down is Big/Deep.
  QTest::mouseDClick(&map(), Qt::LeftButton, {}, centreOf("Big/Deep/er/a"));
  EXPECT_EQ(map().shown(), item("Big/Deep"));

  hogs.pnlMap->btBack->click();
  EXPECT_EQ(map().shown(), item("Big"));
  // Back walks the zoom history one level at a time.
  hogs.pnlMap->btBack->click();
  EXPECT_EQ(map().shown(), root);
  EXPECT_FALSE(hogs.pnlMap->btBack->isEnabled());

  // A row whose folder lies outside the folder shown brings the map back to its top.
  QTest::mouseDClick(&map(), Qt::LeftButton, {}, centreOf("Big/b"));
  clickRow(rowOf(QStringLiteral("Middle")));
  EXPECT_EQ(map().shown(), root);
  EXPECT_EQ(map().selected(), item("Middle"));
}

TEST_F(FolderMapTest, TheMapsMenuCleansAFolderAsTheGridDoesAndViewsAFile) {
  scanned();
  // The kind is left at its default; the label below is DELETED.
  nextReport.started = true;
  nextReport.folderRemoved = true;
  nextReport.removedFiles = 1;

  pickFromMenu("Middle", QStringLiteral("&Clean?"));
  EXPECT_EQ(handedOver, paths({"Middle"}));
  EXPECT_EQ(cell(rowOf(QStringLiteral("Middle")), FolderSizeColumn), QStringLiteral("DELETED"));
  EXPECT_EQ(item("Middle"), kNoSpaceItem);  // gone from the map

  pickFromMenu("small/c", QStringLiteral("&View"));
  // Both file commands go to the desktop, each once.
  pickFromMenu("small/c", QStringLiteral("&Details"));
  EXPECT_EQ(desktop.viewed, paths({"small/c"}));
  EXPECT_EQ(desktop.detailed, paths({"small/c"}));

  // A folder a drive is mounted on is refused from the map as from the grid, listed or not.
  drives.add(tree.path("Big/Deep"), platform::DriveKind::Removable);
  handedOver.clear();
  pickFromMenu("Big/Deep", QStringLiteral("&Clean?"));
  EXPECT_TRUE(handedOver.isEmpty());
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"You cannot delete the root folder using Tessaly 99"});
}

}  // namespace
}  // namespace tessaly
