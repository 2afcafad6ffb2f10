// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "core/common/progress.h"
#include "ui/common/event_pump.h"

namespace tessaly {

// The progress of a scan in its window: each report goes to the window's status text, pending
// events run through the program's one event pump (so "&Abort", repaints and resizes stay
// live), and a failure is an error box without the error sound.
class WindowProgress final : public Progress {
 public:
  explicit WindowProgress(std::function<void(const ProgressStatus&)> showStatus = {});

  void report(const ProgressStatus& status) override;
  void pump() override;
  void failure(const QString& text) override;

 private:
  std::function<void(const ProgressStatus&)> showStatus_;
  EventPump eventPump_;
};

}  // namespace tessaly
