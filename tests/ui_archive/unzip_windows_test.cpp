// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "archive/zip_test_helpers.h"
#include "core/archive/archive_settings.h"
#include "support/keyboard_checks.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/folder_name_window.h"
#include "ui/archive/folder_picker.h"
#include "ui/archive/unzip_window.h"
#include "ui/archive/zip_directory_window.h"
#include "ui/archive/zip_options_window.h"
#include "ui/common/help_topic.h"
#include "ui/common/help_window.h"

namespace tessaly {
namespace {

using testkit::ScriptedDialogs;
using testkit::TempTree;
using testkit::TempXdg;

// Collects each row's text in row order, so a test can compare the whole list, order included, in
// one check.
QStringList listed(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names.append(list->item(i)->text());
  return names;
}

// Restores the archive listed first, as a person would: select it, press Extract, choose the
// folder. during runs at the first moment the extraction lets events in.
void extractFirstArchive(TfrmUnZipIt& window, const QString& destination, const std::function<void()>& during = {}) {
  // The window calls this hook in place of running the destination dialog, so the hook and its
  // copy of during must stay valid until extraction ends. It sets the folder, queues during with a
  // zero timer so it fires on the first event pass inside the run, and returns true so the
  // extraction goes ahead.
  window.runDestinationDialog = [&window, destination, during](TfrmZipDirectory& dialog) {
    dialog.DLB->setFolder(destination);
    if (during) QTimer::singleShot(0, &window, during);
    return true;
  };
  window.show();
  // A row must be current first: with none, btExtract is disabled, as the listing test shows.
  window.FileListBox1->setCurrentRow(0);
  window.btExtract->click();
}

// The folder picker opened by SpeedButton1 takes the queued answer, and 100 typed characters are
// kept as 80. Both values are stored even though the dialog is cancelled, and the path passed by
// reference is updated as well.
TEST(ZipOptions, CancelStillStoresTheFolderAndTheCommentLimitedTo80Characters) {
  TempXdg xdg;
  ScriptedDialogs dialogs;
  QString defaultZipPath;
  TfrmZipOptions options(defaultZipPath);
  options.show();
  // Queued before the click so that the picker the button opens finds the answer waiting.
  dialogs.chooseText("/srv/archives");
  options.SpeedButton1->click();
  options.Edit2->setFocus();
  QTest::keyClicks(options.Edit2, QString(100, u'c'));
  options.btCancel->click();
  EXPECT_EQ(options.result(), QDialog::Rejected);
  EXPECT_EQ(readArchiveFolder(), "/srv/archives");
  EXPECT_EQ(readArchiveComment(), QString(80, u'c'));
  EXPECT_EQ(defaultZipPath, "/srv/archives");
}

// The match is on the "Drive-root-" start of the name and the ".zip" ending in any case:
// "DRIVE-root-X.ZIP" is listed and "BACKUP.ZIP" is not.
TEST(UnZipIt, ListsOnlyTheProgramsArchivesWithoutRegardToCase) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-TempClean06Sep970533.zip"), {{"a", "a"}});
  craftArchive(tree.path("DRIVE-root-X.ZIP"), {{"b", "b"}});
  craftArchive(tree.path("BACKUP.ZIP"), {{"c", "c"}});
  TfrmUnZipIt window(tree.root());
  window.show();
  EXPECT_EQ(listed(window.FileListBox1), (QStringList{"Drive-root-TempClean06Sep970533.zip", "DRIVE-root-X.ZIP"}));
  // No row is current yet, so Extract stays disabled.
  EXPECT_FALSE(window.btExtract->isEnabled());
  // A window on an empty folder, shown after it, gives its notice after the same delay: once
  // that notice is there, a notice of the first window would have come before it.
  const QString empty = tree.folder("empty");
  TfrmUnZipIt emptyWindow(empty);
  emptyWindow.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().isEmpty(); }));
  // Exactly one notice, the empty window's, proves the folder with archives raised none.
  EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(UnZipIt, AnEmptyFolderGetsTheNoticeAfterItIsShown) {
  ScriptedDialogs dialogs;
  TempTree tree;
  TfrmUnZipIt window(tree.root());
  window.show();
  // show() does not raise the notice at once; it is deferred, so nothing is there yet.
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // qWaitFor keeps processing events until the deferred notice appears, up to its default five
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().isEmpty(); }));
  ASSERT_EQ(dialogs.texts(MessageStyle::Information).size(), 1);
  EXPECT_TRUE(dialogs.texts().first().startsWith("It appears that there are no archive zip files in this folder"));
  // The text is matched exactly, including the two spaces before the blank line.
  EXPECT_TRUE(dialogs.texts().first().contains("unzip.  \n\nNote that"));
}

