// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/common/settings_store.h"
#include "core/walk/drive_list.h"
#include "support/fake_host.h"
#include "support/next_modal.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/lists/stat_list_window.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/select_extension_window.h"
#include "ui/scan/which_drive_window.h"
#include "ui/scan/wild_card_window.h"

namespace tessaly {
namespace {

using platform::DriveKind;

// With tickedOnly set, only the ticked entries' texts are kept, so the same helper checks both the
// whole list and its ticked part.
QStringList textsOf(const QList<DriveListItem>& items, bool tickedOnly = false) {
  QStringList texts;
  for (const DriveListItem& item : items)
    if (!tickedOnly || item.ticked) texts << item.text;
  return texts;
}

// Five drives of different kinds, plus one added folder stored through the settings, feed three
// list uses that each keep their own kinds.
TEST(DriveList, ListsTheKindsOfEachWindowThenTheAddedFoldersWithTheCurrentDriveTicked) {
  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), DriveKind::Fixed, QStringLiteral("system"));
  drives.add(QDir::homePath(), DriveKind::Fixed, QStringLiteral("home"));
  drives.add(QStringLiteral("/media/stick"), DriveKind::Removable);
  drives.add(QStringLiteral("/mnt/share"), DriveKind::Network, QStringLiteral("//server/share"));
  drives.add(QStringLiteral("/run/ram"), DriveKind::RamDisk);
  writeAddedFolders({QStringLiteral("/data/Projects")});

  const QList<DriveListItem> tools = driveListItems(DriveListUse::ScanningTools, true);
  // Each text is the path, a space and the label, so an unlabelled drive ends in a space, as
  // "/media/stick " does. The RAM disk is left out of the scanning-tools list, and added folders
  // come after the drives.
  EXPECT_EQ(textsOf(tools), (QStringList{QStringLiteral("/ system"), QDir::homePath() + QStringLiteral(" home"),
                                         QStringLiteral("/media/stick "), QStringLiteral("/mnt/share //server/share"),
                                         QStringLiteral("/data/Projects")}));
  // In this setup the home entry is the only ticked one.
  EXPECT_EQ(textsOf(tools, true), QStringList{QDir::homePath() + QStringLiteral(" home")});
  // The last entry is the added folder, and its root carries the folder's path.
  EXPECT_TRUE(tools.last().addedFolder);
  EXPECT_EQ(tools.last().root().path, QStringLiteral("/data/Projects"));

  // Only the number of entries is checked for this use: four out of the same five drives and one
  // added folder.
  EXPECT_EQ(textsOf(driveListItems(DriveListUse::FilesAccessed, false)).size(), 4);
  const QStringList statistics = textsOf(driveListItems(DriveListUse::Statistics, false));
  // The statistics list takes in the RAM disk but leaves out the removable stick, the reverse of
  // the scanning-tools list for those two kinds.
  EXPECT_TRUE(statistics.contains(QStringLiteral("/run/ram ")));
  EXPECT_FALSE(statistics.contains(QStringLiteral("/media/stick ")));
}

// Here the home drive is removable, so the statistics list leaves it out; with nothing else
// marked, the root file system "/ " becomes the only ticked entry.
TEST(DriveList, TicksTheRootFileSystemWhenTheCurrentDriveIsNotListed) {
  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), DriveKind::Fixed);
  drives.add(QDir::homePath(), DriveKind::Removable);  // not a kind the statistics wizard lists
  drives.add(QStringLiteral("/srv"), DriveKind::Fixed);
  EXPECT_EQ(textsOf(driveListItems(DriveListUse::Statistics, false), true), QStringList{QStringLiteral("/ ")});
}

// Every wizard test starts from the same two fixed drives, "/" and "/srv", and its own scripted
// dialogs.
class WizardFixture : public ::testing::Test {
 protected:
  WizardFixture() {
    drives.add(QStringLiteral("/"), DriveKind::Fixed);
    drives.add(QStringLiteral("/srv"), DriveKind::Fixed);
  }
  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  testkit::ScriptedDialogs dialogs;
};

