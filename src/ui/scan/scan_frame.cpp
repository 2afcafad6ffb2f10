// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/scan_frame.h"

#include <QWidget>

namespace tessaly {

// The lists may be empty, and closeButton, abortButton and grid may be null; setScanning then
// skips them. abortStyle_ only decides the style of the box that abortClicked shows.
ScanFrame::ScanFrame(Controls controls, MessageStyle abortStyle)
    : controls_(std::move(controls)), abortStyle_(abortStyle) {}

// progress_ is set before the controls change, so running() is already true while they are
// disabled. Only the pointer is kept, so the caller's Progress must outlive the scan until finish.
void ScanFrame::begin(Progress& progress) {
  progress_ = &progress;
  for (QWidget* button : controls_.resultButtons) button->hide();
  setScanning(true);
}

// Clearing progress_ first makes any later abortClicked or stop do nothing. When nothing was
// found, the result buttons stay hidden from begin and only the info box appears.
void ScanFrame::finish(bool found) {
  progress_ = nullptr;
  setScanning(false);
  if (!found) {
    showInfo(QStringLiteral("No files found."));
    return;
  }
  for (QWidget* button : controls_.resultButtons) button->show();
}

// With no scan running, the click does nothing. Abort is hidden before the box is shown, so it
// cannot be clicked a second time to cancel again.
void ScanFrame::abortClicked() {
  if (!progress_) return;
  progress_->cancel();
  if (controls_.abortButton) controls_.abortButton->hide();
  dialogs().message(abortStyle_, QStringLiteral("LIST INCOMPLETE ... ABORTED BY USER"));
}

void ScanFrame::stop() {
  if (progress_) progress_->cancel();
}

// One switch serves both directions: true disables start, Close and the options, shows Abort and
// puts the wait cursor on the grid; false undoes each. The result buttons are handled by begin and
// finish instead.
void ScanFrame::setScanning(bool scanning) {
  for (QWidget* button : controls_.startButtons) button->setEnabled(!scanning);
  if (controls_.closeButton) controls_.closeButton->setEnabled(!scanning);
  for (QWidget* control : controls_.optionControls) control->setEnabled(!scanning);
  if (controls_.abortButton) controls_.abortButton->setVisible(scanning);
  if (controls_.grid) {
    if (scanning) {
      controls_.grid->setCursor(Qt::WaitCursor);
    } else {
      controls_.grid->unsetCursor();
    }
  }
}

}  // namespace tessaly
