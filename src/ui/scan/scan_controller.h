// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/common/dialogs.h"
#include "ui/scan/window_progress.h"

class QMenu;
class QWidget;

namespace tessaly {

class DriveCheckList;

// The one owner of "a scan is running" in a scanning window, and of the window's progress.
// While a scan runs, the start buttons, "Close", the drive list, the option controls and every
// command of the window's menus are disabled, the result buttons hidden, "&Abort" shown and
// the grid shows the hourglass; nothing else enables them, so no second scan can start inside
// the first and no dialog opened meanwhile can give them back. Afterwards the start buttons
// follow the ticks of the drive list again.
class ScanController final : public QObject {
  Q_OBJECT

 public:
  struct Controls {
    QList<QWidget*> startButtons;
    QWidget* closeButton = nullptr;
    DriveCheckList* driveList = nullptr;  // a start needs a ticked item
    QList<QWidget*> optionControls;       // the search's settings and the buttons that open a dialog
    QList<QMenu*> menus;                  // every command of these is out of reach during a scan
    QList<QWidget*> resultButtons;        // shown after a scan that found something
    QWidget* abortButton = nullptr;       // its click stops the scan
    QWidget* busyArea = nullptr;          // shows the hourglass during a scan
  };
  // What the window says about a scan's end.
  struct Messages {
    // The box after "&Abort": "LIST INCOMPLETE ... ABORTED BY USER" in this style, or none.
    std::optional<MessageStyle> abortBox = MessageStyle::Warning;
    bool nothingFound = true;  // "No files found." after a scan that found nothing
  };

  ScanController(QObject* parent, Controls controls, Messages messages);
  ScanController(QObject* parent, Controls controls) : ScanController(parent, std::move(controls), Messages()) {}

  // Runs one scan with the window's progress; scan says whether it found anything. Refused
  // (false, nothing runs) while another scan runs.
  bool run(const std::function<bool(Progress& progress)>& scan);
  bool running() const { return running_; }

  // "&Abort": the scan stops at its next test, and the abort box is shown.
  void abort();
  // Escape or closing the window during a scan: the scan stops at its next test, without a
  // box, and the window stays. False when no scan runs.
  bool stop();

 Q_SIGNALS:
  // Each report of the running scan (a folder of the walk, a phase of a search).
  void reported(const ProgressStatus& status);
  // A scan began or ended, after the controls were set for it.
  void runningChanged(bool running);

 private:
  void setRunning(bool running);
  void enableStart();

  Controls controls_;
  Messages messages_;
  WindowProgress progress_;
  QList<QPointer<QAction>> commandsTakenAway_;  // the menu commands the running scan disabled
  bool running_ = false;
};

}  // namespace tessaly
