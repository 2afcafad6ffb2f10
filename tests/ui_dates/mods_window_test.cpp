// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dates/mods_window.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <set>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"
#include "core/dates/files_by_date.h"
#include "support/fake_host.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "support/scoped_date_format.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/dates/date_box.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/sort_menu.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Turns a day into the Unix seconds of its local noon, the form setTimes takes; a stamp in mid-day
// reads back on the same calendar day in local time.
qint64 noonOn(const QDate& day) { return QDateTime(day, QTime(12, 0)).toSecsSinceEpoch(); }

// The two range edges most cases use; 2024 is a leap year, so Feb29.txt sits on the day just
// before kMarch1.
const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);

// Acts on the window each time its search reaches a folder.
void actAtEachFolder(TfrmMods& window, std::function<void(const QString& folder)> act) {
  // The window is the connection's context, so the connection ends when the window is destroyed;
  // the callable is moved into the slot so it lives as long as the connection, and status.item is
  // handed on as the folder.
  QObject::connect(window.scanController(), &ScanController::reported, &window,
                   [act = std::move(act)](const ProgressStatus& status) { act(status.item); });
}

// The window over a temporary tree of files dated around March 2024, its only ticked item.
// Dates read and show as M/d/yyyy.
class ModsTest : public ::testing::Test {
 protected:
  // Only the tree root is a drive and only ".txt" has a type name; that name fills the Type column
  // and the pattern label.
  ModsTest() {
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
    types.add(QStringLiteral(".txt"), QStringLiteral("txtfile"), QStringLiteral("Text Document"));
    // Access and write dates cross over so each date kind finds a different set: Feb29.txt was
    // read on Feb 29 but written on Apr 1, so an access search "on or before March 1" lists it and
    // so does a modified search "on or after March 1".
    dated("Feb29.txt", QDate(2024, 2, 29), QDate(2024, 4, 1));
    dated("Mar01.txt", kMarch1, kMarch31);
    dated("Sub/Mar31.txt", kMarch31, kMarch1);
    dated("Sub/Apr01.dat", QDate(2024, 4, 1), QDate(2024, 2, 29));
    // Written before 1980, which the packed form cannot hold: it has no modification date.
    dated("Old.txt", kMarch1, QDate(1975, 6, 1));
    // Its dates fall inside every March range, yet no case expects it, so the tests rely on the
    // search leaving out names that start with a dot.
    dated(".Mar15.txt", QDate(2024, 3, 15), QDate(2024, 3, 15));
  }

  // Each file holds one byte, which is why sizes read "1" and two marked rows read "2 bytes"; the
  // times are set after the write, which would otherwise stamp the write time as now.
  void dated(const char* relative, const QDate& access, const QDate& write) {
    tree.file(QString::fromUtf8(relative), QByteArrayLiteral("x"));
    tree.setTimes(QString::fromUtf8(relative), noonOn(access), noonOn(write));
  }

  // Each call replaces any earlier window, destroying it, so a test can reopen and see only what
  // outlives a window.
  TfrmMods& open() {
    window = std::make_unique<TfrmMods>();
    // The grid gets the fake protection check before anything is listed.
    window->grid->protection = &check;
    DriveListItem item{tree.root(), tree.root(), true};
    item.ticked = true;
    // A single ticked item, the temporary tree, so no search walks beyond it.
    window->pckDrive->setItems({item});
    window->resize(900, 500);
    window->show();
    return *window;
  }

  // The tests read the table right after the click, so they rely on the search being over when the
  // click returns.
  void search(QRadioButton* kind, QRadioButton* range, const QDate& start, const QDate& end) {
    kind->setChecked(true);
    range->setChecked(true);
    window->dtStart->setDate(start);
    window->dtEnd->setDate(end);
    window->btOK->click();
  }

