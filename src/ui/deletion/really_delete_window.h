// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/common/progress.h"
#include "core/deletion/deletion_request.h"
#include "core/deletion/panel_space.h"
#include "core/deletion/removal_run.h"
#include "ui/common/event_pump.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace tessaly {

class ProtectionCheck;

// What the deletion window works with besides the request.
struct DeletionServices {
  ProtectionCheck& protection;
  QString& defaultZipPath;  // the program's archive folder, updated by the zip options
  platform::Trash& trash;
};

// "Clean up the following files": keeps back what the safe harbor protects, then deletes,
// trashes or archives the rest, each file only while it is still the one the tool listed.
// Accepted when an action ran, rejected when closed without one. The window is its runs'
// progress: the file and count in the progress panel, the archive's percentage in the gauge,
// each failure in an error box, and Cancel.
class TfrmReallyDelete : public QDialog, private Progress {
  Q_OBJECT

 public:
  TfrmReallyDelete(const DeletionRequest& request, const DeletionServices& services, QWidget* parent = nullptr);
  ~TfrmReallyDelete() override;

  QStringList deletionPanel() const { return pathsOf(deletePanel_); }
  QStringList safeHarborPanel() const { return pathsOf(harborPanel_); }
  // What the last action left in place, and why; empty before one ran.
  const RemovalReport& lastRunReport() const { return report_; }

  QLabel* lblDelete = nullptr;
  QLabel* lblSavings = nullptr;
  QLabel* lblFrees = nullptr;  // what each action gives back to the disk
  QTabWidget* TabbedNotebook1 = nullptr;
  QLabel* lblLeft = nullptr;
  QListWidget* lb1 = nullptr;
  QPushButton* btToAgainst = nullptr;
  QLabel* lblRight = nullptr;
  QListWidget* lb2 = nullptr;
  QPushButton* btMoveLeft = nullptr;
  QPushButton* btReason = nullptr;
  QWidget* pnlButtons = nullptr;
  QPushButton* btZip = nullptr;
  QPushButton* btDelete = nullptr;
  QPushButton* btRecycle = nullptr;
  QPushButton* btLink = nullptr;  // shown when every file is a copy of a "Same contents" group
  QWidget* pnlProgress = nullptr;
  QLabel* lblName = nullptr;
  QProgressBar* bar = nullptr;
  QProgressBar* Gauge1 = nullptr;
  QPushButton* btClose = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void MoveFiles();
  void ShowWarning();
  void UpdateHeaders();
  void updateLeftRight();
  // The potential savings and what the actions free, for the files on the deletion panel now.
  void updateSpace();
  static QStringList pathsOf(const std::vector<KnownFile>& files);
  void fillPanel(QListWidget* list, const std::vector<KnownFile>& entries);
  void moveSelected(QListWidget* from, std::vector<KnownFile>& source, std::vector<KnownFile>& target);
  void btToAgainstClick();
  void btMoveLeftClick();
  void btReasonClick();
  void btDeleteAllClick();
  void btRecycleClick();
  void btZipClick();
  void btLinkClick();
  void btCloseClick();
  bool NoFilesToDelete();
  // False when the user goes back rather than remove every file of a duplicate group; otherwise
  // the groups of the next run, those the user accepted to lose marked so.
  bool LastCopiesAccepted();
  // Swaps in the progress panel, runs the removal over the deletion panel, tells what stayed,
  // then closes with OK.
  void runAction(const RemovalOptions& options);

  void report(const ProgressStatus& status) override;
  void pump() override;
  void failure(const QString& text) override;

  DeletionServices services_;
  double potentialSavings_ = 0;
  std::optional<PanelSpace> space_;  // the files as they were when the window was shown
  QString archiveTag_;
  std::vector<CopyGroup> copyGroups_;
  std::vector<CopyGroup> groupsForRun_;
  std::vector<KnownFile> deletePanel_;
  std::vector<KnownFile> harborPanel_;
  RemovalReport report_;
  bool running_ = false;
  bool shownOnce_ = false;
  EventPump eventPump_;
};

}  // namespace tessaly
