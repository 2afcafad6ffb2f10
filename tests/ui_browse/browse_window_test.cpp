// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/browse/browse_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/browse/browse_sorts.h"
#include "core/common/text_routines.h"
#include "core/deletion/folder_harbor.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/trash.h"
#include "support/fake_host.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/browse/folder_list_box.h"
#include "ui/deletion/del_directory_window.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/sort_menu.h"
#include "ui/scan/wild_card_window.h"

namespace tessaly {
namespace {

using testkit::ScriptedDialogs;
using testkit::TempTree;
using testkit::TempXdg;

class BrowseTest : public ::testing::Test {
 protected:
  // Every test starts with "/" as a fixed drive and the fake protection check installed.
  void SetUp() override {
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
    setProtectionCheck(&check);
  }
  // The check is a fixture member that is destroyed after TearDown, so it is uninstalled here.
  void TearDown() override { setProtectionCheck(nullptr); }

  std::unique_ptr<TfrmBrowse> open(const QString& folder) {
    auto window = std::make_unique<TfrmBrowse>(folder);
    window->show();
    return window;
  }
  // A row with no file, which is how an empty folder shows, comes out as an empty string.
  static QStringList listedNames(const TfrmBrowse& window) {
    QStringList names;
    const FileTable& table = window.grid->table();
    for (qsizetype row = 0; row < table.rowCount(); ++row)
      names.append(table.fileOf(row) ? table.fileOf(row)->name().toString() : QString());
    return names;
  }
  static QStringList folderEntries(const TfrmBrowse& window) {
    QStringList folders;
    for (int i = 0; i < window.DirectoryListBox1->count(); ++i)
      folders.append(FolderListBox::folderOf(window.DirectoryListBox1->item(i)));
    return folders;
  }
  // Goes through platform::pathStatus rather than QFileInfo, the same call the code under test
  // uses.
  static bool exists(const QString& path) {
    platform::EntryStatus status;
    return platform::pathStatus(path, &status);
  }

