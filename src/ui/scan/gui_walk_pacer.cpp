// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/gui_walk_pacer.h"

namespace tessaly {

// Passes each folder the walk reports to the optional progress callback, then lets pending events
// run through eventPump_, so the window can repaint and take clicks during the walk. pump() runs
// events without any progress text.
GuiWalkPacer::GuiWalkPacer(std::function<void(const QString&)> showProgress) : showProgress_(std::move(showProgress)) {}

void GuiWalkPacer::progress(const QString& folder) {
  if (showProgress_) showProgress_(folder);
  pump();
}

void GuiWalkPacer::pump() { eventPump_.letEventsRun(); }

}  // namespace tessaly
