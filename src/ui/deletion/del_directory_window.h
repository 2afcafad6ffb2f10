// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "core/deletion/folder_run.h"
#include "ui/common/event_pump.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

// What the folder deletion window works with besides the folder.
struct FolderDeletionServices {
  ProtectionCheck& protection;
  HarborLists harbor;
  QString& defaultZipPath;  // the program's archive folder, updated by the zip options
  platform::Trash& trash;
};

// "Clean directory, sub-directories and all files": deletes a folder tree, sends its files to
// the trash, or zips them (and deletes them once archived). Accepted when a run took place,
// rejected when closed without one or when a run was cancelled. The window is its runs'
// progress: the count and the file in the status line, the archive's percentage in the gauge,
// each failure in an error box, and Cancel.
class TfrmDelDirectory : public QDialog, private Progress {
  Q_OBJECT

 public:
  // folder: a full path without "/" at its end; the caller has refused roots and system folders.
  TfrmDelDirectory(const QString& folder, const FolderDeletionServices& services, QWidget* parent = nullptr);
  ~TfrmDelDirectory() override;

  // The kind of the last run; the folder hogs window labels its row with it.
  bool recycleMode() const { return recycleMode_; }
  bool zipMode() const { return zipMode_; }
  // What the last run did; started is false when none took place.
  const FolderRunReport& report() const { return report_; }

  QLabel* lblTop = nullptr;
  QLabel* lblDirectory = nullptr;
  QLabel* lblFrees = nullptr;  // what deleting the folder gives back to the disk
  QPushButton* btDelete = nullptr;
  QPushButton* btRecycle = nullptr;
  QPushButton* btZip = nullptr;
  QCheckBox* cbDelete = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLabel* pnlCount = nullptr;
  QLabel* pnlName = nullptr;
  QProgressBar* Gauge1 = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void btDeleteClick();
  void btRecycleClick();
  void btZipClick();
  void BitBtn3Click();
  // Runs one kind over the folder with the controls locked, shows the report and closes,
  // unless the run never started (a declined warning, a folder that cannot be opened).
  void StartTheDeletionProcess(RemovalMethod kind, const ArchiveRunOptions& archive = {});

  void report(const ProgressStatus& status) override;
  void pump() override;
  void failure(const QString& text) override;

  QString folder_;
  FolderDeletionServices services_;
  QWidget* runButtons_ = nullptr;
  FolderRunReport report_;
  bool zipMode_ = false;
  bool recycleMode_ = false;
  bool runInProgress_ = false;
  bool shownOnce_ = false;
  EventPump pump_;
};

}  // namespace tessaly
