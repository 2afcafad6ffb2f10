// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window that scans: one scan at a time, and Escape stops a scan without closing the
// window. Each test acts from inside the running scan, when it reports a folder.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/fake_host.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/clean/clean_window.h"
#include "ui/dates/mods_window.h"
#include "ui/dups/dup_window.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"
#include "ui/stats/statistics_window.h"
#include "ui_clean/modal_windows.h"

namespace tessaly {
namespace {

const QString kAborted = QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER");

// What a test needs of one scanning window.
struct ScanningWindow {
  QDialog* window = nullptr;
  ScanController* scan = nullptr;
  QAbstractButton* start = nullptr;
  DriveCheckList* drives = nullptr;  // none: the statistics window asks its wizard
  QAction* addFolder = nullptr;      // "Add a folder to the list of drives"
  DriveListUse use = DriveListUse::ScanningTools;
};

using MakeWindow = std::function<ScanningWindow(std::unique_ptr<QDialog>& owner, const QList<WalkRoot>& roots)>;

// A tool window made with these arguments, its start button and its add-folder command.
template <typename Window, typename Start, typename... Arguments>
MakeWindow toolWindow(Start* Window::*start, QAction* Window::*addFolder, DriveListUse use, Arguments... arguments) {
  return [=](std::unique_ptr<QDialog>& owner, const QList<WalkRoot>&) {
    auto* window = new Window(arguments...);
    owner.reset(window);
    return ScanningWindow{window, window->scanController(), window->*start, window->pckDrive, window->*addFolder, use};
  };
}

struct WindowCase {
  const char* name;
  MakeWindow make;
};

const WindowCase kWindows[] = {
    {"duplicate files", toolWindow(&TfrmDup::btScan, &TfrmDup::AddFolder1, DriveListUse::ScanningTools, true, nullptr)},
    {"file hogs", toolWindow(&TfrmDup::btScan, &TfrmDup::AddFolder1, DriveListUse::ScanningTools, false, nullptr)},
    {"files accessed", toolWindow(&TfrmMods::btOK, &TfrmMods::Addafoldertolistofdrives1, DriveListUse::FilesAccessed)},
    {"quick clean", toolWindow(&TfrmClean::btScan, &TfrmClean::AddFolder1, DriveListUse::ScanningTools)},
    {"folder hogs", toolWindow(&TfrmDirHog::btAll, &TfrmDirHog::Addafolder1, DriveListUse::ScanningTools)},
    {"statistics",
     [](std::unique_ptr<QDialog>& owner, const QList<WalkRoot>& roots) {
       auto* statistics = new TfrmStatistics(nullptr, [roots](QWidget*) {
         return std::optional<StatisticsChoice>(StatisticsChoice{roots, TypeFilter()});
       });
       owner.reset(statistics);
       return ScanningWindow{statistics, statistics->scanController(), statistics->btOK};
     }},
};

// A tree with two sub-folders and files everywhere, the only ticked item of each window.
class ScanWindows : public ::testing::Test {
 protected:
  ScanWindows() {
    drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, QStringLiteral("root"), 40e9, 100e9, 4096);
    for (const char* file : {"a/one.tmp", "a/deeper/two.tmp", "b/three.tmp", "top.tmp"})
      tree.file(QString::fromUtf8(file), 300000, 'x');
  }

  ScanningWindow open(const WindowCase& c) {
    ScanningWindow shown = c.make(owner, {{tree.root(), tree.root()}});
    if (shown.drives) {
      DriveListItem item{tree.root(), tree.root(), true};
      item.ticked = true;
      shown.drives->setItems({item});
    }
    shown.window->show();
    return shown;
  }

  // Runs act at each report of the window's scan, with the report's number from 1.
  void atEachReport(const ScanningWindow& shown, std::function<void(int report, const QString& folder)> act) {
    QObject::connect(
        shown.scan, &ScanController::reported, shown.window,
        [act = std::move(act), reports = 0](const ProgressStatus& status) mutable { act(++reports, status.item); });
  }

  testkit::TempXdg xdg;
  testkit::FakeDriveTable drives;
  testkit::FakeFileTypes types;
  testkit::ScriptedDialogs dialogs;
  testkit::TempTree tree;
  std::unique_ptr<QDialog> owner;
};

TEST_F(ScanWindows, EscapeStopsAScanAndTheWindowStays) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    const ScanningWindow shown = open(c);
    bool escaped = false;
    int reportsAfterEscape = 0;
    atEachReport(shown, [&](int report, const QString&) {
      if (escaped) {
        ++reportsAfterEscape;
        return;
      }
      if (report != 2) return;  // the first sub-folder
      escaped = true;
      QTest::keyClick(shown.window, Qt::Key_Escape);
    });
    shown.start->click();

    EXPECT_TRUE(escaped);
    EXPECT_EQ(reportsAfterEscape, 0);  // no further folder was walked
    EXPECT_TRUE(shown.window->isVisible());
    EXPECT_FALSE(shown.scan->running());
    EXPECT_TRUE(shown.start->isEnabled());
    EXPECT_FALSE(dialogs.texts().contains(kAborted));  // Escape stops without the abort box
    owner.reset();
  }
}

TEST_F(ScanWindows, NoSecondScanCanStartWhileOneRuns) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    const ScanningWindow shown = open(c);
    const QString added = tree.folder(QStringLiteral("added"));
    int rootReports = 0;
    bool startLiveDuringScan = true;
    bool addFolderLiveDuringScan = true;
    bool addFolderWindowOpened = false;
    atEachReport(shown, [&](int report, const QString& folder) {
      if (folder == tree.root()) ++rootReports;
      if (report != 2) return;
      if (shown.addFolder) {
        // The menu command opens nothing.
        addFolderLiveDuringScan = shown.addFolder->isEnabled();
        QTimer closeIfOpened;
        closeIfOpened.setSingleShot(true);
        QObject::connect(&closeIfOpened, &QTimer::timeout, [&] {
          if (auto* folders = qobject_cast<TfrmAddNewFolder*>(QApplication::activeModalWidget())) {
            addFolderWindowOpened = true;
            folders->btClose->click();
          }
        });
        closeIfOpened.start(0);
        shown.addFolder->trigger();
        closeIfOpened.stop();
        // An add-folder window open while the scan runs adds a folder and closes; the drive
        // list is filled again, as the window does after that window, and its new item ticked.
        dialogs.chooseText(added);
        testkit::onNextModal<TfrmAddNewFolder>([](TfrmAddNewFolder& folders) {
          folders.btAdd->click();
          folders.btClose->click();
        });
        editAddedFolders(shown.window);
        fillDriveList(*shown.drives, shown.use, true);
        QList<DriveListItem> items = shown.drives->items();
        for (DriveListItem& item : items) item.ticked = item.path == added;
        shown.drives->setItems(items);
      }
      startLiveDuringScan = shown.start->isEnabled();
      shown.start->click();
    });
    shown.start->click();

    EXPECT_FALSE(startLiveDuringScan);
    EXPECT_EQ(rootReports, 2);  // one walk: the root, then again for its own files
    if (shown.addFolder) {
      EXPECT_FALSE(addFolderLiveDuringScan);
      EXPECT_FALSE(addFolderWindowOpened);
      EXPECT_TRUE(shown.addFolder->isEnabled());
      EXPECT_TRUE(shown.drives->tickedRoots().value(0).path == added);
    }
    EXPECT_TRUE(shown.start->isEnabled());
    owner.reset();
  }
}

}  // namespace
}  // namespace tessaly