TEST(UnZipIt, ADamagedArchiveNeverReplacesTheOneOnDisplay) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), {{"home/a.txt", "a"}, {"home/b.txt", "b"}});
  // A plain text file with a program-style name is still listed, so double-clicking it reaches the
  // code that opens it.
  tree.file("Drive-root-B.zip", "not an archive at all");
  TfrmUnZipIt window(tree.root());
  window.show();
  window.FileListBox1->setCurrentRow(0);
  // Called directly, the handler opens the current row's archive and fills lblZip and lblCount;
  // A's two entries give "2 files".
  window.FileListBox1DblClick();
  EXPECT_EQ(window.lblCount->text(), "2 files");
  window.FileListBox1->setCurrentRow(1);
  window.FileListBox1DblClick();
  // The failed open leaves A's path and count on display and raises no message box.
  EXPECT_EQ(window.lblZip->text(), tree.path("Drive-root-A.zip"));
  EXPECT_EQ(window.lblCount->text(), "2 files");
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Three cases: accepting at the root FormShow starts on asks nothing; a program archive restored
// into another folder asks, and No keeps the dialog unaccepted; an archive outside the naming
// pattern is accepted once Yes is queued for any question.
TEST(ZipDirectory, RestoringAnywhereButTheOriginalRootAsksFirst) {
  ScriptedDialogs dialogs;
  TempTree tree;
  TfrmZipDirectory original(tree.path("Drive-root-A.zip"));
  ASSERT_TRUE(original.FormShow());
  EXPECT_EQ(original.DirLabel->text(), "/");
  original.Button1->click();
  EXPECT_EQ(original.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogs.shown().isEmpty());

  TfrmZipDirectory elsewhere(tree.path("Drive-root-A.zip"));
  ASSERT_TRUE(elsewhere.FormShow());
  elsewhere.DLB->setFolder(tree.root());
  dialogs.answer(Answer::No);
  elsewhere.Button1->click();
  EXPECT_NE(elsewhere.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogs.texts().last().startsWith("You are not restoring into the original root folder."));

  TfrmZipDirectory foreign(tree.path("backup.zip"));
  ASSERT_TRUE(foreign.FormShow());
  dialogs.answer(Answer::Yes);
  foreign.Button1->click();
  EXPECT_EQ(foreign.result(), QDialog::Accepted);
}

// Button3 runs the folder-name hook; the caption is found through the label whose buddy is Edit1.
// The nested name "restore/here" creates both levels, and the dialog then moves into the new
// folder.
TEST(ZipDirectory, CreateSubFolderAsksForANameUnderALabelMakesTheFolderAndEntersIt) {
  ScriptedDialogs dialogs;
  TempTree tree;
  TfrmZipDirectory dialog(tree.path("Drive-root-A.zip"));
  ASSERT_TRUE(dialog.FormShow());
  dialog.DLB->setFolder(tree.root());
  QString caption;
  dialog.runFolderNameDialog = [&caption](TfrmGetFolderName& names) {
    EXPECT_EQ(names.windowTitle(), "Create Sub-folder");
    for (const QLabel* label : names.findChildren<QLabel*>()) {
      // The buddy link ties the label's "&N" mnemonic to Edit1, so this finds the caption the user
      // sees for that field.
      if (label->buddy() == names.Edit1) caption = label->text();
    }
    names.Edit1->setText("restore/here");
    return true;
  };
  dialog.Button3->click();
  EXPECT_EQ(caption, "&Name of the new folder:");
  EXPECT_TRUE(QFileInfo(tree.path("restore/here")).isDir());
  EXPECT_EQ(dialog.chosenFolder(), tree.path("restore/here"));
  EXPECT_EQ(dialog.DirLabel->text(), tree.path("restore/here"));
}

