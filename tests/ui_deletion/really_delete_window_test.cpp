// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/deletion/really_delete_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>

#include "core/common/removal_totals.h"
#include "core/common/text_routines.h"
#include "deletion/removal_fakes.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/listed_copy_link.h"
#include "support/access_rights.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/zip_options_window.h"

namespace tessaly {
namespace {

using testkit::FakeProtectionCheck;
using testkit::FillingTrash;
using testkit::listedFiles;
using testkit::rewriteKeepingItsTime;
using testkit::ScriptedDialogs;
using testkit::TempTree;
using testkit::TempXdg;

class ReallyDeleteTest : public ::testing::Test {
 protected:
  TempXdg xdg;
  TempTree tree;
  ScriptedDialogs dialogs;
  FakeProtectionCheck check;
  QString zipPath = tree.folder("archives");
  // Built after zipPath, which it takes; a chosen archive folder is written back into zipPath.
  DeletionServices services{check, zipPath, platform::desktopTrash()};
  testkit::RecordingDesktop desktop;

  std::unique_ptr<TfrmReallyDelete> open(const QStringList& files) { return open(files, services); }
  std::unique_ptr<TfrmReallyDelete> open(const QStringList& files, const DeletionServices& withServices) {
    auto window = std::make_unique<TfrmReallyDelete>(
        DeletionRequest{listedFiles(files), 1234567, QStringLiteral("TempClean")}, withServices);
    window->show();
    return window;
  }
  // A window for copies of duplicate groups, shown.
  std::unique_ptr<TfrmReallyDelete> openCopies(const QStringList& files, const std::vector<CopyGroup>& groups) {
    auto window = std::make_unique<TfrmReallyDelete>(
        DeletionRequest{listedFiles(files), 3000, QStringLiteral("Duplicates"), groups}, services);
    window->show();
    return window;
  }
  // Answers the zip options dialog with this archive folder (and comment) and OK.
  void chooseArchiveFolder(const QString& folder, const QString& comment = {}) {
    desktop.answerZipOptions = [folder, comment](TfrmZipOptions& options) {
      options.Edit1->setText(folder);
      options.Edit2->setText(comment);
      options.accept();
      return true;
    };
  }
  static void select(QListWidget* list, const QStringList& entries) {
    // Every entry not named is deselected, so a selection never carries over.
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(entries.contains(list->item(i)->text()));
  }
};

TEST_F(ReallyDeleteTest, AProtectedFileLandsOnTheSafeHarborPanel) {
  const QString kept = tree.file("keep.so", "x");
  const QString gone = tree.file("gone.txt", "y");
  check.protect(kept, SystemFolderReason);
  auto window = open({kept, gone});
  EXPECT_EQ(window->deletionPanel(), QStringList{gone});
  EXPECT_EQ(window->safeHarborPanel(), QStringList{kept});
  EXPECT_EQ(window->lblDelete->text(), "Delete - 1, Do NOT delete - 1");
  // 1,234,567 less the kept file's single byte.
  EXPECT_EQ(window->lblSavings->text(), "1,234,566 bytes");  // the kept file's byte is not saved
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), 0);
  // The window asks the check to forget its last answer at least twice.
  EXPECT_GE(check.forgotten, 2);
}

// Asks the rules, but first lets the test act as a user clicking while the files are sorted.
class ImpatientCheck final : public ProtectionCheck {
 public:
  bool isInExceptionList(const QString& path, bool isFile, int* reason) override {
    // Runs before each protection question, while the window is still sorting the files.
    if (duringQuestion) duringQuestion();
    return rules.isInExceptionList(path, isFile, reason);
  }
  void forgetLastChecked() override {}
  FakeProtectionCheck rules;
  std::function<void()> duringQuestion;
};

