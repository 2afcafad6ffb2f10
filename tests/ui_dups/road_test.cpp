// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "core/common/removal_totals.h"
#include "core/safeharbor/safe_harbor.h"
#include "core/walk/drive_list.h"
#include "dup_window_fixture.h"
#include "support/fake_host.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/deletion/really_delete_window.h"
#include "ui/dups/dup_window.h"
#include "ui/grid/marked_grid.h"
#include "ui/main/main_window.h"
#include "ui/safeharbor/no_delete_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/services/qt_desktop_services.h"

namespace tessaly {
namespace {

// The button is found by object name; the ASSERT returns from this helper only, so callers go on
// after a miss.
void click(TfrmMain& main, const char* buttonName) {
  auto* button = main.findChild<QPushButton*>(QString::fromUtf8(buttonName));
  ASSERT_NE(button, nullptr) << buttonName;
  QTest::mouseClick(button, Qt::LeftButton);
}

// From the main window to freed space: the safe harbor is built, "&Duplicate files" searches a
// folder, three files are marked, the protected one is held back and the others go to the trash.
TEST(RoadOfOneRequest, MarkedDuplicatesGoToTheTrashExceptTheProtectedCopy) {
  testkit::TempXdg xdg;
  testkit::ScriptedDialogs dialogs;
  // The program's own windows, as the program installs them.
  QtDesktopServices desktop;
  const testkit::InstalledDesktop installed(desktop);
  testkit::TempTree tree;
  testkit::FakeInstalledSoftware software;
  // The fake installed program lives in opt/acme/bin, and that is what puts protectedBeta in the
  // exception list once the harbor is built.
  software.values = {tree.folder("opt/acme/bin") + "/acme"};
  const QString alpha = tree.file("docs/alpha.dat", 1000, 'a');
  // The backup copy gives alpha a duplicate that stays unmarked, so one copy of alpha remains on
  // disk.
  tree.file("backup/alpha.dat", 1000, 'a');
  const QString beta = tree.file("docs/beta.dat", 3000, 'b');
  const QString protectedBeta = tree.file("opt/acme/bin/beta.dat", 3000, 'b');
  writeAddedFolders({tree.root()});
  // Earlier trash totals are seeded, so the checks at the end compare differences rather than
  // absolute counts.
  recordDeletions(RemovalKind::Trashed, 4, 500);
  const RemovalTotals before = readRemovalTotals();

  TfrmMain main;
  main.show();
  bool sawHarbor = false;
  dialogs.answer(Answer::Yes);  // "Tessaly will now scan ..."
  // The handler is registered before the click, because the modal window blocks inside click()
  // until the handler closes it.
  testkit::onNextModal<TfrmNoDelete>([&sawHarbor](TfrmNoDelete& harbor) {
    sawHarbor = true;
    harbor.btBuild->click();
    harbor.btClose->click();
  });
  click(main, "btBuild");
  ASSERT_TRUE(sawHarbor);
  int reason = 0;
  // The second call checks that the build really protected the file before the search relies on
  // it.
  ASSERT_TRUE(safeHarbor().isInExceptionList(protectedBeta, true, &reason));

  bool sawDups = false;
  bool sawDeletion = false;
  QStringList heldBack;
  QStringList toGo;
  // Runs while the duplicates window is modal; the deletion handler is nested inside it for the
  // same reason.
  testkit::onNextModal<TfrmDup>([&](TfrmDup& dups) {
    sawDups = true;
    EXPECT_TRUE(dups.findDups());
    dups.pckDrive->setAllTicked(false);
    const QList<DriveListItem> items = dups.pckDrive->items();
    for (int i = 0; i < items.size(); ++i)
      if (items[i].path == tree.root()) dups.pckDrive->item(i)->setCheckState(Qt::Checked);
    dups.num1->setValue(0);
    dups.btScan->click();
    const FileTable& table = dups.grid->table();
    // Four rows: the two alpha files and the two beta files.
    ASSERT_EQ(table.rowCount(), 4);
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
      if (QStringList{alpha, beta, protectedBeta}.contains(table.filePath(row))) dups.MarkThisFile(int(row));
    }
    // 1000 + 3000 + 3000 = 7,000 bytes across the three marked files.
    EXPECT_EQ(dups.pnlSel->text(), "3 files 7,000 bytes");
    dialogs.answer(Answer::Yes);  // a question before the files go, should one be asked
    testkit::onNextModal<TfrmReallyDelete>([&](TfrmReallyDelete& deletion) {
      sawDeletion = true;
      heldBack = deletion.safeHarborPanel();
      toGo = deletion.deletionPanel();
      deletion.btRecycle->click();
    });
    dups.btDelete->click();
  });
  click(main, "btDuplicate");
  ASSERT_TRUE(sawDups);
  ASSERT_TRUE(sawDeletion);
  // Only the copy in the protected folder is held back; the other two are listed to go.
  EXPECT_EQ(heldBack, QStringList{protectedBeta});
  toGo.sort();
  EXPECT_EQ(toGo, QStringList({alpha, beta}));
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty()) << dialogs.texts().join('\n').toStdString();

  // The trash layout is files/ for contents and info/<name>.trashinfo holding the original path,
  // percent-encoded with '/' kept.
  const QString trash = xdg.dataHome() + QStringLiteral("/Trash");
  for (const QString& gone : {alpha, beta}) {
    const QString name = QFileInfo(gone).fileName();
    EXPECT_FALSE(QFileInfo::exists(gone)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(trash + "/files/" + name).isFile()) << name.toStdString();
    QFile info(trash + "/info/" + name + ".trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(info.readAll().contains("Path=" + QUrl::toPercentEncoding(gone, "/")));
  }
  EXPECT_TRUE(QFileInfo::exists(protectedBeta));
  // The unmarked backup copy is untouched.
  EXPECT_TRUE(QFileInfo::exists(tree.path("backup/alpha.dat")));
  const RemovalTotals after = readRemovalTotals();
  EXPECT_EQ(after.trashedFiles, before.trashedFiles + 2);
  // Two files totalling 1000 + 3000 = 4,000 bytes are added to the trashed totals, and the
  // permanent-deletion count stays as it was.
  EXPECT_EQ(after.trashedBytes, before.trashedBytes + 4000);
  EXPECT_EQ(after.deletedFiles, before.deletedFiles);
}

}  // namespace
}  // namespace tessaly