// Both folder lists: Enter and Space open the folder under the cursor; in the destination
// dialog Enter never presses OK, which would restore into the folder shown before.
TEST(FolderLists, EnterAndSpaceOpenTheFolderUnderTheCursorAndShowItsPath) {
  ScriptedDialogs dialogs;
  TempTree tree;
  tree.folder("first/inner");
  tree.folder("second");
  TfrmUnZipIt window(tree.root());
  window.show();
  TfrmZipDirectory destination(tree.path("Drive-root-A.zip"));
  ASSERT_TRUE(destination.FormShow());
  destination.show();
  destination.DLB->setFolder(tree.root());
  // The unzip window shows the folder under its drive list, the dialog in DirLabel.
  const std::pair<FolderPicker*, QLabel*> lists[] = {{window.DirectoryListBox1, window.DirectoryListBox1->lblFolder},
                                                     {destination.DLB, destination.DirLabel}};
  // The same key sequence runs on each picker: Return opens "first", Space opens "inner", and
  // Enter on ".." goes back up to "first".
  for (const auto& [picker, shown] : lists) {
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), tree.root());
    const auto row = [picker = picker](const QString& name) {
      return picker->folderList->findItems(name, Qt::MatchExactly).first();
    };
    picker->folderList->setCurrentItem(row("first"));
    QTest::keyClick(picker->folderList, Qt::Key_Return);
    EXPECT_EQ(picker->folder(), tree.path("first"));
    EXPECT_EQ(shown->text(), tree.path("first"));
    picker->folderList->setCurrentItem(row("inner"));
    QTest::keyClick(picker->folderList, Qt::Key_Space);
    EXPECT_EQ(picker->folder(), tree.path("first/inner"));
    picker->folderList->setCurrentItem(row(".."));
    // Key_Enter is the keypad key, which is separate from Return, so both keys get tested.
    QTest::keyClick(picker->folderList, Qt::Key_Enter);
    EXPECT_EQ(picker->folder(), tree.path("first"));
  }
  // If Enter had pressed OK, the dialog would be hidden or accepted, and the restore-elsewhere
  // question would have been asked.
  EXPECT_TRUE(destination.isVisible());
  EXPECT_NE(destination.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogs.texts(MessageStyle::Question).isEmpty());
}

TEST(UnZipIt, AnArchiveMadeWhileTheWindowIsOpenAppearsInTheList) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), {{"a", "a"}});
  TfrmUnZipIt window(tree.root());
  window.show();
  window.FileListBox1->setCurrentRow(0);
  // Created after show(), so only a watch on the folder can bring it into the list.
  craftArchive(tree.path("Drive-root-B.zip"), {{"b", "b"}});
  const QStringList both{"Drive-root-A.zip", "Drive-root-B.zip"};
  // QTRY_ macros report to QTest, not to this test: the wait's answer is checked here.
  EXPECT_TRUE(QTest::qWaitFor([&] { return listed(window.FileListBox1) == both; }, 10000))
      << listed(window.FileListBox1).join(u',').toStdString();
  // The refresh keeps the current row on A, so Extract stays enabled.
  EXPECT_EQ(window.FileListBox1->currentItem()->text(), "Drive-root-A.zip");
  EXPECT_TRUE(window.btExtract->isEnabled());
}

