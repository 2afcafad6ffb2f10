// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/cli_command.h"
#include "core/common/progress.h"

namespace tessaly::cli {

// The command line's progress: nothing is shown while a run goes; each failure is a line on
// stderr and makes the run fail. There is no one to press Cancel.
class CommandLineProgress final : public Progress {
 public:
  void failure(const QString& text) override {
    fail(text);
    failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

}  // namespace tessaly::cli
