// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clean/clean_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "core/clean/temporary_scan.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/pattern_lines.h"
#include "core/safeharbor/safe_harbor.h"
#include "support/fake_host.h"
#include "support/keyboard_checks.h"
#include "support/known_files.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/deletion/really_delete_window.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/sort_menu.h"
#include "ui/lists/pattern_list_view.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui_clean/modal_windows.h"

namespace tessaly {
namespace {

// Drives the quick temporary-file cleaner from its pattern lists and drive list through a search,
// marking, sorting, browsing and the hand-off to deletion. Each test writes its own folders to the
// NewFolders setting so that they appear in the drive list, ticks only those, and leaves the fake
// root drive unticked, so a search walks only the temporary tree. ScriptedDialogs answers the
// dialogs, and RecordingDesktop captures deletions, folder deletions and browse requests; its
// answers decide whether the window closes. Search results land in the grid's FileTable, which the
// helpers read back as paths, cell texts and fonts. A SafeHarbor installed as the protection check
// makes rows bold and has the deletion window hold protected files back.
const QString kAborted = QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER");

// Quick clean shown over a fake drive and the test's folders, added to the drive list and
// ticked alone, so a search walks only what the test made.
class CleanWindow : public ::testing::Test {
 protected:
  // Registers one fixed drive at the root so the drive list has a row that the tests leave
  // unticked.
  void SetUp() override { drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, QStringLiteral("system")); }

  // Stores the absolute folders as NewFolders before the window is built, then ticks a row only if
  // its path is one of them; a folder that does not exist is still listed and searched.
  std::unique_ptr<TfrmClean> open(const QStringList& folders) {
    QStringList added;
    for (const QString& folder : folders) added.append(tree.path(folder));
    programSettings().writeList(QStringLiteral("NewFolders"), added);
    auto window = std::make_unique<TfrmClean>();
    window->show();
    DriveCheckList& list = *window->pckDrive;
    for (int row = 0; row < list.count(); ++row)
      list.item(row)->setCheckState(added.contains(list.items()[row].path) ? Qt::Checked : Qt::Unchecked);
    return window;
  }
  std::unique_ptr<TfrmClean> openOn(const QString& folder = QStringLiteral("disk")) { return open({folder}); }