  const GridTable& table() const { return window->grid->table(); }
  // Cells top to bottom in the current sort order, which the sort tests compare.
  QStringList column(int column) const {
    QStringList cells;
    for (qsizetype row = 0; row < table().rowCount(); ++row) cells.append(table().cellText(row, column));
    return cells;
  }
  // A set ignores row order, for tests that only ask which files were listed.
  std::set<QString> names() const {
    const QStringList all = column(0);
    return {all.begin(), all.end()};
  }

  // Members are built in order and destroyed in reverse, so the fakes outlive the window that uses
  // them.
  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  testkit::FakeFileTypes types;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  testkit::FakeProtectionCheck check;
  TempTree tree;
  // Declared after check, so it is destroyed first and its grid never points at a destroyed
  // protection check.
  std::unique_ptr<TfrmMods> window;
  // A fixed format makes the expected texts such as 3/31/2024 hold on any machine locale; as a
  // member it is in force from the start of each test to its end.
  testkit::ScopedDateFormat format{QStringLiteral("M/d/yyyy")};
};

TEST_F(ModsTest, EachDateKindAndRangeFindsTheFilesOfItsBoundaryDays) {
  TfrmMods& mods = open();
  const QDate today = QDate::currentDate();
  // "On or before" and "on or after" read only the start date; the end each such case gives is
  // ignored. Boundary days count: accessed on or before March 1 finds Mar01.txt and Old.txt, both
  // read on March 1.
  const struct {
    QRadioButton* kind;
    QRadioButton* range;
    QDate start;
    QDate end;
    std::set<QString> found;
  } cases[] = {
      {mods.rbAccessed, mods.rbInBetween, kMarch1, kMarch31, {"Mar01.txt", "Mar31.txt", "Old.txt"}},
      {mods.rbAccessed, mods.rbOnOrBefore, kMarch1, kMarch31, {"Feb29.txt", "Mar01.txt", "Old.txt"}},
      {mods.rbAccessed, mods.rbOnOrAfter, kMarch31, kMarch31, {"Mar31.txt", "Apr01.dat"}},
      {mods.rbModified, mods.rbInBetween, kMarch1, kMarch31, {"Mar01.txt", "Mar31.txt"}},
      // The file without a modification date counts as old: listed on or before, never after.
      {mods.rbModified, mods.rbOnOrBefore, kMarch1, kMarch31, {"Mar31.txt", "Apr01.dat", "Old.txt"}},
      {mods.rbModified, mods.rbOnOrAfter, kMarch1, kMarch31, {"Feb29.txt", "Mar01.txt", "Mar31.txt"}},
      // Every file was created today or has no creation date: either way it is on or before today.
      {mods.rbCreated,
       mods.rbOnOrBefore,
       today,
       today,
       {"Feb29.txt", "Mar01.txt", "Mar31.txt", "Apr01.dat", "Old.txt"}},
      {mods.rbCreated, mods.rbInBetween, QDate(1980, 1, 1), today.addDays(-1), {}},
  };
  // One window serves every case, so each search must replace the last result.
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, %2 %3 %4")
                     .arg(c.kind->text(), c.range->text(), c.start.toString(), c.end.toString())
                     .toStdString());
    // Cleared so the message check below sees only this search.
    dialogs.clear();
    search(c.kind, c.range, c.start, c.end);
    EXPECT_EQ(names(), c.found);
    EXPECT_EQ(mods.pnlScan->text(), QStringLiteral("Found : ") + QString::number(c.found.size()));
    // An empty result gives exactly one message; a non-empty one gives none.
    EXPECT_EQ(dialogs.texts(), c.found.empty() ? QStringList{"No files found."} : QStringList{});
    // The Mark button shows only when there is a row to mark.
    EXPECT_EQ(mods.btMark->isVisible(), !c.found.empty());
  }
}