TEST_F(ReallyDeleteTest, AnActionPressedWhileTheFilesAreSortedDoesNothing) {
  const QString kept = tree.file("keep.so", "x");
  const QString other = tree.file("other.txt", "y");
  ImpatientCheck impatient;
  impatient.rules.protect(kept, SystemFolderReason);
  TfrmReallyDelete window(DeletionRequest{listedFiles({kept, other}), 2, QStringLiteral("TempClean")},
                          {impatient, zipPath, platform::desktopTrash()});
  // Delete is pressed while the window sorts the files.
  impatient.duringQuestion = [&] { window.btDelete->click(); };
  dialogs.answer(Answer::Yes);
  window.show();
  // The queued Yes was never used: the click asked nothing and deleted nothing.
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(kept));
  EXPECT_TRUE(QFileInfo::exists(other));
  EXPECT_EQ(window.safeHarborPanel(), QStringList{kept});
  EXPECT_TRUE(window.btDelete->isEnabled());
}

TEST_F(ReallyDeleteTest, AllProtectedShowsTheWarningAfterHalfASecondAndTheSafeHarborPage) {
  const QString a = tree.file("a.so", "x");
  check.protect(a, SystemFolderReason);
  auto window = open({a});
  EXPECT_TRUE(dialogs.shown().isEmpty());
  // No message at once; qWaitFor polls, processing events, until the delayed warning is shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().isEmpty(); }));
  ASSERT_EQ(dialogs.texts(MessageStyle::Information).size(), 1);
  EXPECT_TRUE(dialogs.texts(MessageStyle::Information)
                  .first()
                  .startsWith("All files selected appear on the Safe Harbor list."));
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), 1);
  // With an empty deletion panel Delete only explains and removes nothing.
  window->btDelete->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Information).last().startsWith("There are no files on the deletion panel."));
  EXPECT_TRUE(QFileInfo::exists(a));
}

TEST_F(ReallyDeleteTest, ThePotentialSavingsFollowTheFilesOnTheDeletionPanel) {
  const QString kept = tree.file("keep.so", 2000, 'k');
  const QString gone = tree.file("gone.txt", 345, 'g');
  const QString alsoGone = tree.file("also.txt", 1, 'a');
  check.protect(kept, SystemFolderReason);
  auto window = open({kept, gone, alsoGone});
  // The request's savings less what the safe harbor panel holds.
  EXPECT_EQ(window->lblSavings->text(), "1,232,567 bytes");
  select(window->lb2, {kept});
  window->btMoveLeft->click();
  // Moving keep.so back restores the full 1,234,567.
  EXPECT_EQ(window->lblSavings->text(), "1,234,567 bytes");
  select(window->lb1, {kept, gone});
  window->btToAgainst->click();
  // keep.so and gone.txt both on the safe harbor panel: 1,234,567 − 2000 − 345.
  EXPECT_EQ(window->lblSavings->text(), "1,232,222 bytes");
}

TEST_F(ReallyDeleteTest, MovingTheLastEntryEitherWaySwitchesThePageAndTheReasonSaysTheUserMovedIt) {
  const QString a = tree.file("a.txt", "x");
  auto window = open({a});
  // The move button needs a selection.
  EXPECT_FALSE(window->btToAgainst->isEnabled());
  select(window->lb1, {a});
  EXPECT_TRUE(window->btToAgainst->isEnabled());
  // Moving the last entry shows the page it went to.
  window->btToAgainst->click();
  EXPECT_EQ(window->safeHarborPanel(), QStringList{a});
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), 1);
  EXPECT_EQ(window->lblRight->text(), "Safe Harbor - files NOT to be deleted: 1");
  window->lb2->setCurrentRow(0);
  window->btReason->click();
  EXPECT_EQ(dialogs.texts().last(), "This file \"" + a + "\" is on the Safe Harbor List because you moved it here.");
  select(window->lb2, {a});
  window->btMoveLeft->click();
  EXPECT_EQ(window->deletionPanel(), QStringList{a});
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), 0);
  EXPECT_EQ(window->lblLeft->text(), "Deletion Panel - files to be deleted: 1");
}