  // Paths of the grid's rows in display order, so sorting shows up here.
  static QStringList rowPaths(const TfrmClean& window) {
    QStringList paths;
    const FileTable& table = window.grid->table();
    for (qsizetype row = 0; row < table.rowCount(); ++row) paths.append(table.filePath(row));
    return paths;
  }
  static QStringList column(const TfrmClean& window, int column) {
    QStringList cells;
    for (qsizetype row = 0; row < window.grid->table().rowCount(); ++row)
      cells.append(window.grid->table().cellText(row, column));
    return cells;
  }
  // The pattern part of each PickList1 line, as patternOfLine extracts it.
  static QStringList patterns(const TfrmClean& window) {
    QStringList lines;
    for (const QString& line : window.PickList1->lineTexts()) lines.append(patternOfLine(line));
    return lines;
  }
  // Reads the font the model reports for the file name cell; the safe harbor test expects bold for
  // protected rows.
  static bool isBold(const TfrmClean& window, int row) {
    const QAbstractItemModel* model = window.grid->model();
    return model->data(model->index(row, FileNameColumn), Qt::FontRole).value<QFont>().bold();
  }

  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  testkit::FakeFileTypes types;
  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
};

TEST_F(CleanWindow, OpensWithQuickCleansOwnThirteenPatternsAllSelectedWhenNoneWereStored) {
  auto window = openOn();
  EXPECT_EQ(window->windowTitle(), "Find and delete temporary files");
  QStringList expected{"*.bak", "*.chk", "*.da0", "*.db$", "*.ftg", "*.fts", "*.gid",
                       "*.old", "*.tmp", "*.$$$", "*.---", "*.~mp", "*.~*"};
  QStringList shown = patterns(*window);
  // Both lists are sorted first because only the set of patterns is checked, not the order in
  // which they are shown.
  std::sort(expected.begin(), expected.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(window->selectedPatternLines().size(), 13);
  // Buttons that act on results stay hidden until a search has found something.
  for (QWidget* hidden :
       {window->btAbort, window->btMark, window->btDelete, window->btOptions, window->btBrowse, window->btDetails})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(window->btScan->isEnabled());
}

TEST_F(CleanWindow, SearchListsTheMatchingFilesLargestFirstAndCountsThem) {
  // Matching ignores case (B.BAK matches *.bak) and takes in a hidden file, while c.tmp inside
  // .cache and keep.txt are not listed; rows come out as 3000, 200 and 10 bytes.
  tree.file("disk/a.tmp", 10, 'x');
  tree.file("disk/sub/B.BAK", 3000, 'x');
  tree.file("disk/.hidden.old", 200, 'x');
  tree.file("disk/.cache/c.tmp", 1, 'x');
  tree.file("disk/keep.txt", 1, 'x');
  auto window = openOn();
  window->btScan->click();
  EXPECT_EQ(rowPaths(*window),
            (QStringList{tree.path("disk/sub/B.BAK"), tree.path("disk/.hidden.old"), tree.path("disk/a.tmp")}));
  EXPECT_EQ(window->tempFilesFound(), 3);
  EXPECT_EQ(window->pnlSel->text(), "3 tempfiles found");
  for (QWidget* shown : {window->btMark, window->btDelete, window->btOptions, window->btBrowse, window->btDetails})
    EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
  EXPECT_FALSE(window->btAbort->isVisible());
  EXPECT_FALSE(window->btDelete->isEnabled());  // nothing marked yet
  // A search leaves the sort menu on Size, which matches the largest-first order.
  EXPECT_TRUE(window->sortMenu()->action(TfrmClean::SortBySize)->isChecked());
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(CleanWindow, AfterASearchEveryButtonIsReachedWithTabAndHasALetterOfItsOwn) {
  tree.file("disk/a.tmp", 10, 'x');
  auto window = openOn();
  // The window must be active before focus and Tab order can be checked; marking all rows enables
  // Delete so that it can be reached as well.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->btScan->click();
  window->grid->markAll();
  testkit::expectKeyboardComplete(window.get());
}

TEST_F(CleanWindow, WithoutAPatternSelectedStartRefusesAndLeavesThePreviousResults) {
  tree.file("disk/a.tmp", 10, 'x');
  auto window = openOn();
  window->btScan->click();
  ASSERT_EQ(window->tempFilesFound(), 1);
  // Both pattern sets are cleared, since the second set alone would still let a search run.
  window->DeselectAll1->trigger();
  window->DeselectAll2->trigger();  // the Linux set alone would still search
  window->btScan->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"Select at least one file extension"});
  // The refused start keeps the rows of the earlier search.
  EXPECT_EQ(rowPaths(*window), QStringList{tree.path("disk/a.tmp")});
  window->SelectAll1->trigger();
  EXPECT_EQ(window->selectedPatternLines().size(), 13);
}

TEST_F(CleanWindow, AddDeleteReloadsTheEditedListWithNothingSelected) {
  auto window = openOn();
  // The editPatterns hook writes two patterns to kTempFilesSection; btEdit runs it, and the window
  // then reloads the list, shown sorted (*.swp before *.tmp) with nothing selected.
  window->editPatterns = [] { writePatternLines(kTempFilesSection, {"*.tmp", "*.swp"}); };
  window->btEdit->click();
  EXPECT_EQ(patterns(*window), (QStringList{"*.swp", "*.tmp"}));
  EXPECT_TRUE(window->selectedPatternLines().isEmpty());
  // The second set is cleared too, so the refusal below comes only from the empty reloaded list.
  window->DeselectAll2->trigger();
  window->btScan->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"Select at least one file extension"});
}

TEST_F(CleanWindow, AFolderThatCannotBeOpenedIsReportedAndTheSearchGoesOnWithTheNext) {
  tree.file("one/x.tmp", 1, 'x');
  tree.file("two/y.bak", 1, 'x');
  // gone is never created, so the middle root fails to open while one and two are still searched.
  auto window = open({"one", "gone", "two"});
  window->btScan->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{QStringLiteral("Can't open drive ") + tree.path("gone")});
  EXPECT_EQ(rowPaths(*window).size(), 2);
}