TEST_F(ModsTest, ARowShowsTheFilesDatesSizeFolderAndType) {
  TfrmMods& mods = open();
  search(mods.rbAccessed, mods.rbInBetween, kMarch31, kMarch31);
  // Only Mar31.txt, in Sub, was read on March 31.
  ASSERT_EQ(table().rowCount(), 1);
  EXPECT_EQ(table().headings,
            (QStringList{"Filename", "Accessed", "Created", "Modified", "Size", "Folder", "Type", "On disk"}));
  EXPECT_EQ(table().cellText(0, 0), QStringLiteral("Mar31.txt"));
  // The Created column is not checked: it holds the day the test runs.
  EXPECT_EQ(table().cellText(0, 1), QStringLiteral("3/31/2024"));
  // Mar31.txt was read on March 31 but written on March 1.
  EXPECT_EQ(table().cellText(0, 3), QStringLiteral("3/1/2024"));
  EXPECT_EQ(table().cellText(0, 4), QStringLiteral("1"));
  EXPECT_EQ(table().cellText(0, 5), tree.path("Sub"));
  EXPECT_EQ(table().cellText(0, 6), QStringLiteral("Text Document"));
  // On disk is the space the file system allocated, so it depends on the block size, unlike the
  // one-byte Size column.
  EXPECT_EQ(table().cellText(0, 7), formatThousands(testkit::allocatedBytes(tree.path("Sub/Mar31.txt"))));
}

TEST_F(ModsTest, ADateBoxThatHoldsNoDateNeverStartsASearch) {
  TfrmMods& mods = open();
  // A good search first, so each failed click below can be seen to leave its three rows.
  search(mods.rbAccessed, mods.rbInBetween, kMarch1, kMarch31);
  ASSERT_EQ(table().rowCount(), 3);
  // A day that does not exist, a word and empty text are each refused the same way.
  for (const char* typed : {"2/30/2024", "yesterday", ""}) {
    SCOPED_TRACE(typed);
    dialogs.clear();
    mods.dtEnd->setText(QString::fromUtf8(typed));
    mods.btOK->click();
    EXPECT_EQ(dialogs.texts(MessageStyle::Error),
              QStringList{QStringLiteral("\"%1\" is not a valid date.").arg(typed)});
    // The error is the only message: no search ran to add "No files found.".
    EXPECT_EQ(dialogs.texts().size(), 1);
    // Nothing was started: the last result stands and every button is as it was.
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_TRUE(mods.btOK->isEnabled() && mods.btClose->isEnabled() && mods.dtStart->isEnabled());
    EXPECT_TRUE(mods.btAbort->isHidden());
  }
  // "On or After" does not read the end date.
  dialogs.clear();
  // The empty end text left by the loop is still in the box, yet the search runs: accessed on or
  // after March 1 finds everything read then or later except Feb29.txt.
  mods.rbOnOrAfter->setChecked(true);
  mods.btOK->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty());
  EXPECT_EQ(names(), (std::set<QString>{"Mar01.txt", "Mar31.txt", "Apr01.dat", "Old.txt"}));
}

TEST_F(ModsTest, ATypedTwoDigitYearIsShownInFullAndTheStartNeverPassesTheEnd) {
  TfrmMods& mods = open();
  mods.dtStart->setDate(kMarch1);
  mods.dtEnd->setDate(kMarch31);
  mods.dtStart->setFocus();
  mods.dtStart->selectAll();
  // The start typed past the end, March 31, with a two-digit year; Return commits it.
  QTest::keyClicks(mods.dtStart, QStringLiteral("4/2/24"));
  QTest::keyClick(mods.dtStart, Qt::Key_Return);
  EXPECT_EQ(mods.dtStart->text(), QStringLiteral("4/2/2024"));
  EXPECT_EQ(mods.dtEnd->text(), QStringLiteral("4/2/2024"));  // moved along with the start

  mods.dtEnd->setFocus();
  mods.dtEnd->selectAll();
  // "99" turns into 1999 while "24" turned into 2024, and this end, now before the start, pulls
  // the start back to it.
  QTest::keyClicks(mods.dtEnd, QStringLiteral("12/31/99"));
  QTest::keyClick(mods.dtEnd, Qt::Key_Return);
  EXPECT_EQ(mods.dtEnd->text(), QStringLiteral("12/31/1999"));
  EXPECT_EQ(mods.dtStart->text(), QStringLiteral("12/31/1999"));  // moved back with the end

  // Picking a day in the popup calendar is driven by setting the selection and sending activated;
  // an end after the start leaves the start alone.
  mods.dtEnd->calendar()->setSelectedDate(QDate(2049, 1, 1));
  Q_EMIT mods.dtEnd->calendar()->activated(QDate(2049, 1, 1));
  EXPECT_EQ(mods.dtEnd->text(), QStringLiteral("1/1/2049"));
  EXPECT_EQ(mods.dtStart->text(), QStringLiteral("12/31/1999"));
}

