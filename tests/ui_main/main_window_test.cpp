// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <memory>

#include "core/common/date_texts.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/xdg_paths.h"
#include "support/fake_host.h"
#include "support/keyboard_checks.h"
#include "support/next_modal.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/unzip_window.h"
#include "ui/browse/browse_window.h"
#include "ui/common/app_state.h"
#include "ui/common/help_topic.h"
#include "ui/common/help_window.h"
#include "ui/grid/grid_model.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/hogs/folder_grid.h"
#include "ui/hogs/folder_grid_model.h"
#include "ui/safeharbor/no_delete_window.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly {
namespace {

// The whole refusal text, compared exactly, so any change to its wording or its double space fails
// every test that expects the refusal.
const QString kSafeHarborMissingText = QStringLiteral(
    "The Safe Harbor list of folders/files not to delete has not been created yet.  "
    "Click on the Build Safe Harbor button to initialize.");

// Buttons refused while the folders list file is missing; the first test clicks each and expects
// only this message and no opener call.
const QStringList kCheckedTools = {"btDuplicate", "btFileHog", "btFiles",     "btDirHogs",
                                   "btClean",     "btBrowse",  "btClearCache"};
// Buttons whose tools open even without a safe harbor; the second test clicks them in this order
// and compares the recorded names to this list, so order matters.
const QStringList kUncheckedTools = {"btStatistic", "btZip", "btBuild"};

// Creates the folders list the tools are checked against; the parent folder is made first because
// a fresh TempXdg tree has none. ASSERT_TRUE here returns only from this helper, so the caller
// goes on even if the file could not be opened.
void writeFoldersList() {
  QDir().mkpath(QFileInfo(platform::foldersListPath()).path());
  QFile list(platform::foldersListPath());
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("/home/user/keep\r\n");
}

// Each test starts as a fresh user: no settings, no safe harbor.
class MainWindowTest : public ::testing::Test {
 protected:
  // The program's table, with openers that only record which tool opened.
  MainWindowSetup recordingSetup() {
    // A default setup carries the program's own tool table, so the button names recorded below are
    // the real ones.
    MainWindowSetup setup;
    for (ToolEntry& tool : setup.tools) {
      // The name is copied into each lambda so every opener records its own button, and this is
      // captured so all of them append to the fixture's opened list.
      tool.opener = [this, name = tool.buttonName](QWidget*) {
        opened.append(name);
        // A value-initialised outcome, the same as ToolOutcome{false} in the reload test, so a
        // recorded tool never triggers a reload of the lists.
        return ToolOutcome{};
      };
    }
    return setup;
  }

  // Reassigning the pointer destroys any earlier window first, so a test that calls show twice
  // gets a new window that reads the files written in between.
  TfrmMain& show(MainWindowSetup setup = {}) {
    window = std::make_unique<TfrmMain>(std::move(setup));
    window->show();
    return *window;
  }

  // ASSERT_NE returns only from click; the streamed name says which button was not found.
  void click(const QString& buttonName) {
    auto* button = window->findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The object name of the modal window the button opened, which is closed again.
  QString windowOpenedBy(const QString& buttonName) {
    // The handler must be set before the click, because the modal runs inside the click and is
    // closed from the handler so the click returns.
    QString opened;
    testkit::onNextModal<QWidget>([&](QWidget& modal) {
      opened = modal.objectName();
      modal.close();
    });
    click(buttonName);
    return opened;
  }

  // Members are destroyed in reverse order, so the window goes before the dialogs script and the
  // temporary folders it may still use.
  testkit::TempXdg xdg;
  testkit::ScriptedDialogs dialogs;
  // Filled only by the recording openers, in click order.
  QStringList opened;
  std::unique_ptr<TfrmMain> window;
};

// The script is cleared on each pass so each button is judged by its own messages: exactly one
// message, and that one an Error with the refusal text.
TEST_F(MainWindowTest, EachCheckedToolRefusesWithTheSafeHarborMessageWhileTheListIsMissing) {
  show(recordingSetup());
  for (const QString& name : kCheckedTools) {
    dialogs.clear();
    click(name);
    EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{kSafeHarborMissingText}) << name.toStdString();
    EXPECT_EQ(dialogs.texts().size(), 1) << name.toStdString();
  }
  // Empty because each refusal comes before the tool's opener is called.
  EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
}

TEST_F(MainWindowTest, UncheckedToolsOpenWhileTheSafeHarborIsMissing) {
  show(recordingSetup());
  for (const QString& name : kUncheckedTools) click(name);
  EXPECT_EQ(opened, kUncheckedTools);
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

// HOME points at a temporary folder so the start folder can be compared, and the folders list is
// written so Browse is not refused.
TEST_F(MainWindowTest, BrowseOpensTheBrowseWindowOnTheHomeFolder) {
  testkit::TempTree tree;
  const QString home = tree.folder("home");
  tree.file("home/notes.txt", "n");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home));
  writeFoldersList();
  QString shownFolder;
  QString shownPattern;
  testkit::onNextModal<TfrmBrowse>([&](TfrmBrowse& browseWindow) {
    shownFolder = browseWindow.currentFolder();
    shownPattern = browseWindow.pattern();
    browseWindow.btClose->click();
  });
  show();
  click("btBrowse");
  // Restored right after the click so later tests see the real home folder.
  qputenv("HOME", savedHome);
  EXPECT_EQ(shownFolder, home);
  EXPECT_EQ(shownPattern, "*.*");
  EXPECT_TRUE(dialogs.texts(MessageStyle::Information).isEmpty());
}