TEST_F(CleanWindow, NothingFoundSaysSoAndOnlyStartAndCloseStay) {
  tree.file("disk/keep.txt", 1, 'x');
  auto window = openOn();
  window->btScan->click();
  // When nothing matches, an information message appears and the grid stays empty.
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"No files found."});
  EXPECT_EQ(window->grid->table().rowCount(), 0);
  for (QWidget* hidden : {window->btMark, window->btDelete, window->btOptions, window->btBrowse, window->btDetails})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(window->btScan->isEnabled());
  EXPECT_TRUE(window->btClose->isEnabled());
}

TEST_F(CleanWindow, AbortWarnsThatTheListIsIncompleteAndKeepsWhatWasFound) {
  tree.file("one/x.tmp", 1, 'x');
  tree.file("two/y.tmp", 1, 'x');
  auto window = open({"one", "gone", "two"});
  // The user presses "&Abort" once the box about the folder that is gone has been closed.
  dialogs.afterMessage(QStringLiteral("Can't open drive ") + tree.path("gone"), [&] {
    EXPECT_TRUE(window->scanning());
    EXPECT_FALSE(window->btClose->isEnabled());
    EXPECT_FALSE(window->pckDrive->isEnabled());
    window->btAbort->click();
  });
  window->btScan->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Warning), QStringList{kAborted});
  // The roots are searched in the order one, gone, two, so aborting at gone keeps only the file
  // from one.
  EXPECT_EQ(rowPaths(*window), QStringList{tree.path("one/x.tmp")});
  EXPECT_FALSE(window->scanning());
  EXPECT_TRUE(window->btClose->isEnabled());
  EXPECT_TRUE(window->btMark->isVisible());
}

TEST_F(CleanWindow, ClosingDuringASearchStopsItAndTheWindowStays) {
  tree.file("one/x.tmp", 1, 'x');
  auto window = open({"gone", "one"});
  // Calling reject during a search stops the search instead of closing the dialog.
  dialogs.afterMessage(QStringLiteral("Can't open drive ") + tree.path("gone"), [&] { window->reject(); });
  window->btScan->click();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(rowPaths(*window).isEmpty());  // the later root was not searched
  EXPECT_FALSE(dialogs.texts().contains(kAborted));
  EXPECT_TRUE(window->btScan->isEnabled() && window->btClose->isEnabled());
}

TEST_F(CleanWindow, UntickingEveryDriveDisablesStart) {
  auto window = openOn();
  // Start follows whether any drive row is ticked; row 0 is the fake root drive.
  window->pckDrive->setAllTicked(false);
  EXPECT_FALSE(window->btScan->isEnabled());
  window->pckDrive->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(window->btScan->isEnabled());
}

TEST_F(CleanWindow, AddingAFolderToTheListOfDrivesRebuildsTheDriveList) {
  auto window = openOn();
  const QString added = tree.folder("more");
  dialogs.chooseText(added);
  // Scripts the modal folder editor that AddFolder1 opens: Add takes the path given to chooseText,
  // then Close returns to the clean window.
  testkit::onNextModal<TfrmAddNewFolder>([](TfrmAddNewFolder& folders) {
    folders.btAdd->click();
    folders.btClose->click();
  });
  window->AddFolder1->trigger();
  QStringList listed;
  for (const DriveListItem& item : window->pckDrive->items()) listed.append(item.path);
  // The rebuilt list holds the fake root, the test's folder and then the added one.
  EXPECT_EQ(listed, (QStringList{"/", tree.path("disk"), added}));
  // Whether the new folder starts ticked is not asserted, only that Start follows the ticks.
  EXPECT_EQ(window->btScan->isEnabled(), window->pckDrive->anyTicked());
}

