// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

#include "ui/common/win_place.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tessaly {

class PanelScrollArea;

class DriveCheckList;
class MarkedGrid;
class PatternListView;
class ScanController;
class SortMenu;

// "Find and delete temporary files": finds the files of the chosen temporary types on the
// ticked drives and folders, lists them in a marked grid and hands the marked ones to the
// deletion window.
class TfrmClean final : public QDialog {
  Q_OBJECT
 public:
  // The sort items, in the order of the "Sort" menu.
  enum QuickCleanSort { SortBySize, SortByDate, SortByAccess, SortByName, SortByType, SortByDiskBytes };

  explicit TfrmClean(QWidget* parent = nullptr);
  ~TfrmClean() override;

  void btScanClick();
  void btEditClick();
  void btBrowseClick();
  void selectAllExtensions(bool selected);
  // Selects or deselects every line of the Linux set.
  void selectAllLinuxJunk(bool selected);

  // The pattern lines chosen now.
  QStringList selectedPatternLines() const;
  // The Linux set's lines chosen now: whole-name patterns and junk folders.
  QStringList selectedLinuxLines() const;
  qint64 tempFilesFound() const { return tempFilesFound_; }
  bool scanning() const;
  // "A search is running", the window's progress and "&Abort".
  ScanController* scanController() const { return scan_; }
  SortMenu* sortMenu() const { return sortMenu_; }
  // The printed report's title: "Temporary files on drive(s) " and each ticked entry.
  QString printTitle() const;

  void reject() override;

  QWidget* pnlTop;
  PatternListView* PickList1;
  PatternListView* PickList2;  // the Linux set
  DriveCheckList* pckDrive;
  MarkedGrid* grid;
  QPushButton* btScan;
  QPushButton* btAbort;
  QPushButton* btClose;
  QPushButton* btMark;
  QPushButton* btDelete;
  QPushButton* btEdit;
  QPushButton* btOptions;
  QPushButton* btBrowse;
  QPushButton* btDetails;
  QLabel* pnlSel;
  QMenu* PopupMenu1;
  QAction* SelectAll1;
  QAction* DeselectAll1;
  QAction* SelectAll2;
  QAction* DeselectAll2;
  QAction* AddFolder1;

  // The pattern editor, shown modally; tests put their own in place.
  std::function<void()> editPatterns;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PanelScrollArea* panelArea_ = nullptr;  // the top panel, scrolling on a small screen
  void FormShow();
  void ReadInFromDisk();
  void ClearGrid();
  void buildMenus();
  void layOutWindow();
  void addFolderToDrives();

  ScanController* scan_;
  SortMenu* sortMenu_;
  TWinPlace placement_;
  qint64 tempFilesFound_ = 0;
  bool shownOnce_ = false;
};

}  // namespace tessaly