// Next on the first page needs a ticked drive: unticking all turns it off, and ticking the second
// entry, "/srv", turns it on again. With the default "all files" choice, Next on the second page
// accepts the wizard at once, and only "/srv" is returned as a root.
TEST_F(WizardFixture, NextNeedsATickedDriveAndAllFilesEndsOnTheSecondPage) {
  TfrmWhichDrive wizard;
  EXPECT_EQ(wizard.currentPage(), 1);
  EXPECT_TRUE(wizard.btNext1->isEnabled());
  wizard.pckDrive->setAllTicked(false);
  EXPECT_FALSE(wizard.btNext1->isEnabled());
  wizard.pckDrive->item(1)->setCheckState(Qt::Checked);  // a click in the list
  EXPECT_TRUE(wizard.btNext1->isEnabled());
  wizard.btNext1->click();
  EXPECT_EQ(wizard.currentPage(), 2);
  EXPECT_TRUE(wizard.rbAll->isChecked());
  wizard.btNext2->click();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_TRUE(wizard.allFiles());
  EXPECT_FALSE(wizard.selectedTypesOnly());
  ASSERT_EQ(wizard.tickedRoots().size(), 1);
  EXPECT_EQ(wizard.tickedRoots().first().path, QStringLiteral("/srv"));
}

TEST_F(WizardFixture, SelectedTypesNeedOneTypeAndOneDriveBeforeOk) {
  QStringList editedSections;
  // The editor hook is given the section name of the list being edited, and the test records it
  // instead of opening a real editor.
  TfrmWhichDrive wizard(nullptr, [&](QWidget*, const QString& section) { editedSections << section; });
  wizard.btNext1->click();
  wizard.rbSelected->setChecked(true);
  wizard.btNext2->click();
  EXPECT_EQ(wizard.currentPage(), 3);
  EXPECT_EQ(wizard.lblHeading->text(), QStringLiteral("Selected file types only"));
  // The label reads selected/total over the type list; the built-in Include list holds three
  // entries and none are selected yet.
  EXPECT_EQ(wizard.lblCount->text(), QStringLiteral("0/3"));  // the built-in Include list
  EXPECT_FALSE(wizard.btOK->isEnabled());

  wizard.PickList1->item(0)->setSelected(true);
  EXPECT_EQ(wizard.lblCount->text(), QStringLiteral("1/3"));
  EXPECT_TRUE(wizard.btOK->isEnabled());
  // OK needs at least one selected type and at least one ticked drive. Each change below re-checks
  // it: unticking all drives turns it off even after a second type is selected, and ticking again
  // with one type left turns it back on.
  wizard.pckDrive->setAllTicked(false);
  wizard.PickList1->item(1)->setSelected(true);
  EXPECT_FALSE(wizard.btOK->isEnabled());
  wizard.pckDrive->setAllTicked(true);
  wizard.PickList1->item(1)->setSelected(false);
  EXPECT_TRUE(wizard.btOK->isEnabled());

  // The editor hook gets the mode's list; afterwards the list is read again and nothing is selected.
  wizard.btAddDelete->click();
  // The Include section is edited in selected-types mode. After the hook returns, the list is read
  // again and its selection is cleared, so the count falls to 0/3 and OK goes off.
  EXPECT_EQ(editedSections, QStringList{QStringLiteral("Include")});
  EXPECT_EQ(wizard.lblCount->text(), QStringLiteral("0/3"));
  EXPECT_FALSE(wizard.btOK->isEnabled());

  wizard.PickList1->item(2)->setSelected(true);
  wizard.btOK->click();
  EXPECT_EQ(wizard.result(), QDialog::Accepted);
  EXPECT_TRUE(wizard.selectedTypesOnly());
  EXPECT_EQ(wizard.selectedTypeLines().size(), 1);
  // The one chosen type comes back as a pattern line starting with "*.".
  EXPECT_TRUE(wizard.selectedTypeLines().first().startsWith(QStringLiteral("*.")));
}

