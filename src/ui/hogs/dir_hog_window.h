// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "core/deletion/folder_run.h"
#include "core/folderhogs/folder_hogs.h"
#include "ui/deletion/del_directory_window.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;

namespace tessaly {

class PanelScrollArea;

class DriveCheckList;
class FolderGrid;
class ReportCommands;
class ScanController;
class TopPanelActions;

// "Folder Hogs": the folders that take the most space on the ticked drives and folders, either
// the main folders below each one with their whole subtree or every folder with its own files,
// largest first. A folder can be browsed or cleaned out whole through the folder deletion window.
class TfrmDirHog final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDirHog(QWidget* parent = nullptr);
  ~TfrmDirHog() override;

  QWidget* Panel1;
  DriveCheckList* pckDrive;
  QPushButton* btTop;
  QPushButton* btAll;
  QPushButton* btClose;
  QPushButton* btAbort;
  QPushButton* btOptions;
  QPushButton* btBrowse;
  QPushButton* btDelete;
  FolderGrid* grid;
  QLabel* pnlScan;
  QMenu* PopupMenu1;
  QAction* HighlightFolders1;
  QAction* Addafolder1;
  QList<QAction*> sortItems;  // in the order of FolderHogsSort

  void btTopClick() { scan(FolderHogsMode::MainFolders); }
  void btAllClick() { scan(FolderHogsMode::AllFolders); }
  // "Clean?" and a double click: the chosen row's folder to the folder deletion window.
  void btDeleteClick();
  void btBrowseClick();
  void sortBy(FolderHogsSort command);
  QString printTitle() const;
  ReportCommands* reports() const { return reports_; }
  TopPanelActions* topPanel() const { return topPanel_; }

  // Shows the folder deletion window modally on the folder and returns what its run did.
  std::function<FolderRunReport(const QString& folder)> runFolderDeletion;
  FolderDeletionServices deletionServices;
  // The browse window on a folder, all its files shown; tests put their own in place.
  std::function<void(const QString& folder)> browseFolder;
  ProtectionCheck* protection = nullptr;  // the program's safe harbor when null
  // "A scan is running", the window's progress and "&Abort".
  ScanController* scanController() const { return scan_; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PanelScrollArea* panelArea_ = nullptr;  // the top panel, scrolling on a small screen
  void buildPanel();
  void buildMenu();
  void FormShow();
  void scan(FolderHogsMode mode);
  void clearGrid();
  void Addafolder1Click();
  void highlightSafeHarbor(bool shown);

  QActionGroup* sortGroup_;
  ReportCommands* reports_;
  TopPanelActions* topPanel_;
  ScanController* scan_;
  bool shownOnce_ = false;
};

}  // namespace tessaly
