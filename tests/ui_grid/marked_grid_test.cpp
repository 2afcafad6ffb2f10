// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/marked_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

#include "core/grid/grid_text.h"
#include "platform/host_path.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/deletion/really_delete_window.h"
#include "ui/grid/file_grid_model.h"
#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/window_sizing.h"

namespace tessaly {
namespace {

// Column numbers in the same order as the columns in duplicatesSettings.
enum Column { Filename, Size, Modified, Folder, Type };

MarkedGridSettings duplicatesSettings() {
  MarkedGridSettings settings;
  // The Type column gets no design width; the widths test shows that it takes the space left over.
  settings.columns = {{QStringLiteral("Filename"), FileValue::Name, 93},
                      {QStringLiteral("Size"), FileValue::Size, 58},
                      {QStringLiteral("Modified"), FileValue::Modified, 64},
                      {QStringLiteral("Folder"), FileValue::Folder, 184},
                      {QStringLiteral("Type"), FileValue::Type}};
  // The tick is drawn in the Filename column, and Folder is the column whose protected cells can
  // be bold; false means the values checked are folders, not files.
  settings.markColumn = Filename;
  settings.highlight = MarkedGridSettings::Highlight{Folder, false};
  // Copied into every deletion request that this grid makes.
  settings.archiveTag = QStringLiteral("Duplicates");
  return settings;
}

// size is the number of 'x' bytes written to the file; day becomes the file's DOS date stamp,
// 09:00 on that day of January 2001.
struct FixtureFile {
  const char* path;  // below the tree's root
  int size;
  int day;  // of January 2001
};

// A tool window with its marked grid, listing real files made in a temporary folder.
class MarkedGridTest : public ::testing::Test {
 protected:
  void open(MarkedGridSettings settings, const std::vector<FixtureFile>& fixture) {
    // The columns are copied before the settings are moved into the grid, because the table needs
    // them too.
    const std::vector<FileColumn> columns = settings.columns;
    grid = new MarkedGrid(std::move(settings), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    grid->protection = &check;
    auto files = std::make_shared<FoundFiles>();
    std::vector<ResultEntry> rows;
    for (const FixtureFile& file : fixture) {
      // The path goes through decodePath so that raw bytes that aren't UTF-8 still name a real
      // file on disk.
      const QString path = tree.file(platform::decodePath(QByteArray(file.path)), QByteArray(file.size, 'x'));
      const qsizetype slash = path.lastIndexOf(u'/');
      const FileStamps stamps{packDosStamp(QDateTime(QDate(2001, 1, file.day), QTime(9, 0)))};
      // The listing snapshot is taken now, so later edits to the file don't change what the grid
      // holds.
      files->add(path.left(slash), path.mid(slash + 1), stamps, testkit::listed(path).snapshot);
      // Each row points at its file by its position in FoundFiles, so rows start out in fixture
      // order.
      rows.push_back({quint32(rows.size())});
    }
    grid->showTable(FileTable(files, columns, std::move(rows)));
    // The spy is created after showTable, so it records only counter changes caused by the test's
    // own actions.
    counter = std::make_unique<QSignalSpy>(grid, &MarkedGrid::counterChanged);
    window.resize(800, 400);
    window.show();
  }
  void open(const std::vector<FixtureFile>& fixture) { open(duplicatesSettings(), fixture); }

  // The cast relies on MarkedGrid always using a FileGridModel.
  const FileGridModel& model() const { return *static_cast<const FileGridModel*>(grid->model()); }
  bool shownMarked(int row) const {
    return model().data(model().index(row, Filename), GridTableModel::MarkedRole).toBool();
  }
  // Searches every row and compares the table's path with the tree's path, so it still finds the
  // file after sorting; returns -1 when no row matches.
  int rowOf(const char* path) const {
    for (int row = 0; row < model().rowCount(); ++row) {
      if (grid->table().filePath(row) == tree.path(platform::decodePath(QByteArray(path)))) return row;
    }
    return -1;
  }
  // Empty string when the counter hasn't changed since open.
  QString lastCounter() const { return counter->isEmpty() ? QString() : counter->last().at(0).toString(); }
  void makeCurrent(int row) { grid->setCurrentIndex(model().index(row, Filename)); }

  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  testkit::FakeProtectionCheck check;
  QDialog window;
  MarkedGrid* grid = nullptr;
  std::unique_ptr<QSignalSpy> counter;
};

// Sizes 100, 20 and 5 add up to the 125 bytes of mark-all; one plus three gives the 105 of the
// hand-over test.
const std::vector<FixtureFile> kThreeFiles = {{"a/one.txt", 100, 3}, {"a/two.txt", 20, 1}, {"b/three.dat", 5, 2}};

TEST_F(MarkedGridTest, AFileDeletedOutsideTheProgramIsMarkedButNotCounted) {
  open(kThreeFiles);
  ASSERT_TRUE(QFile::remove(tree.path("a/two.txt")));
  const int gone = rowOf("a/two.txt");
  // A file that is already gone still takes the tick, but it adds nothing to the count of files or
  // bytes.
  grid->toggleRow(gone);
  EXPECT_TRUE(shownMarked(gone));
  EXPECT_EQ(lastCounter(), QStringLiteral("0 files 0 bytes"));
  grid->toggleRow(gone);
  EXPECT_FALSE(shownMarked(gone));
  EXPECT_EQ(lastCounter(), QStringLiteral("0 files 0 bytes"));

  // Marked while it was there, deleted afterwards: unmarking takes back what marking added.
  const int one = rowOf("a/one.txt");
  grid->toggleRow(one);
  EXPECT_EQ(lastCounter(), QStringLiteral("1 file 100 bytes"));
  ASSERT_TRUE(QFile::remove(tree.path("a/one.txt")));
  // one.txt added 100 bytes while it existed; unmarking it after removal takes those 100 bytes off
  // again instead of reading the missing file.
  grid->toggleRow(one);
  EXPECT_EQ(lastCounter(), QStringLiteral("0 files 0 bytes"));
  EXPECT_FALSE(grid->cleanEnabled());
}

TEST_F(MarkedGridTest, MarkAllCountsThreeFilesAndUnmarkAllClearsAndDisablesClean) {
  open(kThreeFiles);
  QSignalSpy clean(grid, &MarkedGrid::cleanEnabledChanged);
  grid->markAllAction()->trigger();
  EXPECT_EQ(lastCounter(), QStringLiteral("3 files 125 bytes"));
  EXPECT_TRUE(grid->cleanEnabled());
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(shownMarked(row)) << row;

  grid->unmarkAllAction()->trigger();
  EXPECT_EQ(lastCounter(), QStringLiteral("0 files 0 bytes"));
  EXPECT_FALSE(grid->cleanEnabled());
  for (int row = 0; row < 3; ++row) EXPECT_FALSE(shownMarked(row)) << row;
  // cleanEnabledChanged fires only on a real change: once to true on mark-all and once to false on
  // unmark-all.
  ASSERT_EQ(clean.size(), 2);
  EXPECT_TRUE(clean.at(0).at(0).toBool());
  EXPECT_FALSE(clean.at(1).at(0).toBool());
}

TEST_F(MarkedGridTest, MarkTogglesTheCurrentRowAndMovesOnExceptFromTheLastRow) {
  open(kThreeFiles);
  makeCurrent(0);
  // Row 0 is one.txt (100 bytes); marking it moves the current row down to row 1.
  grid->markCurrentAndAdvance();
  EXPECT_TRUE(shownMarked(0));
  EXPECT_EQ(grid->currentIndex().row(), 1);

  makeCurrent(2);
  // On the last row the mark toggles but the current row stays and stays selected, so a second
  // press unmarks row 2 and leaves only one.txt counted.
  grid->markCurrentAndAdvance();
  EXPECT_TRUE(shownMarked(2));
  EXPECT_EQ(grid->currentIndex().row(), 2);
  EXPECT_TRUE(grid->selectionModel()->isRowSelected(2, QModelIndex()));
  grid->markCurrentAndAdvance();
  EXPECT_FALSE(shownMarked(2));
  EXPECT_EQ(grid->currentIndex().row(), 2);
  EXPECT_EQ(lastCounter(), QStringLiteral("1 file 100 bytes"));
  EXPECT_TRUE(grid->cleanEnabled());
}

TEST_F(MarkedGridTest, AHeadingClickSortsAndADragOnAHeadingBorderDoesNot) {
  open(kThreeFiles);
  QHeaderView* headings = grid->horizontalHeader();
  QSignalSpy clicked(grid, &GridView::headingClicked);
  // The middle of the Size heading, well away from both borders, so the press counts as a click.
  const int sizeMiddle = headings->sectionViewportPosition(Size) + headings->sectionSize(Size) / 2;
  QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, QPoint(sizeMiddle, headings->height() / 2));
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), int(Size));

