// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/qt_desktop_services.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/safeharbor/safe_harbor.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/next_modal.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/zip_options_window.h"
#include "ui/browse/browse_window.h"
#include "ui/common/app_state.h"
#include "ui/deletion/del_directory_window.h"
#include "ui/deletion/really_delete_window.h"

namespace tessaly {
namespace {

// SetUp installs the fake protection check and TearDown removes it again, so no later test sees a
// pointer to this fixture's destroyed member.
class QtDesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { setProtectionCheck(&check); }
  void TearDown() override { setProtectionCheck(nullptr); }

  testkit::TempXdg xdg;
  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  testkit::FakeProtectionCheck check;
  QtDesktopServices desktop;
  // A parent for the windows the services open.
  QDialog owner;
};

// The modal window a request opens, as "class title", closed as soon as it is read.
QString windowOpenedBy(const std::function<void()>& request) {
  // The handler is registered before the request, because the request blocks inside the modal
  // window until it is closed. The handler reads the window and then closes it.
  QString seen;
  testkit::onNextModal<QWidget>([&seen](QWidget& modal) {
    // className() includes the namespace, so the result reads like "tessaly::TfrmView" followed by
    // the window title.
    seen = QString::fromLatin1(modal.metaObject()->className()) + u' ' + modal.windowTitle();
    modal.close();
  });
  request();
  return seen;
}

TEST_F(QtDesktopServicesTest, ViewAndDetailsShowTheFileInTheViewerAndTheDetailsWindow) {
  const QString file = tree.file("notes.txt", "one\ntwo\n");
  const QString viewer = windowOpenedBy([&] { desktop.viewFile(file, &owner); });
  const QString details = windowOpenedBy([&] { desktop.showFileDetails(file, &owner); });
  EXPECT_TRUE(viewer.startsWith(QStringLiteral("tessaly::TfrmView"))) << viewer.toStdString();
  EXPECT_TRUE(viewer.contains(QStringLiteral("notes.txt"))) << viewer.toStdString();
  EXPECT_TRUE(details.startsWith(QStringLiteral("tessaly::TfrmDetails"))) << details.toStdString();
}

// The browse window opens on the requested folder; an empty pattern is shown as "*.*".
TEST_F(QtDesktopServicesTest, BrowseOpensTheBrowseWindowOnTheFolderWithThePattern) {
  tree.file("d/a.txt", "a");
  const struct {
    QString pattern;
    QString shown;
  } cases[] = {{QStringLiteral("*.doc"), QStringLiteral("*.doc")}, {QString(), QStringLiteral("*.*")}};
  for (const auto& c : cases) {
    QString folder, pattern;
    testkit::onNextModal<TfrmBrowse>([&](TfrmBrowse& browse) {
      folder = browse.currentFolder();
      pattern = browse.pattern();
      browse.btClose->click();
    });
    desktop.browseFolder({tree.path("d"), c.pattern, QStringLiteral("a.txt")}, &owner);
    EXPECT_EQ(folder, tree.path("d"));
    EXPECT_EQ(pattern, c.shown);
  }
}

TEST_F(QtDesktopServicesTest, TheDeletionWindowOffersTheRequestsFilesAndClosedWithoutAnActionAnswersFalse) {
  const QString a = tree.file("a.tmp", "a");
  const QString kept = tree.file("kept.tmp", "k");
  // The protected file goes to the safe-harbor panel and only the other file is offered for
  // deletion. Rejecting the window makes runDeletion answer false, and the file is still there.
  check.protect(kept, SystemFolderReason);
  QStringList offered, heldBack;
  testkit::onNextModal<TfrmReallyDelete>([&](TfrmReallyDelete& deletion) {
    offered = deletion.deletionPanel();
    heldBack = deletion.safeHarborPanel();
    deletion.reject();
  });
  EXPECT_FALSE(desktop.runDeletion({testkit::listedFiles({a, kept}), 2, QStringLiteral("TempClean")}, &owner));
  EXPECT_EQ(offered, QStringList{a});
  EXPECT_EQ(heldBack, QStringList{kept});
  EXPECT_TRUE(QFile::exists(a));
}

TEST_F(QtDesktopServicesTest, TheFolderDeletionWindowReportsWhetherItsRunFinished) {
  tree.file("doomed/f.txt", "x");
  // Clicking BitBtn3 ends the run without starting it, so the folder stays; btDelete runs it to
  // the end and removes the folder.
  testkit::onNextModal<TfrmDelDirectory>([](TfrmDelDirectory& deletion) { deletion.BitBtn3->click(); });
  const FolderDeletionOutcome cancelled = desktop.runFolderDeletion(tree.path("doomed"), &owner);
  EXPECT_FALSE(cancelled.finished);
  EXPECT_FALSE(cancelled.report.started);
  EXPECT_TRUE(QDir(tree.path("doomed")).exists());

  testkit::onNextModal<TfrmDelDirectory>([](TfrmDelDirectory& deletion) { deletion.btDelete->click(); });
  const FolderDeletionOutcome deleted = desktop.runFolderDeletion(tree.path("doomed"), &owner);
  EXPECT_TRUE(deleted.finished);
  EXPECT_TRUE(deleted.report.folderRemoved);
  EXPECT_FALSE(QDir(tree.path("doomed")).exists());
}

// runZipOptions answers true when the options window is accepted and false when it is rejected.
TEST_F(QtDesktopServicesTest, TheZipOptionsAnswerWhetherTheUserPressedOk) {
  for (const bool ok : {true, false}) {
    QString zipPath;
    TfrmZipOptions options(zipPath, &owner);
    testkit::onNextModal<TfrmZipOptions>([ok](TfrmZipOptions& shown) { ok ? shown.accept() : shown.reject(); });
    EXPECT_EQ(desktop.runZipOptions(options), ok);
  }
}

}  // namespace
}  // namespace tessaly
