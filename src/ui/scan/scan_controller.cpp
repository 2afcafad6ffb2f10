// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/scan_controller.h"

#include <QAbstractButton>
#include <QMenu>
#include <QWidget>

#include "core/walk/directory_walk.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly {

// Runs one scan at a time and sets the window's controls around it. run() hides the result
// buttons, marks the scan as running, calls the scan with progress_, then restores the controls
// and shows the result buttons or a "No files found." note. setRunning turns off the close button,
// drive list, options and the enabled menu commands, then re-enables exactly those commands
// afterwards, and shows the abort button and wait cursor. enableStart keeps the start buttons on
// only when idle and, if there is a drive list, at least one item is ticked. Progress reports are
// emitted again as reported.
ScanController::ScanController(QObject* parent, Controls controls, Messages messages)
    : QObject(parent),
      controls_(std::move(controls)),
      messages_(messages),
      progress_([this](const ProgressStatus& status) { Q_EMIT reported(status); }) {
  if (auto* abortButton = qobject_cast<QAbstractButton*>(controls_.abortButton))
    connect(abortButton, &QAbstractButton::clicked, this, &ScanController::abort);
  if (controls_.driveList)
    connect(controls_.driveList, &DriveCheckList::ticksChanged, this, &ScanController::enableStart);
  if (controls_.abortButton) controls_.abortButton->hide();
  enableStart();
}

bool ScanController::run(const std::function<bool(Progress&)>& scan) {
  // A call while a scan runs does nothing and returns false; true means the scan ran, not that it
  // found anything.
  if (running_) return false;
  // Clears a cancel left over from the previous scan.
  progress_.resetCancel();
  for (QWidget* button : controls_.resultButtons) button->hide();
  setRunning(true);
  const bool found = scan(progress_);
  setRunning(false);
  if (found) {
    for (QWidget* button : controls_.resultButtons) button->show();
  } else if (messages_.nothingFound) {
    showInfo(tr("No files found."));
  }
  return true;
}

// Unlike stop(), also hides the abort button and, when an abort box is configured, shows the
// list-incomplete message.
void ScanController::abort() {
  if (!running_) return;
  progress_.cancel();
  if (controls_.abortButton) controls_.abortButton->hide();
  if (messages_.abortBox) dialogs().message(*messages_.abortBox, listIncompleteText());
}

bool ScanController::stop() {
  if (!running_) return false;
  progress_.cancel();
  return true;
}

void ScanController::setRunning(bool running) {
  running_ = running;
  enableStart();
  if (controls_.closeButton) controls_.closeButton->setEnabled(!running);
  if (controls_.driveList) controls_.driveList->setEnabled(!running);
  for (QWidget* control : controls_.optionControls) control->setEnabled(!running);
  if (running) {
    for (QMenu* menu : controls_.menus) {
      for (QAction* command : menu->actions()) {
        // Only commands enabled right now are taken away, so commands disabled for other reasons
        // stay disabled after the scan.
        if (command->isSeparator() || !command->isEnabled()) continue;
        command->setEnabled(false);
        commandsTakenAway_.append(command);
      }
    }
  } else {
    // The QPointer skips any action deleted during the scan.
    for (const QPointer<QAction>& command : std::as_const(commandsTakenAway_))
      if (command) command->setEnabled(true);
    commandsTakenAway_.clear();
  }
  if (controls_.abortButton) controls_.abortButton->setVisible(running);
  if (controls_.busyArea) {
    if (running) {
      controls_.busyArea->setCursor(Qt::WaitCursor);
    } else {
      controls_.busyArea->unsetCursor();
    }
  }
  Q_EMIT runningChanged(running);
}

void ScanController::enableStart() {
  // Without a drive list, start depends only on whether a scan is running.
  const bool startable = !running_ && (!controls_.driveList || controls_.driveList->anyTicked());
  for (QWidget* button : controls_.startButtons) button->setEnabled(startable);
}

}  // namespace tessaly
