// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/scan_controller.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>

#include "support/scripted_dialogs.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly {
namespace {

// The text the abort box carries in the cases below that show one; the Escape case and the case
// without a box show nothing.
const QString kAborted = QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER");

// The entry's text and path are both the given path, and it is ticked explicitly, so the start
// button's need for at least one ticked drive is met from the start.
DriveListItem tickedFolder(const QString& path) {
  DriveListItem item{path, path, true};
  item.ticked = true;
  return item;
}

// A scanning window's controls: one ticked drive, a menu with a command that opens a dialog
// and one that is off for its own reasons.
class ScanControllerTest : public ::testing::Test {
 protected:
  // The menu holds one enabled command and one that is already disabled, so the tests can check
  // that the controller turns back on only what it turned off. The window is shown because the
  // visibility checks on the result and abort buttons only come out true once their parent is
  // visible.
  ScanControllerTest() {
    opensDialog = menu->addAction(QStringLiteral("Add a folder to the list of drives"));
    menu->addSeparator();
    offAnyway = menu->addAction(QStringLiteral("Restore"));
    offAnyway->setEnabled(false);
    drives->setItems({tickedFolder(QStringLiteral("/data"))});
    window.show();
  }

  // Builds a fresh set of controls on each call, so every ScanController made in a loop works on
  // the same widgets of this one window.
  ScanController::Controls controls() {
    return {.startButtons = {start},
            .closeButton = close,
            .driveList = drives,
            .optionControls = {option},
            .menus = {menu},
            .resultButtons = {result},
            .abortButton = abort,
            .busyArea = grid};
  }