// Without a hook, Add/Delete opens the real list editor modally. onNextModal is set up before the
// click because the click blocks until the editor closes.
TEST_F(WizardFixture, AddDeleteOpensTheTypeListEditorAndTheWizardReadsWhatItStored) {
  TfrmWhichDrive wizard;
  wizard.btNext1->click();
  wizard.rbExcept->setChecked(true);
  wizard.btNext2->click();
  ASSERT_EQ(wizard.lblCount->text(), QStringLiteral("0/3"));
  bool sawEditor = false;
  testkit::onNextModal<TfrmStatList>([&](TfrmStatList& editor) {
    sawEditor = true;
    // The Yes answer is queued before Clear is clicked, because clearing the whole list asks for
    // confirmation.
    dialogs.answer(Answer::Yes);  // clearing the whole list asks first
    editor.btClear->click();
    editor.btClose->click();
  });
  wizard.btAddDelete->click();
  EXPECT_TRUE(sawEditor);
  // The "unused" default would come back only if the Exclude key were missing; an empty list
  // proves the editor stored the cleared list.
  EXPECT_EQ(programSettings().readList(QStringLiteral("Exclude"), {QStringLiteral("unused")}), QStringList());
  // After the editor closes, the wizard reads the Exclude list again and finds it empty, so the
  // count becomes 0/0.
  EXPECT_EQ(wizard.lblCount->text(), QStringLiteral("0/0"));
}

TEST_F(WizardFixture, AllButSelectedTypesShowsTheExcludeListAndPreviousGoesBack) {
  TfrmWhichDrive wizard;
  wizard.btNext1->click();
  wizard.rbExcept->setChecked(true);
  wizard.btNext2->click();
  EXPECT_EQ(wizard.lblHeading->text(), QStringLiteral("All file types except ..."));
  // Previous goes back one page at a time, from the types page to the second page and then to the
  // first.
  wizard.btPreviousClick();
  EXPECT_EQ(wizard.currentPage(), 2);
  wizard.btPreviousClick();
  EXPECT_EQ(wizard.currentPage(), 1);
}

TEST(ExtensionPicker, TurnsWhatWasTypedIntoAPattern) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".doc"), QStringLiteral("Word.Document"), QStringLiteral("Word document"));
  struct Case {
    const char* typed;
    const char* pattern;
  };
  // A bare extension such as "doc" or ".doc" becomes "*.doc"; text that already has a star or a
  // dot in the name, like "readme.*" or "a.b", is kept as typed. Every form that means all files
  // ("*.*", ".*", "*") gives an empty pattern.
  const Case cases[] = {{"doc", "*.doc"}, {".doc", "*.doc"}, {"*.doc", "*.doc"}, {"readme.*", "readme.*"},
                        {"*.*", ""},      {".*", ""},        {"*", ""},          {"~*.tmp", "~*.tmp"},
                        {"a.b", "a.b"}};
  for (const Case& c : cases) {
    const ExtensionChoice choice = choiceFromTypedText(QString::fromUtf8(c.typed));
    EXPECT_TRUE(choice.accepted);
    EXPECT_FALSE(choice.several);
    EXPECT_EQ(choice.pattern, QString::fromUtf8(c.pattern)) << c.typed;
  }
  // The description comes from the registered file type for .doc; an all-files choice, with its
  // empty pattern, has no description.
  EXPECT_EQ(choiceFromTypedText(QStringLiteral("doc")).description, QStringLiteral("Word document"));
  EXPECT_EQ(choiceFromTypedText(QStringLiteral("*.*")).description, QString());
}

// Each list line is a pattern, a tab and the type's description, and the edit field starts from
// the first combo entry.
TEST(ExtensionPicker, CopiesAClickedLineAndReturnsSeveralSelectedLines) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".doc"), QStringLiteral("Word.Document"), QStringLiteral("Word document"));
  types.add(QStringLiteral(".txt"), QStringLiteral("txtfile"), QStringLiteral("Text Document"));
  TfrmSelectExtension picker;
  ASSERT_EQ(picker.lBox->count(), 2);
  EXPECT_EQ(picker.lBox->item(1)->text(), QStringLiteral("*.txt\tText Document"));
  EXPECT_EQ(picker.Edit1->text(), QStringLiteral("*.doc"));  // the first combo entry

  picker.lBox->setCurrentRow(1);
  // Clicking a line copies only its pattern into the edit field, and OK then returns that pattern
  // with its description.
  picker.lBoxClick();
  EXPECT_EQ(picker.Edit1->text(), QStringLiteral("*.txt"));
  picker.btOKClick();
  EXPECT_EQ(picker.choice().pattern, QStringLiteral("*.txt"));
  EXPECT_EQ(picker.choice().description, QStringLiteral("Text Document"));

  picker.lBox->item(0)->setSelected(true);
  picker.lBox->item(1)->setSelected(true);
  // With two lines selected, OK returns several set and both whole lines, each with its tab and
  // description.
  picker.btOKClick();
  EXPECT_TRUE(picker.choice().several);
  EXPECT_EQ(picker.choice().lines,
            (QStringList{QStringLiteral("*.doc\tWord document"), QStringLiteral("*.txt\tText Document")}));
}