  // Press on the border between the first two headings, drag it, release elsewhere.
  const int widthBefore = headings->sectionSize(Filename);
  // One pixel left of where Size starts is the right border of Filename, where a press starts a
  // resize.
  const QPoint border(headings->sectionViewportPosition(Size) - 1, headings->height() / 2);
  const QPoint dragged = border + QPoint(40, 0);
  QTest::mousePress(headings->viewport(), Qt::LeftButton, {}, border);
  // Sent by hand, with the left button held, so that the heading treats it as a drag.
  QMouseEvent move(QEvent::MouseMove, dragged, headings->viewport()->mapToGlobal(dragged), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(headings->viewport(), &move);
  QTest::mouseRelease(headings->viewport(), Qt::LeftButton, {}, dragged);
  // A resize drag emits no headingClicked and widens Filename by exactly the 40 pixels dragged.
  EXPECT_EQ(clicked.size(), 1);
  EXPECT_EQ(headings->sectionSize(Filename), widthBefore + 40);
}

TEST_F(MarkedGridTest, CleanHandsOverWhatIsMarkedNowAndCancelKeepsTheWindowAndEveryMark) {
  open(kThreeFiles);
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  bool accept = false;
  desktop.answerDeletion = [&](const DeletionRequest&, QWidget*) { return accept; };
  // With nothing marked, handOver never opens the deletion window.
  grid->handOver();  // nothing marked: no deletion window
  EXPECT_TRUE(requests.empty());

  grid->toggleRow(rowOf("b/three.dat"));
  grid->toggleRow(rowOf("a/two.txt"));
  grid->toggleRow(rowOf("a/one.txt"));
  // three, two and one are marked, then two is unmarked again; the request lists files in the
  // order they were marked, not in row order.
  grid->toggleRow(rowOf("a/two.txt"));
  grid->handOver();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(testkit::pathsOf(requests[0].files), QStringList({tree.path("b/three.dat"), tree.path("a/one.txt")}));
  // 5 + 100 = 105 bytes.
  EXPECT_EQ(requests[0].potentialSavings, 105);
  EXPECT_EQ(requests[0].archiveTag, QStringLiteral("Duplicates"));
  // When the deletion is declined, the window stays open and every mark is kept.
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(shownMarked(rowOf("b/three.dat")));
  EXPECT_TRUE(shownMarked(rowOf("a/one.txt")));
  EXPECT_FALSE(shownMarked(rowOf("a/two.txt")));
  EXPECT_EQ(grid->counterText(), QStringLiteral("2 files 105 bytes"));

  accept = true;
  grid->handOver();
  // With the duplicates settings, an accepted deletion closes the tool window.
  EXPECT_FALSE(window.isVisible());
}

// The request carries each file as the listing saw it, not as it is when "Clean?" is pressed:
// the removal checks the file against that.
TEST_F(MarkedGridTest, TheRequestCarriesWhatTheListingSawOfEachMarkedFile) {
  open(kThreeFiles);
  const platform::FileSnapshot listedOne = testkit::listed(tree.path("a/one.txt")).snapshot;
  grid->toggleRow(rowOf("a/one.txt"));
  // The file is rewritten to 4000 bytes after marking, but the request keeps the 100-byte snapshot
  // taken by the listing.
  tree.file("a/one.txt", QByteArray(4000, 'e'));  // edited by another program after marking
  grid->handOver();
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].files.size(), 1u);
  EXPECT_EQ(requests[0].files[0].snapshot, listedOne);
  EXPECT_EQ(requests[0].files[0].snapshot.size, 100);
  EXPECT_NE(requests[0].files[0].snapshot, testkit::listed(tree.path("a/one.txt")).snapshot);
}