  TempXdg xdg;
  TempTree tree;
  ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  testkit::FakeDriveTable drives;
  testkit::FakeProtectionCheck check;
  // Members are built in the order they are declared, so tree exists before zipPath calls
  // tree.folder.
  QString zipPath = tree.folder("archives");
};

// ".profile" is hidden, so it is left out. The sizes 1000 + 234 give "1,234" with a thousands
// separator, and "On disk" adds the blocks allocated to both files.
TEST_F(BrowseTest, TheListingLeavesOutHiddenFilesAndAnEmptyFolderShowsOneEmptyRow) {
  tree.file("d/b.txt", 1000, 'b');
  tree.file("d/a.txt", 234, 'a');
  tree.file("d/.profile", 50, 'p');
  tree.folder("empty");
  auto window = open(tree.path("d"));
  QStringList names = listedNames(*window);
  names.sort();
  EXPECT_EQ(names, (QStringList{"a.txt", "b.txt"}));
  EXPECT_EQ(window->pnlScan->text(), "Number of files : 2");
  const qint64 onDisk = testkit::allocatedBytes(tree.path("d/a.txt")) + testkit::allocatedBytes(tree.path("d/b.txt"));
  EXPECT_EQ(window->pnlSize->text(), "Total size : 1,234   On disk : " + formatThousands(onDisk));
  EXPECT_EQ(window->pnlWild->text(), "&Wildcard : *.*");

  window->setFolder(tree.path("empty"));
  EXPECT_EQ(listedNames(*window), QStringList{QString()});
  EXPECT_EQ(window->pnlScan->text(), "Number of files : 0");
  EXPECT_EQ(window->pnlSize->text(), "Total size : 0   On disk : 0");
}

TEST_F(BrowseTest, TheFolderListShowsTheWayDownAndTheSubFoldersAndADoubleClickEntersOne) {
  tree.file("d/x/inner.txt", "i");
  tree.folder("d/.hidden");
  tree.folder("d/y");
  auto window = open(tree.path("d"));
  const QStringList entries = folderEntries(*window);
  EXPECT_EQ(entries.first(), "/");
  // The way down from "/" comes first, then d itself, then its visible sub-folders; ".hidden" is
  // left out.
  EXPECT_EQ(entries.mid(entries.size() - 3), (QStringList{tree.path("d"), tree.path("d/x"), tree.path("d/y")}));
  EXPECT_EQ(FolderListBox::folderOf(window->DirectoryListBox1->currentItem()), tree.path("d"));
  EXPECT_EQ(window->DriveCombobox1->currentData().toString(), "/");

  // With d, d/x and d/y last, the second-to-last entry is d/x.
  Q_EMIT window->DirectoryListBox1->itemActivated(window->DirectoryListBox1->item(int(entries.size()) - 2));
  EXPECT_EQ(window->currentFolder(), tree.path("d/x"));
  EXPECT_EQ(listedNames(*window), QStringList{"inner.txt"});

  // A folder removed since another window listed it: the nearest folder above it.
  window->setFolder(tree.path("d/y/removed"));
  // d/y/removed does not exist, so the window falls back to d/y, its nearest existing parent.
  EXPECT_EQ(window->currentFolder(), tree.path("d/y"));
  EXPECT_EQ(FolderListBox::folderOf(window->DirectoryListBox1->currentItem()), tree.path("d/y"));
}

TEST_F(BrowseTest, EnterOnTheFolderListOpensTheFolderAndNothingElse) {
  tree.file("d/x/inner.txt", "i");
  auto window = open(tree.path("d"));
  bool menuShown = false;
  // If the popup did open, the zero timer closes it again, so the test records it rather than
  // blocking.
  QObject::connect(window->PopupMenu1, &QMenu::aboutToShow, window->PopupMenu1, [&] {
    menuShown = true;
    QTimer::singleShot(0, window->PopupMenu1, &QMenu::close);
  });
  FolderListBox* folders = window->DirectoryListBox1;
  folders->setFocus();
  // The last entry is d/x, the only sub-folder.
  folders->setCurrentRow(folders->count() - 1);
  QTest::keyClick(folders, Qt::Key_Return);
  EXPECT_EQ(window->currentFolder(), tree.path("d/x"));
  EXPECT_FALSE(menuShown);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(BrowseTest, ALinkToAFolderIsNeitherListedNorEnteredSoItsTargetsFilesAreNeverHandedOn) {
  tree.file("precious/important.txt", "keep");
  tree.file("home/note.txt", "n");
  // home/shortcut is a link to precious, so listing or entering it would expose important.txt.
  QFile::link(tree.path("precious"), tree.path("home/shortcut"));
  for (const QString& asked : {tree.path("home"), tree.path("home/shortcut")}) {
    SCOPED_TRACE(asked.toStdString());
    auto window = open(asked);
    EXPECT_EQ(window->currentFolder(), tree.path("home"));
    EXPECT_FALSE(folderEntries(*window).contains(tree.path("home/shortcut")));
    EXPECT_EQ(listedNames(*window), QStringList{"note.txt"});

    // Asked for afterwards, as another window's "&Browse" or a stale folder list would.
    window->setFolder(tree.path("home/shortcut"));
    EXPECT_EQ(window->currentFolder(), tree.path("home"));
    window->grid->markAll();
    // The deletion record is cleared before each click, so the check sees only this iteration's
    // request.
    desktop.deletions.clear();
    window->btDeleteFiles->click();
    ASSERT_EQ(desktop.deletions.size(), 1u);
    // Mark all covers only note.txt; nothing under precious is handed on for deletion.
    EXPECT_EQ(testkit::pathsOf(desktop.deletions[0].files), QStringList{tree.path("home/note.txt")});
  }
}

TEST_F(BrowseTest, TheRootFolderListLeavesOutTheLinksThatStandBesideItsFolders) {
  auto window = open(QStringLiteral("/"));
  const QStringList entries = folderEntries(*window);
  QStringList links;
  for (const QString& name : QDir::root().entryList(QDir::System | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QFileInfo info(QStringLiteral("/") + name);
    if (info.isSymLink() && info.isDir()) links.append(info.filePath());
  }
  // Which links exist at the root depends on the machine, so the test is skipped when there are
  // none.
  if (links.isEmpty()) GTEST_SKIP() << "this machine's root holds no link to a folder";
  for (const QString& link : links) EXPECT_FALSE(entries.contains(link)) << link.toStdString();
  // /usr is a real folder, which shows that real folders at the root are still listed.
  EXPECT_TRUE(entries.contains(QStringLiteral("/usr")));
}

TEST_F(BrowseTest, ChoosingADriveGoesToItsTopFolderAndADriveNotReadyChangesNothing) {
  tree.file("d/a.txt", "a");
  const QString stick = tree.folder("stick");
  tree.file("stick/photo.jpg", "p");
  const QString card = tree.folder("card");
  drives.add(stick, platform::DriveKind::Removable, QStringLiteral("STICK"));
  drives.add(card, platform::DriveKind::Removable, QStringLiteral("CARD"));
  drives.setReady(card, false);
  auto window = open(tree.path("d"));
  // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so the
  // signal is emitted by hand.
  const auto choose = [&](const QString& root) {
    const int index = window->DriveCombobox1->findData(root);
    ASSERT_GE(index, 0) << root.toStdString();
    window->DriveCombobox1->setCurrentIndex(index);
    Q_EMIT window->DriveCombobox1->activated(index);
  };

  // The card is not ready, so the folder and listing stay as they were and the combo goes back to
  // "/".
  choose(card);
  EXPECT_EQ(window->currentFolder(), tree.path("d"));
  EXPECT_EQ(listedNames(*window), QStringList{"a.txt"});
  EXPECT_EQ(window->DriveCombobox1->currentData().toString(), "/");

  choose(stick);
  EXPECT_EQ(window->currentFolder(), stick);
  EXPECT_EQ(listedNames(*window), QStringList{"photo.jpg"});
  // Choosing the stick's drive makes its root the first entry in the folder list.
  EXPECT_EQ(folderEntries(*window).first(), stick);
}

// The menu as the Options button and a right click show it; a submenu's items follow its name.
QStringList menuLines(const QMenu* menu, const QString& indent = QString()) {
  QStringList lines;
  for (const QAction* action : menu->actions()) {
    lines.append(indent + (action->isSeparator() ? QStringLiteral("-") : action->text()));
    if (action->menu()) lines += menuLines(action->menu(), indent + QStringLiteral("  "));
  }
  return lines;
}

TEST_F(BrowseTest, TheOptionsMenuHoldsDetailsTheSortsTheMarksOpenAndView) {
  tree.folder("d");
  auto window = open(tree.path("d"));
  EXPECT_EQ(window->btMenu->menu(), window->PopupMenu1);
  EXPECT_EQ(menuLines(window->PopupMenu1), (QStringList{"Details", "Sizes in units (KB, MB, GB)", "Sort", "  Name",
                                                        "  Modified &Date", "  &Access Date", "  &Size", "  &Type",
                                                        "Mark", "  Mark all", "  Unmark all", "-", "Open", "View"}));
}

// Sort directions are shared by the whole run, so the starting direction is read first rather than
// assumed. Other tests may already have flipped it.
TEST_F(BrowseTest, TheSortsKeepTheirDirectionsForTheWholeRun) {
  for (const char* name : {"b.txt", "a.txt", "c.txt"}) tree.file(QStringLiteral("one/") + QLatin1String(name), "x");
  for (const char* name : {"y.txt", "x.txt"}) tree.file(QStringLiteral("two/") + QLatin1String(name), "x");
  const auto inOrder = [](QStringList names, bool descending) {
    std::sort(names.begin(), names.end());
    if (descending) std::reverse(names.begin(), names.end());
    return names;
  };
  const bool startDescending = browseSortDirections().isDescending(0);
  auto window = open(tree.path("one"));
  EXPECT_TRUE(window->sortMenu->action(0)->isChecked());
  EXPECT_EQ(listedNames(*window), inOrder({"a.txt", "b.txt", "c.txt"}, startDescending));

  // Triggering the checked Name sort again reverses its direction.
  window->sortMenu->action(0)->trigger();
  EXPECT_EQ(listedNames(*window), inOrder({"a.txt", "b.txt", "c.txt"}, !startDescending));
  // Another folder comes in the new order, without a further turn.
  window->setFolder(tree.path("two"));
  EXPECT_EQ(listedNames(*window), inOrder({"x.txt", "y.txt"}, !startDescending));
  // So does the next browse window.
  auto next = open(tree.path("one"));
  EXPECT_EQ(listedNames(*next), inOrder({"a.txt", "b.txt", "c.txt"}, !startDescending));
}

// A click on the Time heading changes neither the order nor the checked sort. A click on the Size
// heading flips that sort's stored direction and checks its menu item.
TEST_F(BrowseTest, AHeadingClickSortsAsItsMenuItemAndTimeSortsNothing) {
  tree.file("d/small.txt", 1, 's');
  tree.file("d/large.txt", 300, 'l');
  tree.file("d/medium.txt", 20, 'm');
  auto window = open(tree.path("d"));
  const QStringList before = listedNames(*window);
  Q_EMIT window->grid->headingClicked(BrowseTime);
  EXPECT_EQ(listedNames(*window), before);
  EXPECT_TRUE(window->sortMenu->action(0)->isChecked());

  const int size = sortCommandOfColumn(browseSorts(), BrowseSize);
  // The click flips the stored direction, so the order after it is the opposite of the direction
  // read now.
  const bool descending = !browseSortDirections().isDescending(size);
  Q_EMIT window->grid->headingClicked(BrowseSize);
  // Sizes 1, 20 and 300 bytes give this order when ascending.
  QStringList bySize{"small.txt", "medium.txt", "large.txt"};
  if (descending) std::reverse(bySize.begin(), bySize.end());
  EXPECT_EQ(listedNames(*window), bySize);
  EXPECT_TRUE(window->sortMenu->action(size)->isChecked());
  EXPECT_FALSE(window->sortMenu->action(0)->isChecked());
}

TEST_F(BrowseTest, MarksAreClearedWhenTheFolderChanges) {
  tree.file("d/a.txt", 10, 'a');
  tree.file("d/b.txt", 20, 'b');
  tree.folder("other");
  auto window = open(tree.path("d"));
  // Two marked files of 10 and 20 bytes make the "2 files 30 bytes" summary.
  window->grid->toggleRow(0);
  window->grid->toggleRow(1);
  EXPECT_TRUE(window->btDeleteFiles->isEnabled());
  EXPECT_EQ(window->pnlScan->text(), "Marked for deletion: 2 files 30 bytes");
  window->setFolder(tree.path("other"));
  EXPECT_EQ(window->grid->marks().count(), 0);
  EXPECT_FALSE(window->btDeleteFiles->isEnabled());
  EXPECT_EQ(window->pnlScan->text(), "Number of files : 0");
}

TEST_F(BrowseTest, DeleteFolderRefusesRootsAndSystemFoldersInTheirHostForms) {
  const QString driveRoot = tree.folder("usb");
  drives.add(driveRoot, platform::DriveKind::Removable, QStringLiteral("STICK"));
  const QString root = QStringLiteral(
      "Cannot delete the root folder! To delete a folder including all files and sub-folders double click on the "
      "desired "
      "folder shown in the left panel.");
  // A registered removable drive's root is refused like "/", and /usr gets the system-folder
  // refusal.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("/"), root},
      {driveRoot, root},
      {QStringLiteral("/usr"), QStringLiteral("You cannot delete a system folder using Tessaly 99")},
  };
  for (const auto& [folder, refusal] : cases) {
    // Cleared for each case, so only the current folder's refusal is compared.
    dialogs.clear();
    auto window = open(folder);
    window->btDeleteDirectory->click();
    EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{refusal}) << folder.toStdString();
    EXPECT_EQ(window->currentFolder(), folder);
    EXPECT_TRUE(desktop.folderDeletions.isEmpty()) << "the folder deletion window opened";
  }
}

TEST_F(BrowseTest, DeleteFolderOpensTheFolderDeletionWindowFromTheParentAndCancelReturns) {
  tree.file("work/doomed/f.txt", "x");
  // Runs once with Cancel (BitBtn3) and once with Delete, each time on a freshly opened window.
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "deleted");
    auto window = open(tree.path("work/doomed"));
    QString shownDuringDeletion;
    // The hook builds the real deletion window with the fixture's check, stored harbor lists,
    // zipPath and the desktop trash, presses the chosen button, and reports the outcome.
    desktop.answerFolderDeletion = [&](const QString& folder, QWidget* owner) {
      shownDuringDeletion = window->currentFolder();
      TfrmDelDirectory deletion(folder, {check, storedHarborLists(), zipPath, platform::desktopTrash()}, owner);
      deletion.show();
      (cancel ? deletion.BitBtn3 : deletion.btDelete)->click();
      return FolderDeletionOutcome{deletion.result() == QDialog::Accepted, deletion.report()};
    };
    window->btDeleteDirectory->click();
    // While the deletion window is open, the browse window has already moved up to the parent,
    // "work".
    EXPECT_EQ(shownDuringDeletion, tree.path("work"));
    // Cancel returns to doomed; a deletion leaves the window on work with doomed gone from the
    // folder list.
    EXPECT_EQ(window->currentFolder(), cancel ? tree.path("work/doomed") : tree.path("work"));
    EXPECT_EQ(exists(tree.path("work/doomed")), cancel);
    EXPECT_EQ(folderEntries(*window).contains(tree.path("work/doomed")), cancel);
  }
}