TEST_F(ModsTest, OnlyInBetweenShowsTheEndDate) {
  TfrmMods& mods = open();
  // In Between is chosen when the window opens.
  EXPECT_TRUE(mods.rbInBetween->isChecked());
  EXPECT_TRUE(mods.dtEnd->isVisible() && mods.lblAnd->isVisible());
  for (QRadioButton* single : {mods.rbOnOrBefore, mods.rbOnOrAfter}) {
    single->setChecked(true);
    EXPECT_FALSE(mods.dtEnd->isVisible() || mods.lblAnd->isVisible());
    EXPECT_TRUE(mods.dtStart->isVisible());
  }
}

TEST_F(ModsTest, SortDirectionsLastFromOneOpeningOfTheWindowToTheNext) {
  const QStringList smallFirst = {"Mar31.txt", "Mar01.txt"};
  const QStringList largeFirst = {"Mar01.txt", "Mar31.txt"};
  // Rewritten with 5000 bytes, which sets its write time to now, so both times are put back to
  // March 1; in a modified search for March it now stands beside the one-byte Mar31.txt.
  tree.file(QStringLiteral("Mar01.txt"), 5000, 'x');
  tree.setTimes(QStringLiteral("Mar01.txt"), noonOn(kMarch1), noonOn(kMarch1));
  // Modified in March: Mar01.txt (5000 bytes, just now set) and Mar31.txt (1 byte).
  open();
  search(window->rbModified, window->rbInBetween, kMarch1, kMarch31);
  // The direction this first size sort takes is not assumed, so either order passes.
  window->sortMenu->action(4)->trigger();  // "&Size"
  const QStringList firstOpening = column(0);
  ASSERT_TRUE(firstOpening == smallFirst || firstOpening == largeFirst);
  EXPECT_TRUE(window->sortMenu->action(4)->isChecked());
  // Closed and destroyed: the second window is a new object.
  window->close();
  window.reset();

  open();
  // A new window starts sorted by its first column.
  EXPECT_TRUE(window->sortMenu->action(0)->isChecked());
  search(window->rbModified, window->rbInBetween, kMarch1, kMarch31);
  // A click on the "Size" heading runs the same command.
  QHeaderView* headings = window->grid->horizontalHeader();
  const int sizeColumn = 4;
  // The middle of the Size heading in viewport coordinates, where a user's click lands.
  const QPoint middle(headings->sectionViewportPosition(sizeColumn) + headings->sectionSize(sizeColumn) / 2,
                      headings->height() / 2);
  QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, middle);
  EXPECT_TRUE(window->sortMenu->action(4)->isChecked());
  // The second size sort gives the other order, so the direction from the first window carried
  // over.
  EXPECT_EQ(column(0), firstOpening == smallFirst ? largeFirst : smallFirst);
}