TEST_F(MarkedGridTest, TheDeletionWindowGetsTheMarkedFilesAndItsCancelKeepsTheMarks) {
  open(kThreeFiles);
  QString zipPath = tree.folder("archives");
  // Uses the real deletion window; a rejected dialog makes the answer false.
  desktop.answerDeletion = [&](const DeletionRequest& request, QWidget* owner) {
    TfrmReallyDelete deletion(request, {check, zipPath, platform::desktopTrash()}, owner);
    return deletion.exec() != QDialog::Rejected;
  };
  grid->toggleRow(rowOf("a/one.txt"));
  grid->toggleRow(rowOf("b/three.dat"));
  QStringList offered;
  // Runs when the deletion window opens modally: it reads the offered paths and then cancels.
  testkit::onNextModal<TfrmReallyDelete>([&](TfrmReallyDelete& deletion) {
    offered = deletion.deletionPanel();
    deletion.reject();
  });
  grid->handOver();
  EXPECT_EQ(offered, QStringList({tree.path("a/one.txt"), tree.path("b/three.dat")}));
  EXPECT_TRUE(window.isVisible());
  // The marks the grid still holds match, in order, the paths the deletion window was offered.
  EXPECT_EQ(grid->marks().paths(), offered);
  EXPECT_TRUE(QFile::exists(tree.path("a/one.txt")));
}