TEST_F(BrowseTest, ClosingWithMarkedFilesAsksAndNoKeepsTheWindowAndTheMarks) {
  tree.file("d/a.txt", "a");
  tree.file("d/b.txt", "b");
  auto window = open(tree.path("d"));
  window->grid->markAll();
  // No keeps the window open with both marks; the following Yes closes it.
  dialogs.answer(Answer::No);
  window->btClose->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Question),
            QStringList{"You have 2 files marked for deletion. Do you really wish to exit without deleting?"});
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->grid->marks().count(), 2);
  dialogs.answer(Answer::Yes);
  window->btClose->click();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BrowseTest, CleaningMarkedFilesReadsTheFolderAgainWhateverTheDeletionWindowDid) {
  const QString a = tree.file("d/a.txt", "a");
  tree.file("d/b.txt", "b");
  auto window = open(tree.path("d"));
  window->grid->markAll();
  desktop.answerDeletion = [&](const DeletionRequest&, QWidget*) {
    QFile::remove(a);
    // The folder is reread even when the deletion window reports failure, so only b.txt remains
    // and the marks are cleared.
    return false;  // as if cancelled after removing one file
  };
  window->btDeleteFiles->click();
  ASSERT_EQ(desktop.deletions.size(), 1u);
  EXPECT_EQ(desktop.deletions[0].files.size(), 2);
  EXPECT_TRUE(desktop.deletions[0].archiveTag.isEmpty());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(listedNames(*window), QStringList{"b.txt"});
  EXPECT_EQ(window->grid->marks().count(), 0);
  EXPECT_FALSE(window->btDeleteFiles->isEnabled());
}