  // Declared before the window, so it is built before the controls and destroyed after them.
  testkit::ScriptedDialogs dialogs;
  QWidget window;
  // Each control is parented to the window, which owns and deletes it; the test never deletes them
  // itself.
  QPushButton* start = new QPushButton(&window);
  QPushButton* close = new QPushButton(&window);
  DriveCheckList* drives = new DriveCheckList(&window);
  QPushButton* option = new QPushButton(&window);
  QMenu* menu = new QMenu(&window);
  QAction* opensDialog = nullptr;
  QAction* offAnyway = nullptr;
  QPushButton* result = new QPushButton(&window);
  QPushButton* abort = new QPushButton(&window);
  QWidget* grid = new QWidget(&window);
};

TEST_F(ScanControllerTest, DuringAScanNothingCanStartAnotherOrOpenADialogAndAfterwardsAllComesBack) {
  ScanController scan(&window, controls());
  EXPECT_TRUE(start->isEnabled());
  EXPECT_FALSE(abort->isVisible());

  bool secondRan = false;
  // The callback runs while the scan is under way, so every check inside it sees the busy state:
  // inputs off, result hidden, abort shown, wait cursor on the busy area.
  const bool ran = scan.run([&](Progress&) {
    EXPECT_TRUE(scan.running());
    for (QWidget* control : QList<QWidget*>{start, close, drives, option}) EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(opensDialog->isEnabled());
    EXPECT_FALSE(result->isVisible());
    EXPECT_TRUE(abort->isVisible());
    EXPECT_EQ(grid->cursor().shape(), Qt::WaitCursor);
    // A dialog closed meanwhile refills the drive list: the start button stays off.
    drives->setItems({tickedFolder(QStringLiteral("/data")), tickedFolder(QStringLiteral("/more"))});
    // Refilling and ticking the list would turn the start button on outside a scan; while running,
    // the controller has to keep it off.
    drives->setAllTicked(true);
    EXPECT_FALSE(start->isEnabled());
    // A nested run is refused: it returns false and its callback never runs, which is why
    // secondRan stays false after the outer scan.
    EXPECT_FALSE(scan.run([&](Progress&) { return secondRan = true; }));
    return true;
  });

  EXPECT_TRUE(ran);
  EXPECT_FALSE(secondRan);
  EXPECT_FALSE(scan.running());
  for (QWidget* control : QList<QWidget*>{start, close, drives, option}) EXPECT_TRUE(control->isEnabled());
  EXPECT_TRUE(opensDialog->isEnabled());
  EXPECT_FALSE(offAnyway->isEnabled());  // its own state, kept
  EXPECT_TRUE(result->isVisible());
  EXPECT_FALSE(abort->isVisible());
  EXPECT_EQ(grid->cursor().shape(), Qt::ArrowCursor);
  // A scan whose work returned true, and that was not cancelled, shows no box at all.
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

// With no ticked drive the start button stays off even after a finished scan, so re-enabling after
// a run follows the tick rule rather than turning everything back on.
TEST_F(ScanControllerTest, StartNeedsATickedDrive) {
  ScanController scan(&window, controls());
  drives->setAllTicked(false);
  EXPECT_FALSE(start->isEnabled());
  scan.run([](Progress&) { return true; });
  EXPECT_FALSE(start->isEnabled());
  drives->setAllTicked(true);
  EXPECT_TRUE(start->isEnabled());
}

// Both ways of cancelling set progress.cancelled() inside the work, and the work's true result
// still shows the result button. Only the abort button shows a box, in the style the Messages
// give: Warning by default, Information when asked, none for std::nullopt.
TEST_F(ScanControllerTest, AbortAndEscapeCancelTheScanWhichKeepsWhatItFound) {
  struct Case {
    const char* what;
    ScanController::Messages messages;
    bool byAbort;  // else Escape
    QList<testkit::ScriptedDialogs::Shown> boxes;
  } cases[] = {
      {"abort with a warning", {}, true, {{MessageStyle::Warning, {}, kAborted}}},
      {"abort with a plain box",
       {.abortBox = MessageStyle::Information},
       true,
       {{MessageStyle::Information, {}, kAborted}}},
      {"abort without a box", {.abortBox = std::nullopt, .nothingFound = false}, true, {}},
      {"escape", {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.clear();
    ScanController scan(&window, controls(), c.messages);
    // Before any run there is no scan, so stop() reports false; inside a run it reports true.
    EXPECT_FALSE(scan.stop());  // nothing to stop
    bool cancelledInside = false;
    scan.run([&](Progress& progress) {
      if (c.byAbort) {
        abort->click();
      } else {
        EXPECT_TRUE(scan.stop());
      }
      cancelledInside = progress.cancelled();
      if (c.byAbort) {
        // The abort button hides itself as soon as it is clicked, while the work is still running.
        EXPECT_FALSE(abort->isVisible());
      }
      return true;
    });
    EXPECT_TRUE(cancelledInside);
    // ASSERT rather than EXPECT, so the loop below never indexes past the shown boxes.
    ASSERT_EQ(dialogs.shown().size(), c.boxes.size());
    for (qsizetype i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(dialogs.shown()[i].style, c.boxes[i].style);
      EXPECT_EQ(dialogs.shown()[i].text, c.boxes[i].text);
    }
    EXPECT_TRUE(result->isVisible());  // what was found stays
  }
}

// Work that returns false means nothing was found: the result button stays hidden, and the "No
// files found." box appears only when the Messages have nothingFound set.
TEST_F(ScanControllerTest, AScanThatFindsNothingSaysSoUnlessTheWindowHasNoSuchBox) {
  for (bool saysNothingFound : {true, false}) {
    SCOPED_TRACE(saysNothingFound);
    dialogs.clear();
    ScanController scan(&window, controls(), {.nothingFound = saysNothingFound});
    scan.run([](Progress&) { return false; });
    EXPECT_EQ(dialogs.texts(), saysNothingFound ? QStringList{QStringLiteral("No files found.")} : QStringList{});
    EXPECT_FALSE(result->isVisible());
  }
}

// A report reaches the window through the controller's reported signal, while a failure becomes an
// Error box and does not stop the work.
TEST_F(ScanControllerTest, TheScanReportsThroughTheWindowsProgress) {
  ScanController scan(&window, controls());
  QStringList shown;
  QObject::connect(&scan, &ScanController::reported, [&shown](const ProgressStatus& status) { shown << status.item; });
  scan.run([](Progress& progress) {
    ProgressStatus status;
    status.item = QStringLiteral("/data/photos");
    progress.report(status);
    progress.failure(QStringLiteral("Can't open drive /gone"));
    return true;
  });
  EXPECT_EQ(shown, QStringList{QStringLiteral("/data/photos")});
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{QStringLiteral("Can't open drive /gone")});
}

}  // namespace
}  // namespace tessaly
