// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/deletion/del_directory_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "core/archive/zip_reader.h"
#include "core/common/removal_totals.h"
#include "core/common/text_routines.h"
#include "platform/xdg_paths.h"
#include "support/fake_protection_check.h"
#include "support/keyboard_checks.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/zip_options_window.h"
#include "ui/common/help_topic.h"

namespace tessaly {
namespace {

using testkit::FakeProtectionCheck;
using testkit::ScriptedDialogs;
using testkit::TempTree;
using testkit::TempXdg;

class DelDirectoryTest : public ::testing::Test {
 protected:
  TempXdg xdg;
  TempTree tree;
  ScriptedDialogs dialogs;
  FakeProtectionCheck check;
  HarborLists lists;
  // Built after tree, which it depends on; the window writes the archive folder the user chooses
  // back into this string.
  QString zipPath = tree.folder("archives");
  testkit::RecordingDesktop desktop;

  // The window gets the full path and the services; the caller owns it and can destroy it to close
  // it.
  std::unique_ptr<TfrmDelDirectory> open(const QString& relative) {
    auto window = std::make_unique<TfrmDelDirectory>(
        tree.path(relative), FolderDeletionServices{check, lists, zipPath, platform::desktopTrash()});
    window->show();
    return window;
  }
  // 100 bytes each, so a run over them reports 300 bytes.
  void threeFiles(const QString& folder) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) tree.file(folder + u'/' + QLatin1String(name), 100, 'x');
  }
  // Plain files directly in the folder; subfolders are not counted.
  int filesIn(const QString& relative) const { return int(QDir(tree.path(relative)).entryList(QDir::Files).size()); }
};

