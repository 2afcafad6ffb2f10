// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "ui/scan/drive_check_list.h"

class QListWidget;
class QPushButton;

namespace tessaly {

// "Add new folders": edits the stored list of added folders (section NewFolders).
// Every way out (Close, Escape, the title bar) stores the list.
class TfrmAddNewFolder final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAddNewFolder(QWidget* parent = nullptr);

  void btAddClick();
  void btDelClick();
  void btCloseClick();
  QStringList folders() const;
  void done(int result) override;

  QListWidget* ListBox1;
  QPushButton* btAdd;
  QPushButton* btDel;
  QPushButton* btClose;
};

// Opens the window modally over parent; the stored list may have changed afterwards.
void editAddedFolders(QWidget* parent);

// "Add a folder to the list of drives" of a scanning window: the window over the list's window,
// then the list filled again with the added folders.
void addFolderToDriveList(DriveCheckList& list, DriveListUse use);

}  // namespace tessaly