TEST_F(MarkedGridTest, TheBrowseWindowReadsItsFolderAgainWhateverTheDeletionWindowDid) {
  MarkedGridSettings settings = duplicatesSettings();
  // With ReloadListing the grid asks for a new listing after each hand-over, whether the deletion
  // was accepted or not, and the window stays open.
  settings.afterHandOver = AfterHandOver::ReloadListing;
  settings.archiveTag.clear();
  open(settings, kThreeFiles);
  QSignalSpy reload(grid, &MarkedGrid::reloadRequested);
  const std::vector<DeletionRequest>& requests = desktop.deletions;
  for (bool accepted : {false, true}) {
    desktop.answerDeletion = [accepted](const DeletionRequest&, QWidget*) { return accepted; };
    grid->toggleRow(0);
    grid->handOver();
    grid->toggleRow(0);
  }
  EXPECT_EQ(reload.size(), 2);
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(requests.size(), 2u);
  // A cleared archive tag is passed on empty.
  EXPECT_TRUE(requests[0].archiveTag.isEmpty());
}

TEST_F(MarkedGridTest, EveryMarkStaysOnItsFileThroughEverySortOfEveryColumn) {
  open({{"a/one.txt", 100, 3},
        {"a/two.txt", 20, 1},
        {"b/three.dat", 5, 2},
        {"b/Four.txt", 7000, 9},
        {"c/five", 0, 4},
        {"c/six.dat", 20, 1}});
  QSet<QString> marked;
  for (const char* path : {"a/two.txt", "b/Four.txt", "c/five"}) {
    grid->toggleRow(rowOf(path));
    marked.insert(tree.path(QString::fromUtf8(path)));
  }
  // One sort key per column, indexed by the Column enum: Filename, Size, Modified, Folder, Type.
  const SortKey keys[] = {SortKey::Text, SortKey::Number, SortKey::Date, SortKey::Text, SortKey::Text};
  for (int column = Filename; column <= Type; ++column) {
    for (bool descending : {false, true}) {
      static_cast<FileGridModel&>(*grid->model()).sortRows(keys[column], column, descending);
      int shown = 0;
      for (int row = 0; row < model().rowCount(); ++row) {
        const bool expected = marked.contains(grid->table().filePath(row));
        EXPECT_EQ(shownMarked(row), expected) << column << descending << row;
        // The tick picture (DecorationRole) shows only in the mark column and only on marked rows.
        EXPECT_EQ(model().data(model().index(row, Filename), Qt::DecorationRole).isValid(), expected);
        EXPECT_FALSE(model().data(model().index(row, Size), Qt::DecorationRole).isValid());
        shown += shownMarked(row);
      }
      EXPECT_EQ(shown, 3);
    }
  }
  // 20 + 7000 + 0 = 7020 bytes, printed with a thousands separator.
  EXPECT_EQ(grid->counterText(), QStringLiteral("3 files 7,020 bytes"));
}

