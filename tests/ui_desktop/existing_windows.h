// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "app/shots/pe_image_builder.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/protection_check.h"
#include "platform/trash.h"
#include "support/fake_host.h"
#include "support/fake_protection_check.h"
#include "support/keyboard_checks.h"
#include "support/known_files.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/archive/archive_help.h"
#include "ui/archive/folder_name_window.h"
#include "ui/archive/unzip_window.h"
#include "ui/archive/zip_directory_window.h"
#include "ui/archive/zip_options_window.h"
#include "ui/browse/browse_window.h"
#include "ui/clean/cache_window.h"
#include "ui/clean/clean_window.h"
#include "ui/common/help_topic.h"
#include "ui/common/help_window.h"
#include "ui/common/standby_window.h"
#include "ui/dates/date_box.h"
#include "ui/dates/mods_window.h"
#include "ui/deletion/del_directory_window.h"
#include "ui/deletion/really_delete_window.h"
#include "ui/dups/dup_compare_window.h"
#include "ui/dups/dup_window.h"
#include "ui/grid/marked_grid.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/inspect/details_window.h"
#include "ui/inspect/file_viewer.h"
#include "ui/inspect/find_dialog.h"
#include "ui/inspect/view_window.h"
#include "ui/lists/pattern_list_view.h"
#include "ui/lists/pattern_list_window.h"
#include "ui/lists/stat_list_window.h"
#include "ui/main/about_window.h"
#include "ui/main/main_window.h"
#include "ui/safeharbor/edit_folder_window.h"
#include "ui/safeharbor/no_delete_window.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/select_extension_window.h"
#include "ui/scan/which_drive_window.h"
#include "ui/scan/wild_card_window.h"
#include "ui/stats/statistics_window.h"

namespace tessaly::testkit {

// What its user does in a window to see the messages it can show; snapshot() takes the
// window's texts as they stand at that step.
using WindowUse = std::function<void(QWidget& window, ScriptedDialogs& dialogs, const std::function<void()>& snapshot)>;

// One window of the program as its user first meets it.
struct WindowCase {
  // Label of the case, kept as a C string that the case list fills from literals.
  const char* name;
  // Builds a new window each time it is called; makers in the fixture may first change the fakes
  // or create files, so they take effect only when this runs.
  std::function<std::unique_ptr<QWidget>()> make;
  // Several cases share a constant here, and the two viewer cases and the find dialog share one
  // page.
  QString helpPage;          // the manual's page that F1 opens
  bool escapeCloses = true;  // a dialog the user can leave with Escape
  // Left empty for windows with nothing to try; textsThroughUse then skips it and takes the texts
  // only before and after.
  WindowUse use = {};
};

// Shows the window and takes its texts as they stand, at each step of its use and after it.
inline QStringList textsThroughUse(const WindowCase& window, QWidget& widget, ScriptedDialogs& dialogs) {
  // Shown first, so that the texts are read from a live window.
  widget.show();
  // The opening texts come first, before any step of the use.
  QStringList texts = windowTexts(&widget);
  // Captures texts and widget by reference, so each call appends to the same list; the use may
  // call it any number of times.
  const auto snapshot = [&] { texts += windowTexts(&widget); };
  if (window.use) window.use(widget, dialogs, snapshot);
  // Runs even without a use, so such a window's texts appear twice: once at the start and once
  // here.
  snapshot();
  return texts;
}

// Unchecked downcast: the widget passed in must really be a Window, or the result is undefined.
template <typename Window>
Window& as(QWidget& window) {
  return static_cast<Window&>(window);
}

// The current index is also set because selectAll leaves the current item where it was; buttons
// that act on the current row then see row 0.
inline void selectEveryRow(QAbstractItemView* view) {
  view->selectAll();
  // On an empty model index(0, 0) is invalid, which clears the current index.
  view->setCurrentIndex(view->model()->index(0, 0));
}

// The pattern editors: deleting several lines and clearing the list, both answered No.
template <typename Editor>
void askListQuestions(QWidget& window, ScriptedDialogs& dialogs, const std::function<void()>&) {
  // Editor must name the window's real class, since as<> does not check it.
  auto& editor = as<Editor>(window);
  // Selecting every row makes the delete a question about several lines.
  selectEveryRow(editor.PickList1);
  // Each answer is set before its click, because the question comes up during that click; No
  // leaves the list as it was for the next step.
  dialogs.answer(Answer::No);
  editor.btDelete->click();
  dialogs.answer(Answer::No);
  editor.btClear->click();
}

// Ticks the one item of the list, so a search walks a small folder and not a whole drive.
inline void tickOnly(DriveCheckList& list, const QString& path) {
  // items() is taken into a local copy, so the change only reaches the list through setItems
  // below.
  QList<DriveListItem> items = list.items();
  // Ticks exactly the items whose path equals the given one and unticks the rest; if nothing
  // matches, every item ends up unticked.
  for (DriveListItem& item : items) item.ticked = item.path == path;
  list.setItems(items);
}

// Every window built so far, with the fakes and files they need.
class ExistingWindows : public ::testing::Test {
 protected:
  // Runs before each test, after the members below are built.
  void SetUp() override {
    // Two drives, one fixed and one removable, give the drive lists more than one entry.
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, QStringLiteral("system"));
    drives.add(QStringLiteral("/media/usb"), platform::DriveKind::Removable, QStringLiteral("STICK"));
    // The added folders music then photos; the clean case relies on this order.
    programSettings().writeList(QStringLiteral("NewFolders"), {tree.folder("music"), tree.folder("photos")});
    // kept and keptToo are protected for different reasons, while gone stays unprotected, so the
    // deletion window has both kinds of file.
    protection.protect(kept, SystemFolderReason);
    protection.protect(keptToo, InstalledSoftwareReason);
  }