TEST_F(ModsTest, SizesBeyondFourGigabytesShowAndSortAsTheyAre) {
  QFile huge(tree.file(QStringLiteral("Sub/Huge.txt")));
  // Resized to 5 GiB, 5,368,709,120 bytes, beyond what 32 bits hold.
  ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(qint64(5) << 30));
  huge.close();
  tree.file(QStringLiteral("Sub/Middle.txt"), 3000, 'x');
  for (const char* name : {"Sub/Huge.txt", "Sub/Middle.txt"})
    tree.setTimes(QString::fromUtf8(name), noonOn(kMarch1), noonOn(kMarch1));
  TfrmMods& mods = open();
  // Written on March 1: Mar31.txt (1 byte), Middle.txt (3000) and Huge.txt, three rows.
  search(mods.rbModified, mods.rbInBetween, kMarch1, kMarch1);
  ASSERT_EQ(table().rowCount(), 3);
  // Read before sorting, since the stored direction can be left over from earlier tests.
  const bool descending = filesByDateSortDirections().isDescending(4);
  mods.sortMenu->sortBy(4);
  // By size: 1, 3000, then 5 GiB.
  const QStringList ascending = {"Mar31.txt", "Middle.txt", "Huge.txt"};
  EXPECT_EQ(column(0), descending ? QStringList(ascending.rbegin(), ascending.rend()) : ascending);
  // The full size is shown, grouped in thousands.
  EXPECT_TRUE(column(4).contains(formatThousands(qint64(5) << 30)));
}

TEST_F(ModsTest, MarkedFilesAreHandedToTheDeletionWindowWithTheirTag) {
  TfrmMods& mods = open();
  search(mods.rbAccessed, mods.rbInBetween, kMarch1, kMarch31);
  EXPECT_FALSE(mods.btDelete->isEnabled());
  // A reference, so it sees the requests recorded by later clicks.
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  bool confirm = false;
  // The recording desktop answers the deletion window with this flag; false stands for the user
  // cancelling it.
  desktop.answerDeletion = [&confirm](const DeletionRequest&, QWidget*) { return confirm; };
  mods.grid->toggleRow(0);
  mods.grid->toggleRow(1);
  EXPECT_TRUE(mods.btDelete->isEnabled());
  // The two marked files hold one byte each.
  EXPECT_EQ(mods.pnlScan->text(), QStringLiteral("2 files 2 bytes"));

  mods.btDelete->click();  // cancelled: the window stays with its marks
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].archiveTag, QStringLiteral("FileDates"));
  EXPECT_EQ(testkit::pathsOf(requests[0].files), (QStringList{table().filePath(0), table().filePath(1)}));
  // The savings handed over are the marked lengths, 1 + 1.
  EXPECT_EQ(requests[0].potentialSavings, 2);
  EXPECT_TRUE(mods.isVisible());
  EXPECT_EQ(mods.grid->marks().count(), 2);

  confirm = true;
  mods.btDelete->click();
  // A confirmed deletion closes the search window.
  EXPECT_FALSE(mods.isVisible());
}