TEST_F(MarkedGridTest, ANewListClearsTheMarksAndABlankRowIsNeverMarked) {
  open(kThreeFiles);
  grid->markAll();
  auto files = std::make_shared<FoundFiles>();
  files->add(tree.path("a"), QStringLiteral("one.txt"), {}, {.size = 100});
  // A new table clears every mark and resets the counter; the second row is a blank row (kNoFile).
  grid->showTable(FileTable(files, duplicatesSettings().columns, {{0}, {kNoFile}}));
  EXPECT_FALSE(shownMarked(0));
  EXPECT_TRUE(grid->marks().isEmpty());
  EXPECT_EQ(lastCounter(), QStringLiteral("0 files 0 bytes"));
  EXPECT_FALSE(grid->cleanEnabled());
  makeCurrent(1);
  // Neither the mark key nor toggleRow marks a blank row.
  grid->markCurrentAndAdvance();
  grid->toggleRow(1);
  EXPECT_FALSE(shownMarked(1));
  EXPECT_TRUE(grid->marks().isEmpty());

  grid->clearRows();
  EXPECT_EQ(model().rowCount(), 0);
  // clearRows keeps all five columns.
  EXPECT_EQ(model().columnCount(), 5);
}

TEST_F(MarkedGridTest, TheDeleteKeyMarksOnlyWhereTheWindowBindsItAndADoubleClickToggles) {
  for (bool bound : {false, true}) {
    MarkedGridSettings settings = duplicatesSettings();
    // Each pass builds a new grid; the old grid and its layout are deleted so that open can give
    // the window a fresh QVBoxLayout.
    settings.deleteKeyMarks = bound;
    open(settings, kThreeFiles);
    makeCurrent(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(shownMarked(0), bound);
    // When bound, Delete marks and moves down like the mark command; otherwise it does nothing at
    // all.
    EXPECT_EQ(grid->currentIndex().row(), bound ? 1 : 0);
    delete grid;
    delete window.layout();
  }
  open(kThreeFiles);
  const QRect second = grid->visualRect(model().index(1, Size));
  // A double-click on any cell of a row toggles that row, here on the Size cell of row 1.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(shownMarked(1));
  EXPECT_TRUE(grid->cleanEnabled());
  // Below the last row there is nothing to mark.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(second.center().x(), grid->viewport()->height() - 2));
  EXPECT_TRUE(shownMarked(1));
  EXPECT_EQ(grid->marks().count(), 1);
}

TEST_F(MarkedGridTest, OpenViewAndDetailsActOnlyOnAFileThatIsThere) {
  open(kThreeFiles);
  const QStringList &opened = desktop.opened, &viewed = desktop.viewed, &detailed = desktop.detailed;
  // A failed open shows an error naming the path; view and details show no error.
  desktop.openSucceeds = false;
  const QString one = tree.path("a/one.txt");
  makeCurrent(rowOf("a/one.txt"));
  grid->openAction()->trigger();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{QStringLiteral("Couldn't open ") + one});
  desktop.openSucceeds = true;
  grid->openAction()->trigger();
  grid->viewAction()->trigger();
  grid->detailsAction()->trigger();
  EXPECT_EQ(opened, QStringList({one, one}));
  EXPECT_EQ(viewed, QStringList{one});
  EXPECT_EQ(detailed, QStringList{one});
  EXPECT_EQ(dialogs.shown().size(), 1);

  ASSERT_TRUE(QFile::remove(tree.path("a/two.txt")));
  makeCurrent(rowOf("a/two.txt"));
  // Once the file is gone, open, view and details call nothing on the desktop and show no message.
  grid->openCurrent();
  grid->viewCurrent();
  grid->showCurrentDetails();
  EXPECT_EQ(opened.size(), 2);
  EXPECT_EQ(viewed.size(), 1);
  EXPECT_EQ(detailed.size(), 1);
  EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(MarkedGridTest, ANameThatIsNotUtf8IsMarkedOpenedAndHandedOverAsItselfAndShownEscaped) {
  // The byte 0xE9 alone is not valid UTF-8; the name is shown with the byte escaped but used as
  // itself everywhere else.
  open({{"a/caf\xE9.txt", 40, 1}, {"a/plain.txt", 2, 1}});
  const QString raw = tree.path(platform::decodePath(QByteArray("a/caf\xE9.txt")));
  const int row = rowOf("a/caf\xE9.txt");
  EXPECT_EQ(model().data(model().index(row, Filename)).toString(), QStringLiteral("caf\\xE9.txt"));
  grid->toggleRow(row);
  EXPECT_EQ(lastCounter(), QStringLiteral("1 file 40 bytes"));

  desktop.openSucceeds = false;
  makeCurrent(row);
  grid->openCurrent();
  // Open gets the raw path; only the error message uses the display form.
  EXPECT_EQ(desktop.opened, QStringList{raw});
  EXPECT_EQ(dialogs.texts(MessageStyle::Error),
            QStringList{QStringLiteral("Couldn't open ") + platform::displayPath(raw)});

  grid->handOver();
  ASSERT_EQ(desktop.deletions.size(), 1u);
  EXPECT_EQ(testkit::pathsOf(desktop.deletions[0].files), QStringList{raw});
  grid->reports()->copyNames();
  // Copied names use the display form, and every line, including the last, ends with CRLF.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::displayPath(raw) + QStringLiteral("\r\n") +
                                                      tree.path(QStringLiteral("a/plain.txt")) +
                                                      QStringLiteral("\r\n"));
}