TEST_F(CleanWindow, EachSortItemTurnsItsOwnDirectionAndHeadingsSortExceptTime) {
  tree.file("disk/b.tmp", 30, 'x');
  tree.file("disk/a.bak", 10, 'x');
  tree.file("disk/c.old", 20, 'x');
  // The expected orders show the first time given to setTimes ordering the Access column and the
  // second ordering the Modified column: access b > a > c, modified a > c > b.
  tree.setTimes("disk/b.tmp", 1500000000, 1300000000);
  tree.setTimes("disk/a.bak", 1400000000, 1500000000);
  tree.setTimes("disk/c.old", 1300000000, 1400000000);
  auto window = openOn();
  window->btScan->click();
  const auto names = [&] {
    QStringList shown;
    for (const QString& path : column(*window, FileNameColumn)) shown.append(path.section(u'/', -1));
    return shown;
  };
  ASSERT_EQ(names(), (QStringList{"b.tmp", "c.old", "a.bak"}));  // the search's order, largest first

  // One user action, the row order it must produce, and the single sort item that must be checked
  // afterwards.
  struct Step {
    std::function<void()> use;
    QStringList order;
    int ticked;
  };
  SortMenu& sorts = *window->sortMenu();
  // column is captured by value because the returned closure outlives the outer lambda's
  // parameter.
  const auto heading = [&](int column) { return [&, column] { Q_EMIT window->grid->headingClicked(column); }; };
  // Size from the menu reverses the largest-first order to 10, 20, 30 bytes, and the size heading
  // turns it back; Name goes a to z and then z to a; Modified starts newest first; the Time
  // heading changes neither the order nor the ticked item; Access starts newest first and turns to
  // oldest first on its second click; Type orders by extension: bak, old, tmp.
  const Step steps[] = {
      {[&] { sorts.action(TfrmClean::SortBySize)->trigger(); }, {"a.bak", "c.old", "b.tmp"}, TfrmClean::SortBySize},
      {heading(SizeColumn), {"b.tmp", "c.old", "a.bak"}, TfrmClean::SortBySize},
      {[&] { sorts.action(TfrmClean::SortByName)->trigger(); }, {"a.bak", "b.tmp", "c.old"}, TfrmClean::SortByName},
      {heading(FileNameColumn), {"c.old", "b.tmp", "a.bak"}, TfrmClean::SortByName},
      {heading(ModifiedColumn), {"a.bak", "c.old", "b.tmp"}, TfrmClean::SortByDate},
      {heading(TimeColumn), {"a.bak", "c.old", "b.tmp"}, TfrmClean::SortByDate},
      {heading(AccessColumn), {"b.tmp", "a.bak", "c.old"}, TfrmClean::SortByAccess},
      {heading(AccessColumn), {"c.old", "a.bak", "b.tmp"}, TfrmClean::SortByAccess},
      {[&] { sorts.action(TfrmClean::SortByType)->trigger(); }, {"a.bak", "c.old", "b.tmp"}, TfrmClean::SortByType},
  };
  int number = 0;
  for (const Step& step : steps) {
    step.use();
    EXPECT_EQ(names(), step.order) << "step " << number;
    // Relies on the sort item ids being consecutive from SortBySize to SortByType; exactly one
    // item must be checked after each step.
    for (int item = TfrmClean::SortBySize; item <= TfrmClean::SortByType; ++item)
      EXPECT_EQ(sorts.action(item)->isChecked(), item == step.ticked) << "step " << number << " item " << item;
    ++number;
  }
}

TEST_F(CleanWindow, ASecondSearchClearsTheMarksAndTheCounter) {
  tree.file("disk/a.tmp", 10, 'x');
  auto window = openOn();
  window->btScan->click();
  window->grid->markAll();
  ASSERT_EQ(window->grid->marks().count(), 1);
  ASSERT_TRUE(window->btDelete->isEnabled());
  // The new search drops the marks, disables Delete and resets the panel to the found count.
  window->btScan->click();
  EXPECT_EQ(window->grid->marks().count(), 0);
  EXPECT_FALSE(window->btDelete->isEnabled());
  EXPECT_EQ(window->pnlSel->text(), "1 tempfiles found");
}

TEST_F(CleanWindow, MarkAndTheDeleteKeyToggleTheCurrentRowAndMoveOn) {
  tree.file("disk/a.tmp", 30, 'x');
  tree.file("disk/b.tmp", 20, 'x');
  auto window = openOn();
  window->btScan->click();
  window->grid->setCurrentIndex(window->grid->model()->index(0, 0));
  // Mark toggles the current row and moves to the next, so the Delete key then marks the second
  // file; 30 + 20 bytes gives the panel text.
  window->btMark->click();
  QTest::keyClick(window->grid, Qt::Key_Delete);
  EXPECT_EQ(window->grid->marks().paths(), (QStringList{tree.path("disk/a.tmp"), tree.path("disk/b.tmp")}));
  EXPECT_EQ(window->pnlSel->text(), "2 files 50 bytes");
  EXPECT_TRUE(window->btDelete->isEnabled());
}