TEST(WildCardWindow, OffersAllFilesFirstAndDescribesThePattern) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".txt"), QStringLiteral("txtfile"), QStringLiteral("Text Document"));
  TfrmWildCard window;
  window.cbWildCard->setEditText(QStringLiteral("*.*"));
  // FormShow puts "*.*" first in the combo and describes it as all files in lblWild.
  window.FormShow();
  EXPECT_EQ(window.cbWildCard->itemText(0), QStringLiteral("*.*"));
  EXPECT_EQ(window.cbWildCard->currentText(), QStringLiteral("*.*"));
  EXPECT_EQ(window.lblWild->text(), QStringLiteral("All files"));
  // A specific pattern clears the all-files label and shows the file type's description in lblType
  // instead.
  window.cbWildCard->setEditText(QStringLiteral("*.txt"));
  EXPECT_EQ(window.lblWild->text(), QString());
  EXPECT_EQ(window.lblType->text(), QStringLiteral("Text Document"));
}

// Folder names are compared with case, so two folders that differ only in case are both kept.
TEST(AddFolderWindow, FoldersThatDifferOnlyInCaseAreTwoFolders) {
  testkit::TempXdg xdg;
  testkit::ScriptedDialogs dialogs;
  TfrmAddNewFolder window;
  dialogs.chooseText(QStringLiteral("/data/Music"));
  dialogs.chooseText(QStringLiteral("/data/music"));
  window.btAddClick();
  window.btAddClick();
  EXPECT_EQ(window.folders().size(), 2);
}

TEST(AddFolderWindow, KeepsOneEntryPerFolderAndAsksBeforeDeletingSeveral) {
  testkit::TempXdg xdg;
  testkit::ScriptedDialogs dialogs;
  TfrmAddNewFolder window;
  dialogs.chooseText(QStringLiteral("/data/Photos"));
  dialogs.chooseText(QStringLiteral("/data/Photos"));
  dialogs.chooseText(QStringLiteral("/data/Music"));
  window.btAddClick();
  window.btAddClick();
  window.btAddClick();
  // Adding the same folder twice keeps one entry, and the list is sorted: Music comes before
  // Photos although it was added last.
  EXPECT_EQ(window.folders(), (QStringList{QStringLiteral("/data/Music"), QStringLiteral("/data/Photos")}));

  // Delete with nothing selected shows only an Error box and deletes nothing.
  window.btDelClick();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error),
            QStringList{QStringLiteral(
                "To delete one or more folder(s), first highlight the selected folders then click delete.")});

  window.ListBox1->selectAll();
  // With two entries selected, Delete asks first, naming the count; answering No keeps both.
  dialogs.answer(Answer::No);
  window.btDelClick();
  EXPECT_EQ(window.folders().size(), 2);
  EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Really delete 2 folders?"));

  window.ListBox1->clearSelection();
  window.ListBox1->item(0)->setSelected(true);
  dialogs.clear();
  window.btDelClick();  // one entry goes without a question
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_EQ(window.folders(), QStringList{QStringLiteral("/data/Photos")});

  // Adding and deleting touch only the window's list; the stored folders change only when the
  // window closes.
  EXPECT_TRUE(readAddedFolders().isEmpty());  // nothing stored before Close
  window.btCloseClick();
  EXPECT_EQ(readAddedFolders(), QStringList{QStringLiteral("/data/Photos")});
}

TEST(AddFolderWindow, EscapeAndTheTitleBarKeepWhatWasAdded) {
  testkit::TempXdg xdg;
  testkit::ScriptedDialogs dialogs;
  // Both Escape and closing from the title bar store the list, merged with what was stored before
  // and sorted.
  for (const bool byEscape : {true, false}) {
    writeAddedFolders({QStringLiteral("/data/old")});
    TfrmAddNewFolder window;
    window.show();
    dialogs.chooseText(QStringLiteral("/data/new"));
    window.btAddClick();
    if (byEscape) {
      QTest::keyClick(&window, Qt::Key_Escape);
    } else {
      window.close();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(readAddedFolders(), (QStringList{QStringLiteral("/data/new"), QStringLiteral("/data/old")})) << byEscape;
  }
}

}  // namespace
}  // namespace tessaly