TEST(UnZipIt, ExtractionRestoresTheFilesAndRefusesAClimbingEntry) {
  ScriptedDialogs dialogs;
  TempTree tree;
  // Restoring "../evil.txt" into dest would write tree/evil.txt, one level above the destination.
  craftArchive(tree.path("Drive-root-A.zip"), {{"home/ann/a.txt", "restored"}, {"../evil.txt", "bad"}});
  const QString destination = tree.folder("dest");
  TfrmUnZipIt window(tree.root());
  extractFirstArchive(window, destination);
  // Each refused entry gets its own error box naming the entry and the archive, shown before the
  // summary.
  EXPECT_EQ(
      dialogs.texts(MessageStyle::Error),
      QStringList{"Cannot extract ../evil.txt from Drive-root-A.zip\nThe path leads out of the destination folder."});
  EXPECT_EQ(dialogs.texts().last(),
            "1 of 2 files were unzipped; 1 were not.\n1 refused: the path leaves the destination folder, passes a link "
            "that is not followed, or is a link.");
  QFile restored(destination + "/home/ann/a.txt");
  ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
  EXPECT_EQ(restored.readAll(), "restored");
  // No file is written at the place the climbing path points to.
  EXPECT_FALSE(QFileInfo::exists(tree.path("evil.txt")));
}

// For ("twenty", 3) this yields twenty/f1.txt, twenty/f2.txt and twenty/f3.txt, holding "1", "2"
// and "3". Twenty entries leave 19 still to do when events first come in, as the cancel test
// shows.
std::vector<std::pair<QByteArray, QByteArray>> numberedEntries(const QString& folder, int count) {
  std::vector<std::pair<QByteArray, QByteArray>> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back({(folder + QStringLiteral("/f%1.txt").arg(i)).toUtf8(), QByteArray::number(i)});
  return entries;
}

// What the window looked like while an extraction ran.
struct LockedState {
  // The defaults are the opposite of what the tests expect, so if the callback never runs, every
  // check fails.
  bool folders = true, archives = true, view = true, extract = true, close = false;
  QString closeText;
};

TEST(UnZipIt, ADoubleClickOnAnotherArchiveDuringAnExtractionChangesNothing) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), numberedEntries("twenty", 20));
  craftArchive(tree.path("Drive-root-B.zip"), {{"other/b.txt", "b"}});
  const QString destination = tree.folder("dest");
  TfrmUnZipIt window(tree.root());
  LockedState during;
  // The snapshot is taken while the run is under way. The click and double-click then go to the
  // viewport at the centre of B's row, as a real mouse would.
  extractFirstArchive(window, destination, [&] {
    during = {window.DirectoryListBox1->isEnabled(), window.FileListBox1->isEnabled(), window.btView->isEnabled(),
              window.btExtract->isEnabled(),         window.btClose->isEnabled(),      window.btClose->text()};
    QListWidgetItem* other = window.FileListBox1->item(1);
    const QPoint at = window.FileListBox1->visualItemRect(other).center();
    QTest::mouseClick(window.FileListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.FileListBox1->viewport(), Qt::LeftButton, {}, at);
  });
  EXPECT_FALSE(during.folders);
  EXPECT_FALSE(during.archives);
  EXPECT_FALSE(during.view);
  EXPECT_FALSE(during.extract);
  EXPECT_TRUE(during.close);
  EXPECT_EQ(during.closeText, "Cancel");
  // Only the success box appears; the clicks on B raised nothing.
  EXPECT_EQ(dialogs.texts(), QStringList{"Files were unzipped"});
  for (int i = 1; i <= 20; ++i)
    EXPECT_TRUE(QFileInfo::exists(destination + QStringLiteral("/twenty/f%1.txt").arg(i))) << i;
  // B's only entry would have created "other", so its absence shows B was never extracted.
  EXPECT_FALSE(QFileInfo::exists(destination + "/other"));
  // After the run the display is still A, row 0 is still current, and the controls are back in
  // their normal state.
  EXPECT_EQ(window.lblZip->text(), tree.path("Drive-root-A.zip"));
  EXPECT_EQ(window.FileListBox1->currentRow(), 0);
  EXPECT_EQ(window.btClose->text(), "Close");
  EXPECT_TRUE(window.FileListBox1->isEnabled());
}

