// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/stat_list_window.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/common/settings_store.h"
#include "core/safeharbor/pattern_lines.h"
#include "scripted_picker.h"
#include "support/fake_host.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/lists/pattern_list_view.h"

namespace tessaly {
namespace {

// Tests TfrmStatList, the file-type list editor opened on a named settings section such as
// "Exclude" or "Include". The fixture registers .doc as a known type through FakeFileTypes and
// keeps settings inside a temporary XDG tree. ScriptedDialogs answers the clear and delete
// confirmations and ScriptedPicker answers the Add picker. lblCount reports how many entries the
// list holds.
class StatListEditor : public ::testing::Test {
 protected:
  StatListEditor() { types.add(".doc", "application/msword", "Word document"); }
  testkit::TempXdg xdg;
  testkit::FakeFileTypes types;
  testkit::ScriptedDialogs dialogs;
  testkit::ScriptedPicker picker;
};

TEST_F(StatListEditor, ShowsTheDefaultsAndAfterClearAllAndCloseTheListReadsEmpty) {
  TfrmStatList editor(nullptr, "Exclude");
  EXPECT_EQ(editor.windowTitle(), "File types");
  // The defaults are three entries: "*.dll", "*.doc" and "*.exe".
  EXPECT_EQ(editor.lblCount->text(), "3 available");
  dialogs.answer(Answer::Yes);
  editor.btClear->click();
  EXPECT_EQ(editor.lblCount->text(), "0 available");
  editor.btClose->click();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  // Close accepts the dialog and stores the empty list with a Number of 0.
  EXPECT_EQ(programSettings().readInteger("Exclude", "Number", -1), 0);
  QStringList lines{"x"};
  // The read replaces the list's contents, so the "x" placed there beforehand must disappear.
  ReadStatFilesFromDisk(lines, "Exclude");
  EXPECT_TRUE(lines.isEmpty());
}

TEST_F(StatListEditor, EscapeStoresAndTheCloseBoxStoresNothing) {
  {
    TfrmStatList editor(nullptr, "Include");
    dialogs.answer(Answer::Yes);
    editor.btClear->click();
    editor.show();
    editor.close();
    // The window's close box rejects the dialog, so the cleared list is never stored and Number
    // keeps the -1 fallback.
    EXPECT_EQ(editor.result(), QDialog::Rejected);
  }
  EXPECT_EQ(programSettings().readInteger("Include", "Number", -1), -1);
  {
    TfrmStatList editor(nullptr, "Include");
    picker.single("*.zz", "ZZ File");
    editor.btAdd->click();
    editor.show();
    // Escape accepts the dialog here, so the three defaults plus "*.zz" are stored.
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
  }
  EXPECT_EQ(programSettings().readList("Include", {}), (QStringList{"*.dll", "*.doc", "*.exe", "*.zz"}));
}

TEST_F(StatListEditor, AddingAnEntryAlreadyListedAddsNothingAndDeletingThreeAsksWithTheCount) {
  TfrmStatList editor(nullptr, "Include");
  picker.single("*.doc", "Word document");
  // "*.doc" is already listed, so adding it leaves the count at 3.
  editor.btAdd->click();
  EXPECT_EQ(editor.lblCount->text(), "3 available");
  for (int row = 0; row < 3; ++row)
    editor.PickList1->selectionModel()->select(editor.PickList1->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Cancel leaves all three selected entries in place, while Yes then deletes them.
  dialogs.answer(Answer::Cancel);
  editor.btDelete->click();
  EXPECT_EQ(dialogs.texts(), QStringList{"Really delete 3 extensions?"});
  EXPECT_EQ(editor.lblCount->text(), "3 available");
  dialogs.answer(Answer::Yes);
  editor.btDelete->click();
  EXPECT_EQ(editor.lblCount->text(), "0 available");
}

}  // namespace
}  // namespace tessaly
