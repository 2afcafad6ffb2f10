// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/window_progress.h"

#include "core/common/dialogs.h"

namespace tessaly {

WindowProgress::WindowProgress(std::function<void(const ProgressStatus&)> showStatus)
    : showStatus_(std::move(showStatus)) {}

// The status text is shown before pending events run, so a repaint during the pump already shows
// it. Without a callback, only the events run.
void WindowProgress::report(const ProgressStatus& status) {
  if (showStatus_) showStatus_(status);
  pump();
}

void WindowProgress::pump() { eventPump_.letEventsRun(); }

// The failure is shown in the Error style through quietMessage.
void WindowProgress::failure(const QString& text) { dialogs().quietMessage(MessageStyle::Error, text); }

}  // namespace tessaly
