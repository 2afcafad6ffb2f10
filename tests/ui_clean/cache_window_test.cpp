// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clean/cache_window.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/clean/cache_files.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/safe_harbor.h"
#include "support/known_files.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/deletion/really_delete_window.h"
#include "ui_clean/modal_windows.h"

namespace tessaly {
namespace {

// Drives the internet cache window through its stored folder list, its Initialize, Delete and Add
// buttons and its Clear action, with the folder list kept in the program settings between
// openings. Each test builds a temporary XDG cache home and home folder that hold browser cache
// folders. Dialog answers are scripted through ScriptedDialogs, and deletion hand-offs are
// captured by RecordingDesktop, so no file is removed. Clear gathers the old-enough files of every
// listed folder into one DeletionRequest, whose file list, savings and archive tag the tests
// check. The list is stored when the window closes, so each test that reads it back closes the
// window first.
const QString kNothingFound = QStringLiteral(
    "Could not find any internet cache folders on your machine.  You may add them in manually if you know where "
    "they are located.  Typically they will exist under your browser folder with the folder name of \"cache\".");

// Epoch seconds for now shifted back by whole days; a file stamped daysAgo(30) has aged slightly
// more than 30 days by the time the window compares it.
qint64 daysAgo(int days) { return QDateTime::currentDateTime().addDays(-days).toSecsSinceEpoch(); }

// A home holding each browser layout: Firefox native, Chromium, Chrome as Flatpak, Firefox as
// Snap; Vivaldi is absent.
class CacheWindow : public ::testing::Test {
 protected:
  // Creates every expected cache folder plus a native Firefox profile folder under the home; the
  // ASSERT inside the loop stops SetUp at the first folder that cannot be made.
  void SetUp() override {
    for (const QString& folder : installedCaches()) ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(home.path(".mozilla/firefox/k3x9.default-release")));
  }
  // Order matters: the tests compare the window's list to this one with EXPECT_EQ, so the window
  // must list the layouts in exactly this order.
  QStringList installedCaches() const {
    return {xdg.cacheHome() + "/mozilla/firefox/k3x9.default-release/cache2/entries",
            xdg.cacheHome() + "/chromium/Default/Cache/Cache_Data",
            home.path(".var/app/com.google.Chrome/cache/google-chrome/Default/Cache/Cache_Data"),
            home.path("snap/firefox/common/.cache/mozilla/firefox/s7q.default/cache2/entries")};
  }
  // Shown as the program shows it; the deletion window's requests are recorded.
  std::unique_ptr<TfrmCache> open() {
    auto window = std::make_unique<TfrmCache>();
    window->show();
    return window;
  }
  // Writes size bytes of 'c' under the temporary tree and gives both times setTimes takes the same
  // day count; returns the absolute path.
  QString file(const QString& relative, int accessedDaysAgo, qint64 size) {
    const QString path = tree.file(relative, size, 'c');
    tree.setTimes(relative, daysAgo(accessedDaysAgo), daysAgo(accessedDaysAgo));
    return path;
  }
  // ClearAndSelect leaves exactly one row selected, which is the row Delete acts on.
  void selectRow(TfrmCache& window, int row) {
    window.ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }

  testkit::TempXdg xdg;
  testkit::TempHome home;
  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  // Binds to a member of desktop, so it must stay declared after desktop to refer to an object
  // that is already constructed.
  const std::vector<DeletionRequest>& requests = desktop.deletions;
};

TEST_F(CacheWindow, TheFirstOpeningListsTheInstalledBrowsersCachesAndLaterOpeningsTheStoredList) {
  {
    auto window = open();
    EXPECT_EQ(window->folders(), installedCaches());
    EXPECT_FALSE(window->btInit->isVisible());
    EXPECT_EQ(window->nDays->value(), 0);
    EXPECT_EQ(window->nDays->maximum(), 100);
    window->close();
  }
  // The default comes back only if nothing was written, so a match proves that closing stored the
  // detected list.
  EXPECT_EQ(programSettings().readList(kCacheFilesSection, {"never stored"}), installedCaches());
  // The browsers move their caches; the stored list stays until the user changes it.
  ASSERT_TRUE(QDir(xdg.cacheHome() + "/chromium").removeRecursively());
  ASSERT_TRUE(QDir().mkpath(xdg.cacheHome() + "/vivaldi/Default/Cache/Cache_Data"));
  auto window = open();
  EXPECT_EQ(window->folders(), installedCaches());
}

TEST_F(CacheWindow, InitializeListsExactlyTheFoldersThatExistAndSaysSoWhenThereAreNone) {
  // An empty stored list still counts as stored: the window opens empty, with Initialize visible,
  // instead of detecting.
  writeCacheFolders({});
  {
    auto window = open();
    EXPECT_TRUE(window->folders().isEmpty());
    ASSERT_TRUE(window->btInit->isVisible());
    window->btInit->click();
    EXPECT_EQ(window->folders(), installedCaches());
    EXPECT_FALSE(window->btInit->isVisible());
    // An Initialize that finds folders shows no message.
    EXPECT_TRUE(dialogs.texts().isEmpty());
  }
  // With both roots gone detection finds nothing, so the list stays empty, Initialize stays
  // visible and the information text appears.
  for (const QString& folder : {xdg.cacheHome(), home.path()}) ASSERT_TRUE(QDir(folder).removeRecursively());
  auto window = open();
  window->btInit->click();
  EXPECT_TRUE(window->folders().isEmpty());
  EXPECT_TRUE(window->btInit->isVisible());
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{kNothingFound});
}