TEST_F(ModsTest, AbortKeepsTheFilesFoundSoFarWithAPlainMessage) {
  TfrmMods& mods = open();
  actAtEachFolder(mods, [&](const QString& folder) {
    // Abort is clicked when the walk reports Sub, before the root's own files are read.
    if (folder == tree.path("Sub")) mods.btAbort->click();
  });
  // Everything was read after 1980, so only the abort keeps files out.
  search(mods.rbAccessed, mods.rbOnOrAfter, QDate(1980, 1, 1), QDate(1980, 1, 1));
  EXPECT_EQ(dialogs.texts(MessageStyle::Information).value(0), QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER"));
  // The root's own files come after its folders: the walk never reached them.
  EXPECT_FALSE(names().contains(QStringLiteral("Mar01.txt")));
  // After the abort the query controls work again and Abort is hidden.
  EXPECT_TRUE(mods.btOK->isEnabled() && mods.btClose->isEnabled() && mods.pckDrive->isEnabled());
  EXPECT_TRUE(mods.btAbort->isHidden());
}

TEST_F(ModsTest, DuringASearchTheQueryCannotChangeAndClosingStopsTheSearch) {
  TfrmMods& mods = open();
  QStringList usable;
  actAtEachFolder(mods, [&](const QString&) {
    // Only the first report is recorded; the close below also ends the search.
    if (!usable.isEmpty()) return;
    // Any of these left enabled mid-search would be named in the list.
    const QList<QWidget*> query = {mods.btOK,   mods.btClose, mods.pckDrive, mods.rgWhat,
                                   mods.rgWhen, mods.dtStart, mods.dtEnd,    mods.cbWildCard};
    for (QWidget* control : query) {
      if (control->isEnabled()) usable.append(control->objectName());
    }
    usable.append(QStringLiteral("abort shown: ") + (mods.btAbort->isVisible() ? "yes" : "no"));
    // A close during a search only stops it; the window stays, as checked below.
    mods.close();
  });
  search(mods.rbAccessed, mods.rbOnOrAfter, QDate(1980, 1, 1), QDate(1980, 1, 1));
  EXPECT_EQ(usable, QStringList{"abort shown: yes"});
  // The close stopped the search quietly; the window stays with what was found.
  EXPECT_TRUE(mods.isVisible());
  EXPECT_FALSE(names().contains(QStringLiteral("Mar01.txt")));
  EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER")));
  // With no search running, the same close shuts the window.
  mods.close();
  EXPECT_FALSE(mods.isVisible());
}

TEST_F(ModsTest, ThePatternIsDescribedAndLeavesOutOtherFiles) {
  TfrmMods& mods = open();
  EXPECT_EQ(mods.cbWildCard->currentText(), QStringLiteral("*.*"));
  EXPECT_EQ(mods.lblWild->text(), QStringLiteral("All files"));
  mods.cbWildCard->setEditText(QStringLiteral("*.txt"));
  // The label takes the type name registered for ".txt".
  EXPECT_EQ(mods.lblWild->text(), QStringLiteral("Text Document"));
  search(mods.rbAccessed, mods.rbOnOrAfter, kMarch1, kMarch1);
  // Apr01.dat was read on April 1 but its extension is left out by the pattern.
  EXPECT_EQ(names(), (std::set<QString>{"Mar01.txt", "Mar31.txt", "Old.txt"}));
}

TEST_F(ModsTest, AddingAFolderRefillsTheDriveListWithIt) {
  TfrmMods& mods = open();
  const QString added = tree.folder(QStringLiteral("added"));
  // The scripted answer for the folder the add window asks for.
  dialogs.chooseText(added);
  // When the add-folder window opens modally, the folder is added and the window closed, so the
  // trigger below returns.
  testkit::onNextModal<TfrmAddNewFolder>([](TfrmAddNewFolder& folders) {
    folders.btAdd->click();
    folders.btClose->click();
  });
  mods.Addafoldertolistofdrives1->trigger();
  QStringList texts;
  for (const DriveListItem& item : mods.pckDrive->items()) texts.append(item.text);
  EXPECT_TRUE(texts.contains(added)) << texts.join(u';').toStdString();
}

TEST_F(ModsTest, ThePrintTitleNamesTheKindAndTheRange) {
  TfrmMods& mods = open();
  mods.rbModified->setChecked(true);
  mods.rbInBetween->setChecked(true);
  mods.dtStart->setDate(QDate(1999, 1, 1));
  mods.dtEnd->setDate(QDate(1999, 3, 31));
  // The title follows the radio buttons and dates with no search run.
  EXPECT_EQ(mods.printTitle(), QStringLiteral("Files Modified between 1/1/1999 and 3/31/1999"));
  mods.rbOnOrBefore->setChecked(true);
  // A single-date range names only the start, with "before".
  EXPECT_EQ(mods.printTitle(), QStringLiteral("Files Modified before 1/1/1999"));
}

TEST_F(ModsTest, BrowseOpensTheCurrentRowsFolderWithItsFile) {
  TfrmMods& mods = open();
  search(mods.rbAccessed, mods.rbInBetween, kMarch31, kMarch31);
  mods.grid->setCurrentIndex(mods.grid->model()->index(0, 0));
  mods.btBrowse->click();
  // Folder and file name come from the current row, Mar31.txt in Sub.
  EXPECT_EQ(desktop.browsed, (QList<BrowseRequest>{{tree.path("Sub"), {}, "Mar31.txt"}}));
}

}  // namespace
}  // namespace tessaly