TEST_F(ReallyDeleteTest, DeleteAllReportsTheFileThatStaysAndCountsOnlyWhatWent) {
  const QString a = tree.file("a.txt", 10, 'a');
  // A file in a folder without write permission cannot be deleted by its owner.
  const QString stuck = tree.file("locked/b.txt", 20, 'b');
  const QString protectedFile = tree.file("c.so", 40, 'c');
  check.protect(protectedFile, SystemFolderReason);
  auto window = open({a, stuck, protectedFile});
  // Write permission is removed only after the window has listed the files.
  ASSERT_TRUE(QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  dialogs.answer(Answer::Yes);
  {
    // The click is made only while this guard is in scope.
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    window->btDelete->click();
  }
  // Write permission is restored so the tree can be removed at the end.
  QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(dialogs.texts(MessageStyle::Error),
            QStringList{"Couldn't delete file - " + stuck + "\n" + platform::systemErrorText(EACCES)});
  // One file stuck; c.so was never on the deletion panel, so it is not counted here.
  EXPECT_EQ(dialogs.texts(MessageStyle::Warning), QStringList{"1 files could not be removed and were left in place."});
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_TRUE(QFileInfo::exists(protectedFile));
  EXPECT_EQ(readRemovalTotals().deletedFiles, 1);
  EXPECT_EQ(readRemovalTotals().deletedBytes, 10);
}

TEST_F(ReallyDeleteTest, DecliningLeavesTheWindowOpenAndCancelClosesWithoutAnAction) {
  const QString a = tree.file("a.txt", "x");
  auto window = open({a});
  dialogs.answer(Answer::No);
  window->btDelete->click();
  // A declined question reports that nothing was deleted, and the window stays open.
  EXPECT_EQ(dialogs.texts().last(), "Files not deleted");
  EXPECT_TRUE(window->isVisible());
  window->btClose->click();
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_TRUE(QFileInfo::exists(a));
}

TEST_F(ReallyDeleteTest, RemovingEveryCopyOfADuplicateGroupIsAskedFirstAndNoGoesBack) {
  const QString a = tree.file("a.txt", 3, 'a');
  const QString b = tree.file("b.txt", 3, 'a');
  const QString c = tree.file("c.txt", 4, 'c');
  const QString d = tree.file("d.txt", 4, 'c');
  // Both groups are proven by contents; every copy of a and b is listed, but d of the second group
  // is not.
  const std::vector<CopyGroup> groups = {{listedFiles({a, b}), true}, {listedFiles({c, d}), true}};
  TfrmReallyDelete window(DeletionRequest{listedFiles({a, b, c}), 10, QStringLiteral("Duplicates"), groups}, services);
  window.show();
  struct Button {
    const char* name;
    QPushButton* button;
  };
  for (const Button& pressed :
       {Button{"delete", window.btDelete}, Button{"trash", window.btRecycle}, Button{"zip", window.btZip}}) {
    SCOPED_TRACE(pressed.name);
    dialogs.clear();
    dialogs.answer(Answer::No);
    pressed.button->click();
    ASSERT_EQ(dialogs.texts(MessageStyle::Warning).size(), 1);
    const QString warning = dialogs.texts(MessageStyle::Warning).first();
    // Return, Return must not remove every copy.
    EXPECT_EQ(dialogs.shown().first().defaultAnswer, Answer::No);
    EXPECT_TRUE(warning.contains(platform::displayPath(a) + " and 1 more file"));
    // c's group still keeps d, so c is not named.
    EXPECT_FALSE(warning.contains(platform::displayPath(c)));
    // No to the warning ends the action before its own question.
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(window.isVisible());
  }
  EXPECT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b) && QFileInfo::exists(c));

  // Once a copy stays, nothing is asked beyond the action's own question.
  dialogs.clear();
  // b is moved out, so its group keeps a copy.
  window.lb1->item(1)->setSelected(true);
  window.btToAgainst->click();
  dialogs.answer(Answer::Yes);
  window.btDelete->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Warning).isEmpty());
  EXPECT_EQ(dialogs.texts(MessageStyle::Question), QStringList{"Really delete?"});
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_TRUE(QFileInfo::exists(b));
  EXPECT_FALSE(QFileInfo::exists(c));
}