TEST_F(BrowseTest, ANewWildcardPatternNarrowsTheListing) {
  tree.file("d/a.txt", "a");
  tree.file("d/b.doc", "b");
  auto window = open(tree.path("d"));
  // The hook sees "*.*" as the current pattern and accepts with "*.doc".
  window->runWildCard = [](TfrmWildCard& wildCard) {
    EXPECT_EQ(wildCard.cbWildCard->currentText(), "*.*");
    wildCard.cbWildCard->setEditText(QStringLiteral("*.doc"));
    return int(QDialog::Accepted);
  };
  window->pnlWild->click();
  EXPECT_EQ(window->pattern(), "*.doc");
  EXPECT_EQ(listedNames(*window), QStringList{"b.doc"});
  EXPECT_EQ(window->pnlWild->text(), "&Wildcard : *.doc");
}

TEST_F(BrowseTest, OpenOnShowsTheFolderWithThePatternUntilClosed) {
  tree.file("d/a.txt", "a");
  tree.file("d/b.doc", "b");
  struct Case {
    QString pattern;
    QString shownPattern;
    QStringList names;
  };
  const Case cases[] = {
      {QStringLiteral("*.doc"), QStringLiteral("*.doc"), {"b.doc"}},
      {QString(), QStringLiteral("*.*"), {"a.txt", "b.doc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownPattern.toStdString());
    bool sawWindow = false;
    // openOn runs the browse window modally, so its state is checked and the window closed from
    // inside the next-modal callback.
    testkit::onNextModal<TfrmBrowse>([&](TfrmBrowse& window) {
      sawWindow = true;
      EXPECT_EQ(window.currentFolder(), tree.path("d"));
      EXPECT_EQ(window.pattern(), c.shownPattern);
      QStringList names = listedNames(window);
      names.sort();
      EXPECT_EQ(names, c.names);
      window.btClose->click();
    });
    TfrmBrowse::openOn({tree.path("d"), c.pattern, QStringLiteral("a.txt")}, nullptr);
    EXPECT_TRUE(sawWindow);
  }
}

TEST_F(BrowseTest, AFolderOnTheSafeHarborShowsItsLabelHighlighted) {
  tree.folder("plain");
  tree.folder("kept");
  check.protect(tree.path("kept"), SystemFolderReason);
  // Only "kept" is protected, so its label alone gets the tooltip and the highlight background.
  for (const auto& [folder, protectedFolder] : {std::pair{"plain", false}, std::pair{"kept", true}}) {
    auto window = open(tree.path(folder));
    EXPECT_EQ(window->Label1->toolTip(), protectedFolder ? "Folder is ON the Non-Deletion List" : "") << folder;
    EXPECT_EQ(window->Label1->backgroundRole(), protectedFolder ? QPalette::Highlight : QPalette::Button) << folder;
  }
}

}  // namespace
}  // namespace tessaly