// First proves the refusal, then builds the list from the harbor window, then checks that Folder
// hogs opens and the software folder is protected.
TEST_F(MainWindowTest, BuildingTheSafeHarborFromItsWindowUnlocksTheTools) {
  testkit::TempTree tree;
  testkit::FakeInstalledSoftware software;
  // The fake installed software reports one program inside the temporary tree, which the build
  // should add as a protected folder.
  software.values = {tree.folder("opt/acme/bin") + "/acme"};
  show();
  click("btDirHogs");
  ASSERT_EQ(dialogs.texts(MessageStyle::Error), QStringList{kSafeHarborMissingText});

  dialogs.clear();
  // Answers the confirmation the build asks before scanning.
  dialogs.answer(Answer::Yes);  // "Tessaly will now scan ..."
  bool sawWindow = false;
  // Builds and closes from inside the modal, so the list file exists once click("btBuild")
  // returns.
  testkit::onNextModal<TfrmNoDelete>([&](TfrmNoDelete& harborWindow) {
    sawWindow = true;
    harborWindow.btBuild->click();
    harborWindow.btClose->click();
  });
  click("btBuild");
  ASSERT_TRUE(sawWindow);
  EXPECT_TRUE(QFileInfo::exists(platform::foldersListPath()));

  dialogs.clear();
  EXPECT_EQ(windowOpenedBy("btDirHogs"), QStringLiteral("frmDirHog"));
  EXPECT_TRUE(dialogs.texts().isEmpty());
  // Filled by isInExceptionList with why the path is protected.
  int reason = 0;
  EXPECT_TRUE(safeHarbor().isInExceptionList(tree.path("opt/acme/bin/acme"), true, &reason));
  EXPECT_EQ(reason, InstalledSoftwareReason);
}

// Each case pairs a button with the object name of the modal it must open.
TEST_F(MainWindowTest, FolderHogsAndFilesAccessedOpenTheirWindows) {
  writeFoldersList();
  show();
  const struct {
    const char* button;
    QString window;
  } cases[] = {{"btDirHogs", QStringLiteral("frmDirHog")}, {"btFiles", QStringLiteral("frmMods")}};
  for (const auto& c : cases) EXPECT_EQ(windowOpenedBy(QString::fromUtf8(c.button)), c.window) << c.button;
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(MainWindowTest, OpeningOnAFolderShowsFolderHogsMeasuringItsMainFoldersUnlessTheSafeHarborIsMissing) {
  testkit::TempTree tree;
  // Both folders hold one file; the expected grid order below is Big before small.
  tree.file(QStringLiteral("Big/a"), 10000, 'a');  // more blocks on the disk than small's
  tree.file(QStringLiteral("small/b"), 7, 'b');
  show();
  // Without the list only the refusal is shown and no window opens.
  window->openFolderHogsOn(tree.root());
  EXPECT_EQ(dialogs.texts(), QStringList{kSafeHarborMissingText});

  writeFoldersList();
  // A new window reads the freshly written list when it shows.
  show();
  QList<WalkRoot> ticked;
  QStringList folders;
  testkit::onNextModal<TfrmDirHog>([&](TfrmDirHog& hogs) {
    // Lets the scan queued when the window shows run before its results are read.
    QCoreApplication::processEvents();  // the scan the window starts once it shows
    ticked = hogs.pckDrive->tickedRoots();
    for (const FolderRecord& record : hogs.grid->model()->table().records) folders.append(record.path);
    hogs.close();
  });
  window->openFolderHogsOn(tree.root());
  ASSERT_EQ(ticked.size(), 1);
  EXPECT_EQ(ticked.first().path, tree.root());
  EXPECT_EQ(folders, (QStringList{tree.path(QStringLiteral("Big")), tree.path(QStringLiteral("small"))}));
}

TEST_F(MainWindowTest, UnzipOpensTheArchiveWindowOnTheDefaultArchiveFolder) {
  bool sawWindow = false;
  testkit::onNextModal<TfrmUnZipIt>([&](TfrmUnZipIt& unzipWindow) {
    sawWindow = true;
    unzipWindow.btClose->click();
  });
  show();
  click("btZip");
  EXPECT_TRUE(sawWindow);
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty());
}