TEST_F(ReallyDeleteTest, YesToTheLastCopyWarningGoesOnToTheAction) {
  const QString a = tree.file("a.txt", 3, 'a');
  const QString b = tree.file("b.txt", 3, 'a');
  TfrmReallyDelete window(
      DeletionRequest{listedFiles({a, b}), 6, QStringLiteral("Duplicates"), {{listedFiles({a, b}), true}}}, services);
  window.show();
  // Yes to the last-copy warning, then Yes to "Really delete?".
  dialogs.answer(Answer::Yes);
  dialogs.answer(Answer::Yes);
  window.btDelete->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Warning).size(), 1);
  EXPECT_EQ(dialogs.texts(MessageStyle::Question), QStringList{"Really delete?"});
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_FALSE(QFileInfo::exists(b));
}

TEST_F(ReallyDeleteTest, ARefusingTrashStopsTheRun) {
  const QString a = tree.file("a.txt", 10, 'a');
  const QString b = tree.file("b.txt", 20, 'b');
  // A trash from the test fakes; its error text "full" ends the message, and it takes neither
  // file.
  FillingTrash trash(0);
  auto window = open({a, b}, {check, zipPath, trash});
  dialogs.answer(Answer::Yes);
  window->btRecycle->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Question).first().endsWith("Send to the trash anyway?"));
  EXPECT_EQ(dialogs.texts(MessageStyle::Error),
            QStringList{"An error occurred sending files to the trash.  The trash may be full.\nfull"});
  EXPECT_TRUE(QFileInfo::exists(a));
  EXPECT_TRUE(QFileInfo::exists(b));
  EXPECT_EQ(readRemovalTotals().trashedFiles, 0);
  // Even a refused run closes the window as accepted.
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ReallyDeleteTest, ArchivingUsesTheZipOptionsAndReportsTheFolder) {
  const QString a = tree.file("a.txt", "alpha");
  auto window = open({a});
  const QString chosen = tree.folder("chosen");
  chooseArchiveFolder(chosen, "my comment");
  window->btZip->click();
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(zipPath, chosen);
  EXPECT_EQ(dialogs.texts().last(), "Files deleted and stored in archive zip files in the folder \"" + chosen + "\"");
  EXPECT_FALSE(QFileInfo::exists(a));
  // The archive name carries the request's tag.
  const QStringList archives = QDir(chosen).entryList({"Drive-root-TempClean*.zip"}, QDir::Files);
  EXPECT_EQ(archives.size(), 1);
}

TEST_F(ReallyDeleteTest, AnArchiveRunThatArchivedNothingNeverClaimsAnArchive) {
  const QString a = tree.file("a.txt", "alpha");
  auto window = open({a});
  // The chosen archive folder does not exist.
  const QString missing = tree.path("no/such/folder");
  chooseArchiveFolder(missing);
  window->btZip->click();
  EXPECT_EQ(window->result(), QDialog::Accepted);
  const QStringList errors = dialogs.texts(MessageStyle::Error);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.first().startsWith("Couldn't zip up file - " + a + "\n")) << errors.first().toStdString();
  // Something follows the line break, the reason the zip failed.
  EXPECT_GT(errors.first().size(), ("Couldn't zip up file - " + a + "\n").size());
  for (const QString& text : dialogs.texts())
    EXPECT_FALSE(text.startsWith("Files deleted and stored")) << text.toStdString();
  // A file that was not archived is not deleted.
  EXPECT_TRUE(QFileInfo::exists(a));
  EXPECT_EQ(readRemovalTotals().archivedFiles, 0);
}