TEST(UnZipIt, CancelStopsTheExtractionAndTheClosingBoxSaysWhatWasNotDone) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), numberedEntries("twenty", 20));
  const QString destination = tree.folder("dest");
  TfrmUnZipIt window(tree.root());
  // While the run is going, btClose acts as Cancel and is clicked after the first entry is
  // written.
  extractFirstArchive(window, destination, [&window] { window.btClose->click(); });
  EXPECT_TRUE(window.isVisible());  // Cancel stopped the run; it did not close the window
  ASSERT_EQ(dialogs.texts().size(), 1);
  EXPECT_EQ(dialogs.texts().first(),
            "1 of 20 files were unzipped; 19 were not.\n19 not reached: the extraction was stopped.");
  // The second entry is the first one the cancel stopped.
  EXPECT_FALSE(QFileInfo::exists(destination + "/twenty/f2.txt"));
}

TEST(UnZipIt, ExtractingOverExistingFilesLeavesThemAndNeverSaysFilesWereUnzipped) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), {{"keep/a.txt", "archived a"}, {"keep/b.txt", "archived b"}});
  const QString destination = tree.folder("dest");
  // Writing the files also creates dest/keep, so both archive entries meet an existing file.
  tree.file("dest/keep/a.txt", "newer a");
  tree.file("dest/keep/b.txt", "newer b");
  TfrmUnZipIt window(tree.root());
  extractFirstArchive(window, destination);
  const QString why = "\nA file of that name is there already, and it is never replaced.";
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), (QStringList{"Cannot extract keep/a.txt from Drive-root-A.zip" + why,
                                                             "Cannot extract keep/b.txt from Drive-root-A.zip" + why}));
  EXPECT_EQ(dialogs.texts().last(),
            "0 of 2 files were unzipped; 2 were not.\n2 already there: an existing file is never replaced.");
  QFile kept(destination + "/keep/a.txt");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The file already on disk keeps its own content, not the archived "archived a".
  EXPECT_EQ(kept.readAll(), "newer a");
}

TEST(UnzipWindows, EveryControlIsReachedWithTabEscapeClosesAndNoTextNamesWindowsOnlyThings) {
  ScriptedDialogs dialogs;
  TempTree tree;
  craftArchive(tree.path("Drive-root-A.zip"), {{"a", "a"}});
  TfrmUnZipIt window(tree.root());
  window.show();
  TfrmZipDirectory destination(tree.path("Drive-root-A.zip"));
  ASSERT_TRUE(destination.FormShow());
  destination.show();
  TfrmGetFolderName names;
  names.show();
  // The windows are checked as QDialogs. Escape is tried last, so the keyboard and wording checks
  // run while each dialog is still shown.
  for (QDialog* dialog : std::initializer_list<QDialog*>{&window, &destination, &names}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    testkit::expectKeyboardComplete(dialog);
    EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(dialog)), QStringList());
    testkit::expectEscapeCloses(dialog);
  }
}

TEST(UnzipWindows, F1OpensTheUnzipTopicOfTheManual) {
  ScriptedDialogs dialogs;
  TempTree tree;
  TfrmUnZipIt window(tree.root());
  window.show();
  // Keys go to the active window, so the test waits for activation before sending F1.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F1);
  // The help window is created as a child of the unzip window, so findChild can reach it.
  auto* help = window.findChild<TfrmHelp*>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->browser()->source().fileName(), "unzip.html");
  EXPECT_TRUE(help->browser()->toPlainText().contains("Restoring the files"));
  TfrmZipDirectory destination(tree.path("Drive-root-A.zip"));
  // The destination dialog shares the same topic; this is checked without showing it.
  EXPECT_EQ(helpTopicOf(&destination), "unzip.html");
}

}  // namespace
}  // namespace tessaly
