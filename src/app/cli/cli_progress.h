// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/progress.h"

namespace tessaly::cli {

// The progress of a command-line run: nothing is shown while it works, and each failure is a
// line on stderr that makes the run fail.
class CliProgress final : public Progress {
 public:
  void failure(const QString& text) override;
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

}  // namespace tessaly::cli