TEST_F(MarkedGridTest, TheCloseQueryAsksOnlyWithMarkedFilesAndOnlyWhereTheWindowHasOne) {
  MarkedGridSettings settings = duplicatesSettings();
  // Only with closeQuery does closing ask, and only while files are marked; the caption is the
  // window's title.
  settings.closeQuery = true;
  open(settings, kThreeFiles);
  window.setWindowTitle(QStringLiteral("Browse through folders"));
  EXPECT_TRUE(grid->confirmClose());
  EXPECT_TRUE(dialogs.shown().isEmpty());
  grid->toggleRow(0);
  grid->toggleRow(1);
  dialogs.answer(Answer::No);
  EXPECT_FALSE(grid->confirmClose());
  dialogs.answer(Answer::Yes);
  EXPECT_TRUE(grid->confirmClose());
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_EQ(dialogs.shown()[0].text,
            QStringLiteral("You have 2 files marked for deletion. Do you really wish to exit without deleting?"));
  EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Browse through folders"));

  delete grid;
  delete window.layout();
  open(kThreeFiles);
  grid->toggleRow(0);
  EXPECT_TRUE(grid->confirmClose());
  // Without closeQuery, closing goes ahead despite a mark and no further question is shown.
  EXPECT_EQ(dialogs.shown().size(), 2);
}