TEST_F(CacheWindow, DeleteWantsASelectionAsksAndDeletingTheLastFolderShowsInitialize) {
  writeCacheFolders({"/srv/a", "/srv/b"});
  auto window = open();
  // Delete with no selection only reports an error.
  window->ListBox1->clearSelection();
  window->btDel->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"Select a folder from the list above"});

  selectRow(*window, 1);
  // Cancel on the confirmation leaves the list as it was; the row is selected again before the Ok
  // attempt.
  dialogs.answer(Answer::Cancel);
  window->btDel->click();
  EXPECT_EQ(window->folders(), (QStringList{"/srv/a", "/srv/b"}));
  selectRow(*window, 1);
  dialogs.answer(Answer::Ok);
  window->btDel->click();
  EXPECT_EQ(window->folders(), QStringList{"/srv/a"});
  EXPECT_FALSE(window->btInit->isVisible());

  selectRow(*window, 0);
  dialogs.answer(Answer::Ok);
  window->btDel->click();
  EXPECT_TRUE(window->folders().isEmpty());
  EXPECT_TRUE(window->btInit->isVisible());
  // Each attempt asks once, whether cancelled or not, so /srv/b is asked about twice.
  EXPECT_EQ(dialogs.texts(MessageStyle::Question),
            (QStringList{"Really delete /srv/b", "Really delete /srv/b", "Really delete /srv/a"}));
  window->close();
  // Closing after every folder has been removed stores an empty list.
  EXPECT_EQ(readCacheFolders(), QStringList());
}

TEST_F(CacheWindow, AddAppendsTheChosenFolderEvenTwiceAndClosingStoresTheListInOrder) {
  writeCacheFolders({"/srv/z"});
  auto window = open();
  // An empty choice adds nothing, while the same folder chosen twice is appended twice.
  for (const char* chosen : {"/srv/a", "/srv/a", ""}) {
    dialogs.chooseText(chosen);
    window->btAdd->click();
  }
  EXPECT_EQ(window->folders(), (QStringList{"/srv/z", "/srv/a", "/srv/a"}));
  window->close();
  EXPECT_EQ(readCacheFolders(), (QStringList{"/srv/z", "/srv/a", "/srv/a"}));
}

TEST_F(CacheWindow, ClearHandsOverTheFilesOfEachFolderOldEnoughAndStaysOpen) {
  // With nDays at 30, recent (29 days) stays out while old (30 days) and the hidden file (45 days)
  // qualify; sub/older is 90 days old yet is not handed over, so only each folder's own files are
  // gathered.
  const QString recent = file("one/recent", 29, 1);
  const QString old = file("one/old", 30, 200);
  const QString hidden = file("one/.hidden", 45, 30);
  file("one/sub/older", 90, 4000);
  const QString other = file("two/x", 31, 5);
  writeCacheFolders({tree.path("one"), tree.path("two")});
  auto window = open();
  window->nDays->setValue(30);
  window->btClear->click();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(testkit::pathsOf(requests[0].files), (QStringList{hidden, old, other}));
  // 30 + 200 + 5 bytes from hidden, old and other.
  EXPECT_EQ(requests[0].potentialSavings, 235.0);
  EXPECT_EQ(requests[0].archiveTag, "InternetCache");
  EXPECT_FALSE(testkit::pathsOf(requests[0].files).contains(recent));
  // Each file as it was gathered, for the removal to check again.
  EXPECT_EQ(requests[0].files[1].snapshot, testkit::listed(old).snapshot);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(CacheWindow, ClearWithNothingOldEnoughSaysNoFilesFoundToClear) {
  file("one/fresh", 2, 10);
  // A listed folder that does not exist raises no error of its own; the only message is the one
  // about nothing to clear.
  writeCacheFolders({tree.path("one"), tree.path("missing")});
  auto window = open();
  window->nDays->setValue(3);
  window->btClear->click();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"No files found to clear"});
}

TEST_F(CacheWindow, ACacheFileInASafeHarborFolderIsHeldBackByTheDeletionWindow) {
  const QString kept = file("keep/a", 40, 1);
  const QString gone = file("cache/b", 40, 1);
  // The host folder lookup returns none, so only the keep/ folder passed to setFolderLists is
  // protected.
  SafeHarbor harbor([] { return HostFolders{}; });
  harbor.setFolderLists({tree.path("keep/")}, true, HostFolders{});
  // The protection check applies to the whole process and harbor is a local, so the check is
  // cleared right after the click.
  setProtectionCheck(&harbor);
  writeCacheFolders({tree.path("keep"), tree.path("cache")});
  auto window = std::make_unique<TfrmCache>();
  window->show();
  testkit::DeletionPanels panels;
  // Records which files the deletion window would delete and which it would hold back, then
  // cancels, so nothing is removed.
  testkit::cancelNextDeletion(desktop, panels);
  window->btClear->click();
  setProtectionCheck(nullptr);
  EXPECT_EQ(panels.toDelete, QStringList{gone});
  EXPECT_EQ(panels.safeHarbor, QStringList{kept});
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tessaly
