// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

#include "app/cli/cli_command.h"
#include "core/common/progress.h"

namespace tessaly::cli {

// The progress of a command-line run. When standard error is a terminal and --quiet was not
// given, one line there shows the phase, the files and the bytes done so far and the folder
// being read, redrawn a few times a second and cleared at the end. Each failure is a line on
// stderr that makes the run fail.
class CliProgress final : public Progress {
 public:
  explicit CliProgress(const Arguments& arguments);
  ~CliProgress() override;
  CliProgress(const CliProgress&) = delete;
  CliProgress& operator=(const CliProgress&) = delete;

  void report(const ProgressStatus& status) override;
  void failure(const QString& text) override;
  bool failed() const { return failed_; }
  void clearLine();

 private:
  bool shown_;
  bool lineShown_ = false;
  bool failed_ = false;
  QString lastPhase_;
  QElapsedTimer sinceDrawn_;
};

// Clears the progress line being shown, if any, before other text goes to the terminal.
void clearProgressLine();

// --quiet, for the commands whose runs show progress.
Option quietOption();

// The progress line of a status: "Comparing first blocks: 1200 of 5000 files, 4915200 of
// 20480000 bytes", or for a walk "Reading: 1200 files, 4915200 bytes: /home/u/Music".
QString progressLine(const ProgressStatus& status);

}  // namespace tessaly::cli