// findDups is set first so the refused click can be seen to leave it alone.
TEST_F(MainWindowTest, FileHogsPressedWhileTheCheckFailsLeavesFindDupsUnchanged) {
  show(recordingSetup());
  appState().findDups = true;
  click("btFileHog");
  EXPECT_TRUE(appState().findDups);

  writeFoldersList();
  show(recordingSetup());
  // With the list present, File hogs clears findDups and Duplicate sets it again, and both openers
  // run.
  click("btFileHog");
  EXPECT_FALSE(appState().findDups);
  click("btDuplicate");
  EXPECT_TRUE(appState().findDups);
  EXPECT_EQ(opened, QStringList({"btFileHog", "btDuplicate"}));
}

TEST_F(MainWindowTest, BuildingTheSafeHarborReloadsTheListsOnlyWhenTheyChanged) {
  int folderLoads = 0;
  int extensionLoads = 0;
  bool buildChangesLists = false;
  MainWindowSetup setup = recordingSetup();
  // A copy of the program's hooks, so the counting wrapper can still call the real folder loader.
  const SafeHarborHooks program = setup.safeHarbor;
  setup.safeHarbor.getSearchPath = [&] {
    ++folderLoads;
    return program.getSearchPath();
  };
  setup.safeHarbor.readSafeHarborExtensions = [&] { ++extensionLoads; };
  // Entry 9 of the table is the one btBuild runs here; its opener writes the list and reports a
  // change only when buildChangesLists is set.
  setup.tools[9].opener = [&](QWidget*) {
    if (buildChangesLists) writeFoldersList();
    return ToolOutcome{buildChangesLists};
  };
  show(std::move(setup));
  // Each list is loaded once when the window shows.
  ASSERT_EQ(folderLoads, 1);
  ASSERT_EQ(extensionLoads, 1);

  click("btBuild");
  // No reload when the build reports no change.
  EXPECT_EQ(folderLoads, 1);
  EXPECT_EQ(extensionLoads, 1);

  buildChangesLists = true;
  click("btBuild");
  EXPECT_EQ(folderLoads, 2);
  EXPECT_EQ(extensionLoads, 2);

  // The reload read the list written by the build, so Folder hogs is no longer refused.
  click("btDirHogs");
  EXPECT_EQ(opened, QStringList{"btDirHogs"});
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(MainWindowTest, ShowingEmptiesTheSafeHarborCacheBeforeLoadingTheLists) {
  QStringList calls;
  MainWindowSetup setup;
  // Hooks left unnamed in the designated initializer stay empty.
  setup.safeHarbor = SafeHarborHooks{
      .forgetLastChecked = [&] { calls.append("forget"); },
      .readSafeHarborExtensions = [&] { calls.append("extensions"); },
      .getSearchPath =
          [&] {
            calls.append("folders");
            return false;
          },
  };
  show(std::move(setup));
  // The cache is emptied first, then extensions, then folders.
  EXPECT_EQ(calls, QStringList({"forget", "extensions", "folders"}));
}

TEST_F(MainWindowTest, StartRewritesTheShortDateFormatToFourDigitYearsAndNumericMonths) {
  const QString saved = shortDateFormat();
  setShortDateFormat(QStringLiteral("dd-MMM-yy"));
  // Constructing the window is enough; it is never shown.
  TfrmMain main;
  EXPECT_EQ(shortDateFormat(), QStringLiteral("dd-MM-yyyy"));
  setShortDateFormat(saved);
}

TEST_F(MainWindowTest, TheGradientReplacesTheTiledPictureBelowFifteenBitsOfColour) {
  struct Case {
    int depth;
    bool gradient;
  };
  // The threshold lies between 14 and 15 bits: 8 and 14 show the gradient, 15 and 24 the tiled
  // picture.
  for (const Case c : {Case{8, true}, Case{14, true}, Case{15, false}, Case{24, false}}) {
    MainWindowSetup setup;
    // The injected depth replaces the real screen's, so each case runs on any display.
    setup.screenDepth = [depth = c.depth](const QWidget&) { return depth; };
    TfrmMain& main = show(std::move(setup));
    EXPECT_EQ(main.findChild<QWidget*>("EsGradient1")->isVisible(), c.gradient) << c.depth;
    EXPECT_EQ(main.findChild<QWidget*>("EsTile1")->isVisible(), !c.gradient) << c.depth;
  }
}

TEST_F(MainWindowTest, ShowingReadsTheArchiveFolderWithTheHomeFolderAsDefault) {
  show();
  EXPECT_EQ(appState().defaultZipPath, platform::homeFolder());

  // Written between the two shows; the second window reads it, where the first fell back to the
  // home folder.
  programSettings().writeString("ZipFile", "Path", "/srv/archives");
  show();
  EXPECT_EQ(appState().defaultZipPath, QStringLiteral("/srv/archives"));
}

TEST_F(MainWindowTest, HintsAreYellowAndWaitOneSecond) {
  TfrmMain& main = show();
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(245, 249, 136));
  auto* button = main.findChild<QPushButton*>("btClean");
  EXPECT_EQ(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button), 1000);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Quickly clean up temporary files"));
}