  // Lists the two protected files and the unprotected one together in one request, with the
  // services that check and move them.
  std::unique_ptr<QWidget> deletionWindow() {
    return std::make_unique<TfrmReallyDelete>(
        DeletionRequest{testkit::listedFiles({kept, keptToo, gone}), 1234, QStringLiteral("TempClean")},
        DeletionServices{protection, zipPath, platform::desktopTrash()});
  }

  // A folder holding a protected folder and a hidden file, so a run shows its warning, a
  // question and its report.
  std::unique_ptr<QWidget> folderDeletionWindow() {
    // The folder is created in the temp tree; the files below go inside it.
    const QString folder = tree.folder("project");
    // Creating this file also makes the keep folder that the harbor entry names.
    tree.file("project/keep/notes.txt", "x");
    tree.file("project/.hidden", "x");
    // The first harbor list holds only the keep folder, written with a trailing slash; the other
    // two lists are empty.
    const HarborLists harbor{{folder + QStringLiteral("/keep/")}, {}, {}};
    return std::make_unique<TfrmDelDirectory>(
        folder, FolderDeletionServices{protection, harbor, zipPath, platform::desktopTrash()});
  }

  // The file details of a small Windows program whose desktop will not open it.
  std::unique_ptr<QWidget> detailsWindow() {
    // A default request with just one version string added.
    samples::PeRequest request;
    request.strings = {{"CompanyName", "Quornel Corporation"}};
    // Set before the window is built, so its later launch through the desktop fails.
    desktop.openSucceeds = false;
    // Writes the built program bytes to tool.exe in the tree and passes that path.
    return std::make_unique<TfrmDetails>(tree.file("tool.exe", samples::buildPe(request).bytes), nullptr);
  }

  // What a user of the viewer can be told: a text not found, a go-to and a tab size refused.
  static void useViewer(QWidget& window, ScriptedDialogs& dialogs, const std::function<void()>&) {
    // Static and without captures, so both viewer cases can share it.
    auto& view = as<TfrmView>(window);
    // Search settings are global, so a text absent from both sample files guarantees a miss.
    findSettings().text = QStringLiteral("no such text");
    view.FindNext1->trigger();
    // Reset right after, so later cases do not inherit the search text.
    findSettings() = {};
    // An empty answer to the go-to prompt, set before the trigger that asks.
    dialogs.chooseText(QString());
    view.GotoLine1->trigger();
    // Likewise empty for the tab size prompt.
    dialogs.chooseText(QString());
    view.TabSize1->trigger();
  }