TEST_F(DelDirectoryTest, TheTopLineSaysWhenTheFolderOrAFolderInsideIsProtected) {
  tree.folder("plain");
  tree.folder("system");
  tree.folder("holder/keep");
  check.protect(tree.path("system"), SystemFolderReason);
  // With a trailing slash; the expected text gives this entry the installed-software reason, the
  // one for a folder inside.
  lists.savedEntries = {tree.path("holder/keep/")};
  struct Case {
    const char* folder;
    QString top;
    bool red;
  };
  // Only the two protected cases turn the top line red.
  const Case cases[] = {
      {"plain", "Folder to clean: ", false},
      {"system", "This folder should not be deleted since it is " + exceptionReasonText(SystemFolderReason), true},
      {"holder",
       "A folder inside this one should not be deleted since it is " + exceptionReasonText(InstalledSoftwareReason),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    auto window = open(c.folder);
    EXPECT_EQ(window->windowTitle(), "Clean directory, sub-directories and all files");
    EXPECT_EQ(window->lblTop->text(), c.top);
    EXPECT_EQ(window->lblTop->styleSheet().contains("red"), c.red);
    EXPECT_EQ(window->lblDirectory->text(), tree.path(c.folder));
  }
}

TEST_F(DelDirectoryTest, TheWindowTellsWhatDeletingFreesAndTheTotalsKeepWhatWasFreed) {
  const QString own = tree.file("d/own.bin", 40'000, 'o');
  tree.file("d/shared.bin", 60'000, 's');
  tree.hardLink("d/shared.bin", "elsewhere/shared.bin");
  // The folder's own entry frees its blocks too; shared.bin frees nothing, as it keeps a name
  // outside.
  const qint64 freed = testkit::allocatedBytes(own) + testkit::allocatedBytes(tree.path("d"));
  auto window = open("d");
  EXPECT_EQ(window->lblFrees->text(), "Deleting frees up to " + formatThousands(freed) +
                                          " bytes on the disk; a file that keeps a name outside the folder frees "
                                          "nothing.");
  window->btDelete->click();
  // Deleted bytes count both lengths, 40,000 + 60,000, while freed bytes count only blocks given
  // back.
  EXPECT_EQ(readRemovalTotals().deletedBytes, 100'000);
  EXPECT_EQ(readRemovalTotals().freedBytes, freed);
}

TEST_F(DelDirectoryTest, DeleteFolderReportsTheRunAndCloses) {
  threeFiles("d");
  // An empty subfolder, which must go with the rest.
  tree.folder("d/sub");
  auto window = open("d");
  window->btDelete->click();
  EXPECT_EQ(dialogs.texts(), QStringList{"Deleted 3 files for a savings of 300 bytes."});
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->recycleMode());
  EXPECT_TRUE(window->report().folderRemoved);
  // After the run the status panels show their headings again.
  EXPECT_EQ(window->pnlCount->text(), "Count");
  EXPECT_EQ(window->pnlName->text(), "Filename");
  EXPECT_FALSE(QFileInfo::exists(tree.path("d")));
  EXPECT_EQ(readRemovalTotals().deletedFiles, 3);
}

TEST_F(DelDirectoryTest, ALongPathNeitherWidensTheWindowWhenItOpensNorDuringTheRun) {
  tree.folder("short");
  // The width for a short path; that window is destroyed at once.
  const int usualWidth = open("short")->width();
  QString deep = QStringLiteral("long");
  // Each name is 40 characters, so the relative path reaches 250.
  for (int level = 0; level < 6; ++level)
    deep += QStringLiteral("/a-folder-name-of-forty-characters-long-%1").arg(level);
  threeFiles(deep);
  auto window = open(deep);
  EXPECT_EQ(window->width(), usualWidth);
  EXPECT_EQ(window->lblDirectory->text(), tree.path(deep));  // whole, though shown elided
  window->btDelete->click();
  EXPECT_EQ(window->width(), usualWidth);
  EXPECT_FALSE(QFileInfo::exists(tree.path(deep)));
}

TEST_F(DelDirectoryTest, SendingToTheTrashAsksFirstAndSetsRecycleMode) {
  threeFiles("d");
  auto window = open("d");
  // Yes to the question asked before anything goes to the trash.
  dialogs.answer(Answer::Yes);
  window->btRecycle->click();
  ASSERT_EQ(dialogs.texts(MessageStyle::Question).size(), 1);
  EXPECT_TRUE(dialogs.texts(MessageStyle::Question).first().endsWith("\n\nSend to the trash anyway?"));
  EXPECT_TRUE(window->recycleMode());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  // The desktop trash keeps files under the XDG data home, here a temporary folder.
  EXPECT_TRUE(QFileInfo(xdg.dataHome() + "/Trash/files/a.txt").isFile());
  EXPECT_EQ(readRemovalTotals().trashedFiles, 3);
}

TEST_F(DelDirectoryTest, ADeclinedQuestionOrCancelledZipOptionsLeaveTheWindowOpenAndTheFilesInPlace) {
  threeFiles("d");
  // Protected, so Delete first asks a safe harbor warning, which the last case declines.
  check.protect(tree.path("d"), SystemFolderReason);
  struct Case {
    const char* name;
    std::function<void(TfrmDelDirectory&)> act;
  };
  const Case cases[] = {
      {"trash question",
       [&](TfrmDelDirectory& w) {
         dialogs.answer(Answer::No);
         w.btRecycle->click();
       }},
      {"zip options",
       [&](TfrmDelDirectory& w) {
         // Cancelling the zip options dialog is answered with false.
         desktop.answerZipOptions = [](TfrmZipOptions& options) {
           options.reject();
           return false;
         };
         w.btZip->click();
       }},
      {"safe harbor warning",
       [&](TfrmDelDirectory& w) {
         dialogs.answer(Answer::No);
         w.btDelete->click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = open("d");
    c.act(*window);
    EXPECT_TRUE(window->isVisible());
    // No run began, in any of the three ways.
    EXPECT_FALSE(window->report().started);
    EXPECT_TRUE(window->btDelete->isEnabled());
    EXPECT_EQ(filesIn("d"), 3);
  }
  EXPECT_TRUE(dialogs.texts(MessageStyle::Information).isEmpty());
}

TEST_F(DelDirectoryTest, ZipWithoutDeletingStoresTheCommentAndKeepsTheFiles) {
  threeFiles("d");
  auto window = open("d");
  // Zipping while the Delete box is clear keeps the files.
  window->cbDelete->setChecked(false);
  // The dialog shows the stored archive folder (the home folder until one is stored).
  const QString chosen = tree.folder("chosen");
  desktop.answerZipOptions = [&](TfrmZipOptions& options) {
    // Edit1 takes the archive folder, Edit2 the comment.
    options.Edit1->setText(chosen);
    options.Edit2->setText("old project");
    options.accept();
    return true;
  };
  window->btZip->click();
  EXPECT_TRUE(window->zipMode());
  EXPECT_EQ(filesIn("d"), 3);
  // The chosen folder is written back through the services.
  EXPECT_EQ(zipPath, chosen);
  const QStringList archives = QDir(chosen).entryList({"Drive-root-FolderClean*.zip"}, QDir::Files);
  ASSERT_EQ(archives.size(), 1) << archives.join(' ').toStdString();
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Zipped up 3 files\nStored in the archive \"" + chosen + u'/' + archives.first() + u'"'});
  ZipReader reader;
  // The comment typed in the dialog was stored in the archive.
  ASSERT_TRUE(reader.open(chosen + u'/' + archives.first(), nullptr));
  EXPECT_EQ(reader.comment(), "old project");
  EXPECT_EQ(reader.entries().size(), 3);
}

TEST_F(DelDirectoryTest, CancelDuringARunAsksAndYesStopsItWhileNoLetsItFinish) {
  struct Case {
    const char* name;
    Answer answer;
    QDialog::DialogCode result;
    int filesLeft;
  };
  // Yes stops after the first file, leaving four and a cancelled result; No lets the run remove
  // all five and accept.
  const Case cases[] = {
      {"yes", Answer::Yes, QDialog::Rejected, 4},
      {"no", Answer::No, QDialog::Accepted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    const QString folder = QStringLiteral("d-") + QLatin1String(c.name);
    for (int i = 0; i < 5; ++i) tree.file(folder + QStringLiteral("/f%1.txt").arg(i), 10, 'x');
    auto window = open(folder);
    // The window's event pump lets events run once its interval has passed since it began.
    QThread::msleep(EventPump::kInterval.count() + 1);
    bool buttonsLockedDuringRun = false;
    // Runs at the first chance the run gives pending events: the user pressing Cancel.
    QMetaObject::invokeMethod(
        window.get(),
        [&] {
          buttonsLockedDuringRun = !window->btZip->isEnabled() && !window->btRecycle->isEnabled();
          window->BitBtn3->click();
        },
        Qt::QueuedConnection);
    // The answer to "Really abort?".
    dialogs.answer(c.answer);
    window->btDelete->click();

    EXPECT_TRUE(buttonsLockedDuringRun);
    EXPECT_EQ(dialogs.texts(MessageStyle::Question), QStringList{"Really abort?  Folders may be partially deleted!"});
    EXPECT_EQ(window->result(), c.result);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(filesIn(folder), c.filesLeft);
    // Only a stopped run adds the cancelled note to its closing report.
    EXPECT_EQ(dialogs.texts(MessageStyle::Information).first().contains("(Note: Deletion operation canceled"),
              c.answer == Answer::Yes);
  }
}

TEST_F(DelDirectoryTest, EveryControlIsReachedByKeyboardF1HasItsTopicAndNoTextNamesWindowsThings) {
  tree.folder("d");
  auto window = open("d");
  EXPECT_EQ(helpTopicOf(window.get()), "folder-deletion.html");
  EXPECT_TRUE(QFileInfo::exists(platform::manualFolder() + "/folder-deletion.html"));
  // Each control can be reached by the keyboard, no text uses words only Windows uses, and Escape
  // closes.
  testkit::expectKeyboardComplete(window.get());
  EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(window.get())), QStringList());
  testkit::expectEscapeCloses(window.get());
}

TEST_F(DelDirectoryTest, CancelAndEscapeCloseAnIdleWindowWithCancel) {
  tree.folder("d");
  for (const bool escape : {false, true}) {
    auto window = open("d");
    if (escape)
      QTest::keyClick(window.get(), Qt::Key_Escape);
    else
      window->BitBtn3->click();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
  }
  // Neither way asks or reports anything, and the folder stays.
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(tree.path("d")));
}

}  // namespace
}  // namespace tessaly