// Both Exit and the window's close box hide the window, and neither creates the settings hive
// file.
TEST_F(MainWindowTest, ExitAndTheCloseBoxEndTheWindowWithoutWritingSettings) {
  show();
  click("btClose");
  EXPECT_FALSE(window->isVisible());
  show();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(QFileInfo::exists(platform::hiveFilePath()));
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Presses the widget's button or label and returns the caption of the modal window it opened.
QString captionOfModalOpenedBy(const std::function<void()>& press) {
  QString caption;
  testkit::onNextModal<QWidget>([&caption](QWidget& modal) {
    caption = modal.windowTitle();
    modal.close();
  });
  press();
  return caption;
}

// The button and both labels must each open the window captioned How to contact us.
TEST_F(MainWindowTest, AboutTheMakerNameAndTheWebAddressOpenTheAboutWindow) {
  TfrmMain& main = show();
  EXPECT_EQ(captionOfModalOpenedBy([&] { click("btReach"); }), QStringLiteral("How to contact us"));
  for (const char* label : {"lblMaker", "lblWeb"}) {
    auto* widget = main.findChild<QWidget*>(label);
    EXPECT_EQ(captionOfModalOpenedBy([&] { QTest::mouseClick(widget, Qt::LeftButton); }),
              QStringLiteral("How to contact us"))
        << label;
  }
}

// TempHome gives the cache and temporary file windows a home folder of their own to look in.
TEST_F(MainWindowTest, TheCleaningToolsOpenTheirWindowsOnceTheSafeHarborIsBuilt) {
  const testkit::TempHome home;
  writeFoldersList();
  show();
  EXPECT_EQ(captionOfModalOpenedBy([&] { click("btClearCache"); }), QStringLiteral("Internet Browser Cache Folders"));
  EXPECT_EQ(captionOfModalOpenedBy([&] { click("btClean"); }), QStringLiteral("Find and delete temporary files"));
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty());
}

TEST_F(MainWindowTest, HelpOpensTheManualAtItsFirstPage) {
  TfrmMain& main = show();
  click("btHelp");
  auto* help = main.findChild<TfrmHelp*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source().fileName(), QStringLiteral("index.html"));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Folder hogs")));
}

// F1 only reaches the window once it is active, so the test waits for that first.
TEST_F(MainWindowTest, F1OpensTheWindowsOwnTopic) {
  TfrmMain& main = show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QTest::keyClick(&main, Qt::Key_F1);
  auto* help = main.findChild<TfrmHelp*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source().fileName(), helpTopicOf(&main));
  EXPECT_EQ(helpTopicOf(&main), kContentsPage);
}

TEST_F(MainWindowTest, EveryButtonIsReachedWithTabAndHasALetterOfItsOwn) {
  TfrmMain& main = show();
  // Checks that tab order reaches every button and that each one has a mnemonic letter of its own.
  testkit::expectKeyboardComplete(&main);
  EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(&main)), QStringList());
}

}  // namespace
}  // namespace tessaly