  // Built fresh on each call; the lambdas capture this, so the cases must not outlive the fixture.
  std::vector<WindowCase> windows() {
    return {
        {"main window", [] { return std::make_unique<TfrmMain>(); }, kContentsPage, false,
         [](QWidget& window, auto&, auto&) {
           // Without a safe harbor the scanning tools refuse with a message.
           window.findChild<QPushButton*>(QStringLiteral("btDuplicate"))->click();
         }},
        {"About",
         [this] {
           // Set inside the maker, so it holds when the window tries to open its page.
           desktop.openSucceeds = false;  // the browser will not start
           return std::make_unique<TfrmAbout>(nullptr);
         },
         QStringLiteral("about.html"), true,
         [](QWidget& window, auto&, auto&) { as<TfrmAbout>(window).openWebPage(); }},
        {"help", [] { return std::make_unique<TfrmHelp>(nullptr); }, kHelpViewerPage, false,
         [this](QWidget& window, auto&, auto&) {
           // Points the help at a path in the temp tree that no step here creates.
           as<TfrmHelp>(window).showPage(tree.path("no-manual"), kContentsPage);
         }},
        // Nothing to stop or leave: it goes when the files are sorted.
        {"stand-by", [] { return std::make_unique<TfrmStandBy>(); }, QStringLiteral("standby.html"), false},
        {"add new folders", [] { return std::make_unique<TfrmAddNewFolder>(); }, QStringLiteral("add-folders.html"),
         true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // The delete is tried first with nothing selected.
           auto& folders = as<TfrmAddNewFolder>(window);
           folders.btDel->click();
           // An empty text answers the prompt the add button opens.
           dialogs.chooseText(QString());
           folders.btAdd->click();
           // Every row selected, so the second delete asks about several folders; No keeps them.
           selectEveryRow(folders.ListBox1);
           dialogs.answer(Answer::No);
           folders.btDel->click();
         }},
        {"select a file extension", [] { return std::make_unique<TfrmSelectExtension>(); },
         QStringLiteral("select-extension.html")},
        {"which drives and file types", [] { return std::make_unique<TfrmWhichDrive>(); },
         QStringLiteral("which-drives.html"), true,
         [](QWidget& window, auto&, const std::function<void()>& snapshot) {
           // The first Next leads to the page where the mode is picked.
           auto& wizard = as<TfrmWhichDrive>(window);
           wizard.btNext1->click();
           // Each mode is checked in turn, its next page snapshotted, and Previous goes back so
           // the second mode starts from the same page.
           for (QRadioButton* mode : {wizard.rbSelected, wizard.rbExcept}) {
             mode->setChecked(true);
             wizard.btNext2->click();
             snapshot();
             // Called as a method, not through a button.
             wizard.btPreviousClick();
           }
         }},
        {"wildcard pattern", [] { return std::make_unique<TfrmWildCard>(); }, QStringLiteral("wildcard.html")},
        {"temporary file extensions", [] { return std::make_unique<TfrmTempFiles>(nullptr); },
         QStringLiteral("temporary-extensions.html"), true, askListQuestions<TfrmPatternList>},
        {"safe harbor file extensions", [] { return std::make_unique<TfrmKeepFiles>(nullptr); },
         QStringLiteral("keep-list.html"), true, askListQuestions<TfrmPatternList>},
        {"statistics file types", [] { return std::make_unique<TfrmStatList>(nullptr, QStringLiteral("Include")); },
         QStringLiteral("file-types.html"), true, askListQuestions<TfrmStatList>},
        {"safe harbor", [] { return std::make_unique<TfrmNoDelete>(nullptr); }, QStringLiteral("safe-harbor.html"),
         true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // Delete and edit are tried without choosing a folder first.
           auto& harbor = as<TfrmNoDelete>(window);
           harbor.btDel->click();
           harbor.btEdit->click();
           // An empty folder name for the add prompt.
           dialogs.chooseText(QString());
           harbor.btAdd->click();
           // No to the question the build raises.
           dialogs.answer(Answer::No);
           harbor.btBuild->click();
         }},
        {"edit folder", [] { return std::make_unique<TfrmEditFolder>(nullptr); }, QStringLiteral("edit-folder.html"),
         true,
         [](QWidget& window, ScriptedDialogs& dialogs, const std::function<void()>& snapshot) {
           // The empty answer is set before the speed button, whose prompt it answers.
           auto& editor = as<TfrmEditFolder>(window);
           dialogs.chooseText(QString());
           editor.SpeedButton1->click();
           // Two folders times two states of cbAll make four snapshots; the second folder is where
           // keptToo lives.
           for (const char* folder : {"", "/opt/acme/"}) {
             editor.Edit1->setText(QString::fromUtf8(folder));
             for (bool all : {true, false}) {
               editor.cbAll->setChecked(all);
               // Called directly so the example follows the text and tick box set just before.
               editor.updateExample();
               snapshot();
             }
           }
         }},
        {"zip options", [this] { return std::make_unique<TfrmZipOptions>(zipPath); },
         QStringLiteral("zip-options.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // An empty choice for the folder prompt that the speed button opens.
           dialogs.chooseText(QString());
           as<TfrmZipOptions>(window).SpeedButton1->click();
         }},
        {"folder name", [] { return std::make_unique<TfrmGetFolderName>(); }, kUnzipHelpPage},
        {"internet cache", [] { return std::make_unique<TfrmCache>(); }, QStringLiteral("cache.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // The fixture's home has no browsers, so these buttons work on an empty list.
           auto& cache = as<TfrmCache>(window);
           cache.btDel->click();
           cache.btInit->click();
           cache.btClear->click();
           dialogs.chooseText(QString());
           // The add prompt gets an empty text.
           cache.btAdd->click();
         }},
        {"quick clean", [] { return std::make_unique<TfrmClean>(); }, QStringLiteral("quick-clean.html"), true,
         [this](QWidget& window, auto&, const std::function<void()>& snapshot) {
           // A scan with nothing selected comes first.
           auto& clean = as<TfrmClean>(window);
           clean.DeselectAll1->trigger();
           clean.btScan->click();
           clean.SelectAll1->trigger();
           // The added folder "music" alone: first without a temporary file, then with one.
           clean.pckDrive->setAllTicked(false);
           // The second-to-last item, taken to be music because the NewFolders list from SetUp
           // ends music, photos.
           clean.pckDrive->item(clean.pckDrive->count() - 2)->setCheckState(Qt::Checked);
           // The music folder is still empty on this scan.
           clean.btScan->click();
           // A .tmp file added between scans, so the second scan finds something.
           tree.file("music/mix.tmp", "x");
           clean.btScan->click();
           // Captures the window after the second scan.
           snapshot();
         }},
        {"deletion", [this] { return deletionWindow(); }, QStringLiteral("deletion.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // Each row of lb2 is made current in turn and its reason asked for.
           auto& deletion = as<TfrmReallyDelete>(window);
           for (int row = 0; row < deletion.lb2->count(); ++row) {
             deletion.lb2->setCurrentRow(row);
             deletion.btReason->click();
           }
           // No to recycling and then to deleting, each set before its click.
           dialogs.answer(Answer::No);
           deletion.btRecycle->click();
           dialogs.answer(Answer::No);
           deletion.btDelete->click();
           // Every row of lb1 is moved with btToAgainst; no answer is queued for the last delete
           // click.
           deletion.lb1->selectAll();
           deletion.btToAgainst->click();
           deletion.btDelete->click();
         }},
        {"folder deletion", [this] { return folderDeletionWindow(); }, QStringLiteral("folder-deletion.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // Recycle and delete are first refused with No.
           auto& folder = as<TfrmDelDirectory>(window);
           dialogs.answer(Answer::No);
           folder.btRecycle->click();
           dialogs.answer(Answer::No);
           folder.btDelete->click();
           // Yes to the warning, Cancel to the question about the hidden file: the report.
           dialogs.answer(Answer::Yes);
           dialogs.answer(Answer::Cancel);
           folder.btDelete->click();
         }},
        {"browse",
         [this] {
           // The files are made in the maker, before the window reads the folder.
           tree.file("documents/letter.txt", "x");
           tree.file("documents/budget.ods", "x");
           return std::make_unique<TfrmBrowse>(tree.path("documents"));
         },
         QStringLiteral("browse.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           auto& browse = as<TfrmBrowse>(window);
           // The close query, answered No, then the refusals of the root and a system folder.
           browse.grid->markAll();
           dialogs.answer(Answer::No);
           browse.btClose->click();
           // Each folder is set and its deletion tried, so each refusal is shown.
           for (const char* folder : {"/", "/usr"}) {
             browse.setFolder(QString::fromLatin1(folder));
             browse.btDeleteDirectory->click();
           }
         }},
        {"file details", [this] { return detailsWindow(); }, QStringLiteral("file-details.html"), true,
         [](QWidget& window, ScriptedDialogs& dialogs, auto&) {
           // The launch fails because detailsWindow set openSucceeds to false.
           auto& details = as<TfrmDetails>(window);
           details.btLaunch->click();
           // The print dialog is refused, set before the print click.
           dialogs.printerAccepted(false);
           details.btPrint->click();
         }},
        {"file viewer", [this] { return std::make_unique<TfrmView>(tree.file("notes.txt", "one\ntwo\n"), nullptr); },
         QStringLiteral("file-viewer.html"), true, useViewer},
        {"strings",
         [this] {
           // The same viewer class in the Strings role, used the same way as the file viewer.
           return std::make_unique<TfrmView>(tree.file("strings.txt", "Hello strings\n"), nullptr, ViewerRole::Strings);
         },
         QStringLiteral("file-viewer.html"), true, useViewer},
        {"find", [] { return std::make_unique<TFindDlg>(nullptr); }, QStringLiteral("file-viewer.html")},
        {"files accessed", [] { return std::make_unique<TfrmMods>(); }, QStringLiteral("files-accessed.html"), true,
         [this](QWidget& window, auto&, auto&) {
           // Only music is searched, so the run stays inside the temp tree.
           auto& mods = as<TfrmMods>(window);
           tickOnly(*mods.pckDrive, tree.path("music"));
           mods.btOK->click();
           // A start date that cannot be read, then OK again to see the window's answer.
           mods.dtStart->setText(QStringLiteral("someday"));
           mods.btOK->click();
         }},
        {"duplicates", [this] { return std::make_unique<TfrmDup>(true, &pairs()); }, QStringLiteral("duplicates.html"),
         true,
         [this](QWidget& window, auto&, auto&) {
           // Two files with the same name and contents in different folders are made after the
           // window is built, just before the scan.
           auto& dups = as<TfrmDup>(window);
           tree.file("music/a/song.mp3", "x");
           tree.file("music/b/song.mp3", "x");
           // The scan is limited to music.
           tickOnly(*dups.pckDrive, tree.path("music"));
           dups.btScan->click();
         }},
        {"file hogs", [] { return std::make_unique<TfrmDup>(false, nullptr); }, QStringLiteral("file-hogs.html"), true,
         [this](QWidget& window, auto&, auto&) {
           // Built without the pairs window, and only photos is searched.
           auto& hogs = as<TfrmDup>(window);
           tickOnly(*hogs.pckDrive, tree.path("photos"));
           hogs.btScan->click();
         }},
        {"pair comparison", [this] { return std::make_unique<TfrmDupCompare>(&pairsHome); },
         QStringLiteral("pairs.html")},
        {"unzip", [this] { return std::make_unique<TfrmUnZipIt>(zipPath); }, kUnzipHelpPage},
        {"statistics",
         [this] {
           // Makes a file in photos so the statistics have something to count.
           tree.file("photos/beach.jpg", "x");
           // The chooser ignores its parent and always returns photos as the only folder, with the
           // second part empty.
           auto statistics = std::make_unique<TfrmStatistics>(nullptr, [this](QWidget*) {
             return std::optional<StatisticsChoice>(
                 StatisticsChoice{{{tree.path("photos"), QStringLiteral("photos")}}, {}});
           });
           // Run in the maker so that the window already shows results when the test first sees
           // it.
           statistics->btOKClick();
           return statistics;
         },
         QStringLiteral("statistics.html")},
        {"folder hogs", [] { return std::make_unique<TfrmDirHog>(); }, QStringLiteral("folder-hogs.html"), true,
         [this](QWidget& window, auto&, const std::function<void()>& snapshot) {
           // Only photos is searched: one listing first, then a subfolder is added before the full
           // listing.
           auto& hogs = as<TfrmDirHog>(window);
           tickOnly(*hogs.pckDrive, tree.path("photos"));
           hogs.btTop->click();
           tree.file("photos/2024/beach.jpg", "x");
           hogs.btAll->click();
           snapshot();
         }},
    };
  }

  // Passes the same pairsHome as the pair comparison case.
  TfrmDupCompare& pairs() { return dupCompareWindow(&pairsHome); }

  // Declared first, so it is built before and destroyed after every member below.
  TempXdg xdg;
  TempHome home;  // no browsers: the cache window finds none
  // A plain widget whose address both the pair comparison and the duplicates cases pass on.
  QWidget pairsHome;
  // Declared before the paths below because their initializers call it; moving it after them would
  // use it before it is built.
  TempTree tree;
  FakeDriveTable drives;
  FakeFileTypes types;
  FakeProtectionCheck protection;
  RecordingDesktop desktop;
  // Makes the archives folder that the zip and deletion windows are given.
  QString zipPath = tree.folder("archives");
  // Protected in SetUp as a system folder file.
  QString kept = tree.file("lib/tool.so", "x");
  // Protected in SetUp as installed software; its folder matches the one the edit folder case
  // types.
  QString keptToo = tree.file("opt/acme/acme", "x");
  // The one listed file that SetUp leaves unprotected.
  QString gone = tree.file("old.tmp", "x");
};

}  // namespace tessaly::testkit