TEST_F(CleanWindow, AFileInASafeHarborFolderIsDrawnBoldAndHeldBackByTheDeletionWindow) {
  const QString kept = tree.file("disk/keep/a.tmp", 20, 'x');
  const QString gone = tree.file("disk/b.tmp", 10, 'x');
  SafeHarbor harbor([] { return HostFolders{}; });
  harbor.setFolderLists({tree.path("disk/keep/")}, true, HostFolders{});
  setProtectionCheck(&harbor);
  auto window = openOn();
  window->btScan->click();
  // kept (20 bytes) sorts ahead of gone (10 bytes).
  ASSERT_EQ(rowPaths(*window), (QStringList{kept, gone}));
  EXPECT_TRUE(isBold(*window, 0));
  EXPECT_FALSE(isBold(*window, 1));
  // The highlight action turns the bold drawing off.
  window->grid->highlightAction()->trigger();
  EXPECT_FALSE(isBold(*window, 0));

  window->grid->markAll();
  testkit::DeletionPanels panels;
  testkit::cancelNextDeletion(desktop, panels);
  window->btDelete->click();
  // Cleared right after the click because harbor is a local object.
  setProtectionCheck(nullptr);
  EXPECT_EQ(panels.toDelete, QStringList{gone});
  EXPECT_EQ(panels.safeHarbor, QStringList{kept});
  // Cancelled: the window stays with its marks.
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->grid->marks().count(), 2);
}

TEST_F(CleanWindow, CleanHandsOverTheMarkedFilesTaggedTempCleanAndADoneDeletionClosesTheWindow) {
  const QString file = tree.file("disk/a.tmp", 10, 'x');
  auto window = openOn();
  window->btScan->click();
  window->grid->markAll();
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  // A true answer reports the deletion as done, and that closes the window.
  desktop.answerDeletion = [](const DeletionRequest&, QWidget*) { return true; };
  window->btDelete->click();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(testkit::pathsOf(requests[0].files), QStringList{file});
  EXPECT_EQ(requests[0].potentialSavings, 10.0);
  EXPECT_EQ(requests[0].archiveTag, "TempClean");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CleanWindow, AMarkedJunkFolderGoesThroughTheFolderDeletionAndItsFilesStayOutOfTheDeletionWindow) {
  const QString file = tree.file("disk/a.tmp", 10, 'x');
  tree.file("disk/cache/someapp/blob.bin", 7000, 'b');
  // Pointing XDG_CACHE_HOME into the tree makes disk/cache/someapp show up as a folder row of its
  // own.
  qputenv("XDG_CACHE_HOME", QFile::encodeName(tree.path("disk/cache")));  // TempXdg puts it back
  auto window = openOn();
  window->btScan->click();
  ASSERT_TRUE(rowPaths(*window).contains(tree.path("disk/cache/someapp")));
  window->grid->markAll();
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  // The folder deletion is reported done; the folder goes to folderDeletions, and its 7000-byte
  // blob stays out of the file request, so the savings are only a.tmp's 10 bytes.
  desktop.answerFolderDeletion = [](const QString&, QWidget*) { return FolderDeletionOutcome{true, {}}; };
  window->btDelete->click();
  EXPECT_EQ(desktop.folderDeletions, QStringList{tree.path("disk/cache/someapp")});
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(testkit::pathsOf(requests[0].files), QStringList{file});
  EXPECT_EQ(requests[0].potentialSavings, 10.0);
  EXPECT_FALSE(window->isVisible());  // the folder run took place
}

TEST_F(CleanWindow, BrowseOpensTheCurrentRowsFileAndThePrintTitleNamesTheTickedDrives) {
  const QString file = tree.file("disk/a.tmp", 10, 'x');
  tree.folder("other");
  auto window = open({"disk", "other"});
  window->btScan->click();
  window->grid->setCurrentIndex(window->grid->model()->index(0, 0));
  window->btBrowse->click();
  // Browse sends the file's folder, an empty second field and the file name.
  EXPECT_EQ(desktop.browsed, (QList<BrowseRequest>{{tree.path("disk"), {}, QStringLiteral("a.tmp")}}));

  // Each ticked drive path follows the prefix and ends with a space, in drive list order.
  EXPECT_EQ(window->printTitle(),
            QStringLiteral("Temporary files on drive(s) ") + tree.path("disk") + u' ' + tree.path("other") + u' ');
}

}  // namespace
}  // namespace tessaly