TEST_F(MarkedGridTest, ProtectedCellsOfTheHighlightColumnAreBoldWhileTheItemIsChecked) {
  const struct {
    const char* name;
    FileValue value;
    bool isFile;
    const char* protectedPath;  // below the tree
  } cases[] = {{"folders", FileValue::Folder, false, "a"}, {"full paths", FileValue::Path, true, "b/three.dat"}};
  for (const auto& c : cases) {
    MarkedGridSettings settings = duplicatesSettings();
    settings.columns[Folder].value = c.value;
    settings.highlight = MarkedGridSettings::Highlight{Folder, c.isFile};
    open(settings, kThreeFiles);
    testkit::FakeProtectionCheck recording;
    recording.protect(tree.path(QString::fromUtf8(c.protectedPath)), SystemFolderReason);
    // The recording check replaces the fixture's one after open and logs every question the grid
    // asks.
    grid->protection = &recording;
    const auto bold = [&](int row, int column) {
      return model().data(model().index(row, column), Qt::FontRole).value<QFont>().bold();
    };
    for (int row = 0; row < 3; ++row) {
      const bool isProtected = recording.isProtected(grid->table().cellText(row, Folder));
      EXPECT_EQ(bold(row, Folder), isProtected) << c.name << row;
      EXPECT_FALSE(bold(row, Filename)) << c.name << row;
    }
    ASSERT_FALSE(recording.asked.isEmpty());
    // Every query passes the isFile flag given in the highlight settings.
    for (const auto& [path, isFile] : recording.asked) EXPECT_EQ(isFile, c.isFile) << c.name;

    EXPECT_TRUE(grid->highlightAction()->isChecked());
    // The highlight action starts checked; unchecking it removes the bold from every row.
    grid->highlightAction()->trigger();
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(bold(row, Folder)) << c.name << row;
    // Points the grid back at the fixture's check before the local one goes out of scope.
    grid->protection = &check;
    delete grid;
    delete window.layout();
  }
}

// Where a cell's text is (its dark pixels) and whether the red tick is there.
struct Ink {
  // Starting values such that right stays -1 when the cell has no dark pixel.
  int left = INT_MAX;
  int right = -1;
  bool red = false;
};
// A pixel counts as red when red > 150 and green and blue are both below 60; any other pixel
// darker than lightness 100 widens the text span.
Ink inkOf(const QImage& picture, const QRect& cell) {
  Ink ink;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QColor colour = picture.pixelColor(x, y);
      const bool red = colour.red() > 150 && colour.green() < 60 && colour.blue() < 60;
      ink.red = ink.red || red;
      if (!red && colour.lightness() < 100) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    }
  }
  return ink;
}

TEST_F(MarkedGridTest, SizesEndTwoPixelsInsideTheRightEdgeAndAMarkedNameShowsTheTickBeforeIt) {
  open(kThreeFiles);
  grid->toggleRow(0);
  // With no selection and no current cell, no highlight colours the cells under test.
  grid->clearSelection();
  grid->setCurrentIndex(QModelIndex());
  const QImage picture = grid->viewport()->grab().toImage();
  // Distances in the grid's own pixels, whatever the screen's scale.
  const qreal scale = picture.devicePixelRatio();
  const auto cell = [&](int row, int column) {
    const QRect r = grid->visualRect(model().index(row, column));
    return QRect(r.topLeft() * scale, r.size() * scale);
  };
  const Ink size = inkOf(picture, cell(0, Size));
  ASSERT_GE(size.right, 0);
  // Sizes are right-aligned: the text ends within the delegate's inset plus 2 pixels of the right
  // edge and starts right of the cell's centre.
  EXPECT_LE((cell(0, Size).right() - size.right) / scale, GridCellDelegate::kTextInset + 2);
  EXPECT_GT(size.left, cell(0, Size).center().x());

  const Ink plainName = inkOf(picture, cell(1, Filename));
  EXPECT_FALSE(plainName.red);
  EXPECT_LE((plainName.left - cell(1, Filename).left()) / scale, GridCellDelegate::kTextInset + 2);
  const Ink markedName = inkOf(picture, cell(0, Filename));
  EXPECT_TRUE(markedName.red);
  // In a marked name, the red tick comes first and the text starts at least kTextAfterMark pixels
  // from the left edge.
  EXPECT_GE((markedName.left - cell(0, Filename).left()) / scale, GridCellDelegate::kTextAfterMark);
}

