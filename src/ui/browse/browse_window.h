// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <vector>

#include "core/grid/file_table.h"
#include "ui/common/desktop_services.h"
#include "ui/common/win_place.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace tessaly {

class FolderListBox;
class MarkedGrid;
class SortMenu;
class TfrmWildCard;

// "Browse through folders": one folder's files at a time in a marked grid, the folder list and
// the drives beside it; files are marked and handed to the deletion window, and a whole folder
// to the folder deletion window.
class TfrmBrowse : public QDialog {
  Q_OBJECT

 public:
  // folder: the folder shown first.
  explicit TfrmBrowse(const QString& folder, QWidget* parent = nullptr);
  ~TfrmBrowse() override;

  // What the desktop services open for the "&Browse" buttons of the other windows: the window,
  // modal, on the request's folder with its pattern ("*.*" when empty), named the file.
  static void openOn(const BrowseRequest& request, QWidget* owner);

  // What the other windows set before showing it.
  void setFolder(const QString& folder);
  void setPattern(const QString& pattern);
  // A file of the folder the caller is about; nothing shows it.
  void setFileName(const QString& name) { fileName_ = name; }

  const QString& currentFolder() const { return folder_; }
  const QString& pattern() const { return pattern_; }

  QComboBox* DriveCombobox1 = nullptr;
  FolderListBox* DirectoryListBox1 = nullptr;
  QPushButton* btMenu = nullptr;
  QLabel* Label1 = nullptr;
  MarkedGrid* grid = nullptr;
  QPushButton* btDeleteDirectory = nullptr;
  QPushButton* btDetails = nullptr;
  QPushButton* btLaunch = nullptr;
  QPushButton* btView = nullptr;
  QPushButton* btMark = nullptr;
  QPushButton* btDeleteFiles = nullptr;
  QPushButton* btClose = nullptr;
  QLabel* pnlScan = nullptr;
  QPushButton* pnlWild = nullptr;
  QLabel* pnlSize = nullptr;
  QMenu* PopupMenu1 = nullptr;
  SortMenu* sortMenu = nullptr;  // "Name", "Modified &Date", "&Access Date", "&Size", "&Type"

  // Shows the pattern window, which belongs to this one; tests replace it to work the window.
  std::function<int(TfrmWildCard&)> runWildCard;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormShow();
  // Makes the folder the current one: the drive, the folder list and the grid follow it.
  void changeFolder(const QString& folder);
  void DirectoryListBox1Change();
  void showFolderLabel();
  void pnlWildClick();
  void showPattern();
  void btDeleteDirectoryClick();
  void fillDrives();
  QString driveRootOf(const QString& folder) const;

  std::vector<FileColumn> columns_;
  QString folder_;
  QString pattern_ = QStringLiteral("*.*");
  QString fileName_;
  bool shownOnce_ = false;
  TWinPlace placement_;
};

}  // namespace tessaly
