// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>

#include "core/deletion/folder_run.h"
#include "core/folderhogs/folder_hogs.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;

namespace tessaly {

class PanelScrollArea;

class DriveCheckList;
class FolderGrid;
class FolderMapPane;
class ReportCommands;
class ScanController;
class SortMenu;
class TopPanelActions;

// "Folder Hogs": the folders that take the most space on the ticked drives and folders, either
// the main folders below each one with their whole subtree or every folder with its own files,
// largest first, and below them the folder map of everything the scan walked. A folder can be
// browsed or cleaned out whole through the folder deletion window.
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
  QCheckBox* cbHidden;
  QSplitter* splitMap;
  FolderGrid* grid;
  FolderMapPane* pnlMap;
  QLabel* pnlScan;
  QMenu* PopupMenu1;
  QAction* HighlightFolders1;
  QAction* Addafolder1;
  QAction* ShowLengths1;
  QAction* SizeUnits1;
  SortMenu* sortMenu;  // its commands in the order of FolderHogsSort

  void btTopClick() { scan(FolderHogsMode::MainFolders); }
  // Opens on the folder: it is ticked alone in the drive list (added to it when it is not
  // listed) and its main folders are measured as soon as the window shows.
  void startOn(const QString& folder);
  void btAllClick() { scan(FolderHogsMode::AllFolders); }
  // "Clean?" and a double click: the chosen row's folder to the folder deletion window.
  void btDeleteClick();
  void btBrowseClick();
  QString printTitle() const;
  ReportCommands* reports() const { return reports_; }
  TopPanelActions* topPanel() const { return topPanel_; }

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
  void browseFolder(const QString& folder);
  void scan(FolderHogsMode mode);
  void clearGrid();
  void Addafolder1Click();
  void highlightSafeHarbor(bool shown);
  void showLengths(bool shown);
  void showSizeUnits(bool shown);
  // The folder to the folder deletion window, exactly as "Clean?" sends a row's; the row that
  // lists it, if any, shows what became of it, and a folder that is gone leaves the map.
  void cleanFolder(const QString& folder, int row);
  void mapItemClicked(SpaceItemId item);
  void gridRowChosen();
  // Browse, Clean? (a folder), View and Details (a file) for an item of the map.
  void showMapMenu(SpaceItemId item, const QPoint& globalPosition);

  ReportCommands* reports_;
  TopPanelActions* topPanel_;
  ScanController* scan_;
  QString countText_;          // the status line's words after a scan, back when the pointer leaves the map
  bool followingMap_ = false;  // the grid follows a click on the map
  bool shownOnce_ = false;
  bool scanWhenShown_ = false;
};

}  // namespace tessaly