// "Will free": what each action gives back to the disk, as the panels stand.
QString freesText(qint64 deleted, qint64 archived) {
  return QStringLiteral(
             "Will free %1 bytes on the disk when deleted, at least %2 bytes when archived; sent to the "
             "trash, nothing until the trash is emptied.")
      .arg(formatThousands(deleted), formatThousands(archived));
}

TEST_F(ReallyDeleteTest, AFileFreesItsBlocksOnlyWhenItsLastNameGoesAndTheFiguresFollowThePanels) {
  const QString plain = tree.file("plain.bin", 10'000, 'p');
  const QString linked = tree.file("a/linked.bin", 20'000, 'l');
  // Another name outside the list keeps its blocks taken, so deleting linked.bin frees nothing.
  tree.hardLink("a/linked.bin", "elsewhere/kept-name.bin");  // a name outside the list
  const QString pair = tree.file("pair.bin", 30'000, 'q');
  const QString pairTwin = tree.hardLink("pair.bin", "pair-twin.bin");
  // pair.bin and pair-twin.bin share blocks, counted once, and free them only when both names go.
  const qint64 plainBlocks = testkit::allocatedBytes(plain);
  const qint64 pairBlocks = testkit::allocatedBytes(pair);
  TfrmReallyDelete window(
      DeletionRequest{listedFiles({plain, linked, pair, pairTwin}), 90'000, QStringLiteral("TempClean")}, services);
  window.show();
  EXPECT_EQ(window.lblSavings->text(), "90,000 bytes");
  // The archive may take up to the 90,000 bytes of lengths: nothing is sure to be freed then.
  EXPECT_EQ(window.lblFrees->text(),
            freesText(plainBlocks + pairBlocks, qMax<qint64>(0, plainBlocks + pairBlocks - 90'000)));

  select(window.lb1, {pairTwin});
  // Once pair-twin.bin stays, pair.bin no longer frees its blocks; the savings drop by its 30,000
  // bytes.
  window.btToAgainst->click();
  EXPECT_EQ(window.lblSavings->text(), "60,000 bytes");
  EXPECT_EQ(window.lblFrees->text(), freesText(plainBlocks, qMax<qint64>(0, plainBlocks - 60'000)));

  dialogs.answer(Answer::Yes);
  window.btDelete->click();
  EXPECT_FALSE(QFileInfo::exists(pair));
  EXPECT_TRUE(QFileInfo::exists(pairTwin));
  // 10,000 + 20,000 + 30,000, the lengths of the three names deleted, not the blocks they gave
  // back.
  EXPECT_EQ(readRemovalTotals().deletedBytes, 60'000);  // the design's figure: the lengths
  EXPECT_EQ(readRemovalTotals().freedBytes, plainBlocks);
}

TEST_F(ReallyDeleteTest, ATrashRunFreesNothingUntilTheTrashIsEmptied) {
  const QString a = tree.file("a.bin", 50'000, 'a');
  auto window = open({a});
  EXPECT_TRUE(window->lblFrees->text().endsWith("sent to the trash, nothing until the trash is emptied."));
  dialogs.answer(Answer::Yes);
  window->btRecycle->click();
  ASSERT_FALSE(QFileInfo::exists(a));
  EXPECT_EQ(readRemovalTotals().trashedBytes, 50'000);
  // Trashing counts bytes but frees none.
  EXPECT_EQ(readRemovalTotals().freedBytes, 0);
}

TEST_F(ReallyDeleteTest, AnArchiveRunFreesTheFilesBlocksLessWhatTheArchiveTakes) {
  QByteArray noise(100'000, Qt::Uninitialized);
  // A fixed seed gives the same bytes each run.
  QRandomGenerator generator(7);
  for (char& byte : noise) byte = char(generator.bounded(256));
  const QString random = tree.file("noise.bin", noise);  // stored nearly as it is
  // Zeros shrink in the archive, random bytes barely.
  const QString zeros = tree.file("zeros.bin", 300'000, '\0');
  const qint64 blocks = testkit::allocatedBytes(random) + testkit::allocatedBytes(zeros);
  auto window = open({random, zeros});
  chooseArchiveFolder(zipPath);
  window->btZip->click();
  ASSERT_FALSE(QFileInfo::exists(random));
  const QStringList archives = QDir(zipPath).entryList({"Drive-root-TempClean*.zip"}, QDir::Files);
  ASSERT_EQ(archives.size(), 1);
  const qint64 archiveBlocks = testkit::allocatedBytes(zipPath + u'/' + archives.first());
  // The random file alone keeps the archive above 100,000 bytes.
  EXPECT_GT(archiveBlocks, 100'000);
  EXPECT_EQ(readRemovalTotals().freedBytes, blocks - archiveBlocks);
}

TEST_F(ReallyDeleteTest, ANameThatIsNotUtf8IsShownEscapedAndOnlyItselfIsDeleted) {
  // A name that is not valid UTF-8, made from raw bytes by the platform's path decoder.
  const QString latin = tree.file(platform::decodePath(QByteArray("caf\xE9.txt")), "latin");
  // A valid UTF-8 name that differs from the first only at that byte; deleting one must leave the
  // other.
  const QString marked = tree.file(QString::fromUtf8("caf\xEF\xBF\xBD.txt"), "marked");
  auto window = open({latin, marked});
  QStringList shown;
  for (int i = 0; i < window->lb1->count(); ++i) shown.append(window->lb1->item(i)->text());
  shown.sort();
  // The raw byte is shown as an escape in the list, so the two entries differ on screen.
  EXPECT_EQ(shown, (QStringList{tree.root() + "/caf\\xE9.txt", marked}));
  select(window->lb1, {marked});
  window->btToAgainst->click();
  EXPECT_EQ(window->safeHarborPanel(), QStringList{marked});
  dialogs.answer(Answer::Yes);
  window->btDelete->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty()) << dialogs.texts().join(" | ").toStdString();
  platform::EntryStatus status;
  EXPECT_FALSE(platform::pathStatus(latin, &status));
  EXPECT_TRUE(platform::pathStatus(marked, &status));
}

// The duplicates window lists three copies and the user marks one of them; as the user
// confirms the deletion, another program edits a file: what changed stays, is named in the
// closing report, and is not counted.
TEST_F(ReallyDeleteTest, WhatWasEditedAfterItWasListedStaysAndTheClosingReportNamesIt) {
  struct Case {
    const char* name;
    std::function<void(const QString& kept, const QString& marked)> edit;
    QString heading;
  };
  const QString changedHeading = QStringLiteral("These files changed since they were listed and were left in place:");
  const QString noCopyHeading = QStringLiteral(
      "These files were left in place because no copy of them that stays holds their contents any more, as one did "
      "when they were listed:");
  // A grown marked file is reported as changed; when a file's contents differ at its old size and
  // time, or the kept copy changed, the marked one is kept because no remaining copy holds its
  // contents.
  const Case cases[] = {
      {"the marked copy grew",
       [](const QString&, const QString& marked) {
         QFile f(marked);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("more");
       },
       changedHeading},
      {"the marked copy holds other bytes of its size, its time put back",
       [](const QString&, const QString& marked) { rewriteKeepingItsTime(marked, 'z'); }, noCopyHeading},
      {"the kept copy grew",
       [](const QString& kept, const QString&) {
         QFile f(kept);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("more");
       },
       noCopyHeading},
      {"the kept copy holds other bytes of its size, its time put back",
       [](const QString& kept, const QString&) { rewriteKeepingItsTime(kept, 'z'); }, noCopyHeading},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    const QString folder = QStringLiteral("case%1/").arg(n++);
    const QString kept = tree.file(folder + "kept.jpg", 300, 'p');
    const QString marked = tree.file(folder + "marked.jpg", 300, 'p');
    const QString other = tree.file(folder + "other.jpg", 300, 'p');
    const QString plain = tree.file(folder + "plain.txt", 50, 't');
    const std::vector<CopyGroup> groups = {{listedFiles({kept, marked, other}), true}};
    // Only marked.jpg and plain.txt go to the window: 300 + 50 bytes.
    TfrmReallyDelete window(DeletionRequest{listedFiles({marked, plain}), 350, QStringLiteral("Duplicates"), groups},
                            services);
    window.show();
    // other.jpg, unmarked too, is not the one edited below: it alone would keep the copy alive.
    QFile::remove(other);
    const RemovalTotals before = readRemovalTotals();
    dialogs.answer(Answer::Yes);
    // The edit happens after the user confirms and before the run, like another program writing in
    // between.
    dialogs.afterMessage(QStringLiteral("Really delete?"), [&] { c.edit(kept, marked); });
    window.btDelete->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(marked));
    EXPECT_FALSE(QFileInfo::exists(plain));
    ASSERT_EQ(dialogs.texts(MessageStyle::Warning).size(), 1);
    EXPECT_EQ(dialogs.texts(MessageStyle::Warning).first(), c.heading + u'\n' + marked);
    EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty());
    // Only this run's change is compared: one file, plain.txt's 50 bytes.
    EXPECT_EQ(readRemovalTotals().deletedFiles - std::max<qint64>(0, before.deletedFiles), 1);
    EXPECT_EQ(readRemovalTotals().deletedBytes - std::max<qint64>(0, before.deletedBytes), 50);
  }
}

TEST_F(ReallyDeleteTest, EveryQuestionWhoseYesRemovesFilesDefaultsToNo) {
  const QString a = tree.file("a.txt", 3, 'a');
  const QString b = tree.file("b.txt", 3, 'a');
  TfrmReallyDelete window(
      DeletionRequest{listedFiles({a, b}), 6, QStringLiteral("Duplicates"), {{listedFiles({a, b}), true}}}, services);
  window.show();
  for (QPushButton* button : {window.btDelete, window.btRecycle}) {
    dialogs.clear();
    dialogs.answer(Answer::Yes);  // remove every copy: yes
    dialogs.answer(Answer::No);   // the action's own question: no
    button->click();
    // No to the action's question gives "Files not deleted" as the third message.
    ASSERT_EQ(dialogs.shown().size(), 3);  // the two questions and "Files not deleted"
    EXPECT_EQ(dialogs.shown()[0].defaultAnswer, Answer::No) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(dialogs.shown()[1].defaultAnswer, Answer::No) << dialogs.shown()[1].text.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b));
}

TEST_F(ReallyDeleteTest, LinkCopiesIsOfferedOnlyWhenEveryFileIsACopyOfASameContentsGroup) {
  const QString a = tree.file("a.txt", 3, 'a');
  const QString b = tree.file("b.txt", 3, 'a');
  const QString other = tree.file("other.txt", 3, 'o');
  struct Case {
    const char* name;
    QStringList files;
    std::vector<CopyGroup> groups;
    bool offered;
  };
  // Offered only when every listed file sits in a group proven by contents.
  const Case cases[] = {
      {"copies proven by their contents", {b}, {{listedFiles({a, b}), true}}, true},
      {"copies matched by name only", {b}, {{listedFiles({a, b}), false}}, false},
      {"a file of no group among them", {b, other}, {{listedFiles({a, b}), true}}, false},
      {"no groups", {b}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(openCopies(c.files, c.groups)->btLink->isVisible(), c.offered);
  }
}

// Linking frees what deleting the copies it replaces would; a group handed over whole keeps its
// first copy, whose blocks stay.
TEST_F(ReallyDeleteTest, WhileLinkingIsOfferedTheSpaceLineTellsWhatItFrees) {
  const QString a = tree.file("a.txt", 30'000, 'a');
  const QString b = tree.file("b.txt", 30'000, 'a');
  const QString c = tree.file("c.txt", 30'000, 'a');
  const qint64 blocks = testkit::allocatedBytes(a);
  const std::unique_ptr<TfrmReallyDelete> window = openCopies({a, b, c}, {{listedFiles({a, b, c}), true}});
  ASSERT_TRUE(window->btLink->isVisible());
  // Linking keeps the group's first copy, so it frees two of the three blocks; the archive surely
  // frees three blocks less 90,000 bytes of lengths, never below zero.
  EXPECT_EQ(window->lblFrees->text(),
            QStringLiteral("Will free %1 bytes on the disk when deleted, up to %2 bytes when the copies are linked "
                           "(blocks a copy already shares stay taken), at least %3 bytes when archived; sent to the "
                           "trash, nothing until the trash is emptied.")
                .arg(formatThousands(3 * blocks), formatThousands(2 * blocks),
                     formatThousands(qMax<qint64>(0, 3 * blocks - 90'000))));
}

TEST_F(ReallyDeleteTest, LinkingWithoutSharedBlocksWarnsThatCopiesBecomeOneFileAndDefaultsToNo) {
  // Where copies can share blocks, no warning is asked, so the test has nothing to check.
  if (platform::sharesBlocks(platform::OpenFolder::openReal(tree.root())))
    GTEST_SKIP() << "the temporary folder's file system shares blocks";
  const QString a = tree.file("a.txt", 3000, 'a');
  const QString b = tree.file("b.txt", 3000, 'a');
  const std::unique_ptr<TfrmReallyDelete> window = openCopies({b}, {{listedFiles({a, b}), true}});
  // No first, which leaves the copy; then Yes, which links it.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    dialogs.clear();
    dialogs.answer(answer);
    window->btLink->click();
    ASSERT_EQ(dialogs.texts(MessageStyle::Warning).size(), 1);
    EXPECT_TRUE(dialogs.texts(MessageStyle::Warning).first().contains("a change to one is a change to all"));
    EXPECT_EQ(dialogs.shown().first().defaultAnswer, Answer::No);
  }
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(window->lastRunReport().removedFiles, 1);
  platform::EntryStatus kept, copy;
  ASSERT_TRUE(platform::pathStatus(a, &kept) && platform::pathStatus(b, &copy));
  // One inode: b.txt is now a hard link to a.txt.
  EXPECT_EQ(copy.inode, kept.inode);
  EXPECT_EQ(readRemovalTotals().linkedFiles, 1);
}

TEST_F(ReallyDeleteTest, ALinkRunCanBeCancelledAndStopsBeforeTheNextCopy) {
  const QString a = tree.file("a.txt", 3000, 'a');
  const QString b = tree.file("b.txt", 3000, 'a');
  const QString c = tree.file("c.txt", 3000, 'a');
  const std::unique_ptr<TfrmReallyDelete> window = openCopies({b, c}, {{listedFiles({a, b, c}), true}});
  // Before b.txt is linked, Cancel is pressed; the button stays usable during the run.
  const testkit::OnceBeforeAct pressCancel(platform::Act::Link, "b.txt", [&] {
    EXPECT_TRUE(window->btClose->isEnabled());
    window->btClose->click();
  });
  dialogs.answer(Answer::Yes);  // hard links, where blocks cannot be shared
  dialogs.answer(Answer::Yes);  // "Really abort?"
  window->btLink->click();
  EXPECT_TRUE(dialogs.texts(MessageStyle::Question).contains("Really abort?  Folders may be partially deleted!"));
  // The copy under way is finished and the run stops before c.txt.
  EXPECT_EQ(window->lastRunReport().removedFiles, 1);
  platform::EntryStatus kept, untouched;
  ASSERT_TRUE(platform::pathStatus(a, &kept) && platform::pathStatus(c, &untouched));
  // c.txt is still a file of its own.
  EXPECT_NE(untouched.inode, kept.inode);
}

}  // namespace
}  // namespace tessaly