TEST_F(MarkedGridTest, SizesInUnitsShowInTheGridAndStayChosenForTheNextListAndWindow) {
  // Private settings folders, so the stored size style doesn't leak between runs.
  const testkit::TempXdg ownSettings;
  open({{"a/big.bin", 1536, 3}, {"a/small.txt", 20, 1}});
  const int big = rowOf("a/big.bin");
  EXPECT_FALSE(grid->sizeUnitsAction()->isChecked());
  EXPECT_EQ(model().data(model().index(big, Size)).toString(), QStringLiteral("1,536"));

  grid->sizeUnitsAction()->trigger();
  // 1536 / 1024 = 1.5, shown as "1.5 KB"; small sizes stay in bytes with the unit spelled out.
  EXPECT_EQ(model().data(model().index(big, Size)).toString(), QStringLiteral("1.5 KB"));
  EXPECT_EQ(grid->table().cellText(rowOf("a/small.txt"), Size), QStringLiteral("20 bytes"));
  // A new table built from the same files keeps the units style.
  grid->showTable(
      FileTable(std::make_shared<FoundFiles>(grid->table().files()), duplicatesSettings().columns, {{0}, {1}}));
  EXPECT_EQ(grid->table().cellText(big, Size), QStringLiteral("1.5 KB"));

  MarkedGrid another(duplicatesSettings(), &window);
  // A new grid reads the stored style, and turning it off stores Bytes again.
  EXPECT_TRUE(another.sizeUnitsAction()->isChecked());
  another.sizeUnitsAction()->trigger();
  EXPECT_EQ(storedSizeStyle(), SizeStyle::Bytes);
}

TEST(MarkPictureTest, ARedTickOnSixteenPixelsWhosePurpleIsTransparent) {
  const QImage picture = markPicture().toImage().convertToFormat(QImage::Format_ARGB32);
  // A 16 by 16 picture where the purple key colour must never survive as an opaque pixel.
  ASSERT_EQ(picture.size(), QSize(16, 16));
  int red = 0;
  int clear = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const QColor colour = picture.pixelColor(x, y);
      EXPECT_FALSE(colour.alpha() > 0 && colour == QColor(128, 0, 128)) << x << "," << y;
      if (colour.alpha() == 0) ++clear;
      if (colour.alpha() == 255 && colour.red() > 150 && colour.green() == 0) ++red;
    }
  }
  EXPECT_GT(red, 10);
  // More than half of the 256 pixels are transparent, including the top-left corner.
  EXPECT_GT(clear, 128);
  EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
}

TEST_F(MarkedGridTest, NamesOnlyCopiesEveryListedPathAndSkipsBlankRows) {
  open(kThreeFiles);
  auto files = std::make_shared<FoundFiles>();
  files->add(tree.path("a"), QStringLiteral("one.txt"), {}, {.size = 100});
  files->add(QStringLiteral("/"), QStringLiteral("top"), {}, {.size = 1});
  // The rows are a file, a blank row and a file in the root folder.
  grid->showTable(FileTable(files, duplicatesSettings().columns, {{0}, {kNoFile}, {1}}));
  grid->reports()->copyNames();
  // Names copy only real files, with no line for the blank row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), tree.path("a/one.txt") + QStringLiteral("\r\n/top\r\n"));
  grid->reports()->copyEntireGrid();
  EXPECT_EQ(QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"))[2], QStringLiteral("\t\t\t\t"));
}

TEST_F(MarkedGridTest, ColumnsTakeTheirDesignWidthsAndTheLastTakesTheRest) {
  open(kThreeFiles);
  window.resize(900, 300);
  QCoreApplication::processEvents();
  // The test needs 96 DPI, so only the font scale changes the design widths.
  ASSERT_EQ(grid->logicalDpiX(), 96);
  // The design widths grow with the font's digits.
  const double font = fontWidthScale(grid->fontMetrics());
  const auto widened = [font](int width) { return int(std::lround(width * font)); };
  EXPECT_EQ(grid->columnWidth(Filename), widened(93));
  EXPECT_EQ(grid->columnWidth(Folder), widened(184));
  // The last column takes the grid width left after the four design widths, less 25 pixels.
  EXPECT_EQ(grid->columnWidth(Type), grid->width() - (widened(93) + widened(58) + widened(64) + widened(184)) - 25);
  // The printed report reads the widths on the screen.
  EXPECT_EQ(grid->table().widthOf(Type), grid->columnWidth(Type));
}

}  // namespace
}  // namespace tessaly
