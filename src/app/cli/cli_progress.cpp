// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_progress.h"

#include <cstdio>

#include "core/common/text_routines.h"
#include "platform/host_path.h"
#include "platform/terminal.h"

namespace tessaly::cli {
namespace {

const QString kQuietOption = QStringLiteral("quiet");

// The line is drawn again at most this often; a new phase is drawn at once.
constexpr qint64 kRedrawMilliseconds = 100;

// The progress whose line is on the terminal now.
CliProgress* shownLine = nullptr;

// "1200" or "1200 of 5000".
QString count(qint64 done, qint64 total) {
  return total < 0 ? formatThousands(done) : formatThousands(done) + QStringLiteral(" of ") + formatThousands(total);
}

}  // namespace

Option quietOption() {
  return {kQuietOption,
          u'q',
          {},
          QStringLiteral("Shows no progress. Without it, a line on standard error shows the phase, the files and "
                         "bytes done and the folder being read, when standard error is a terminal."),
          Completion::Nothing,
          {}};
}

QString progressLine(const ProgressStatus& status) {
  QString line = (status.phase.isEmpty() ? QStringLiteral("Reading") : status.phase) + QStringLiteral(": ") +
                 count(status.itemsDone, status.itemsTotal) + QStringLiteral(" files, ") +
                 count(status.bytesDone, status.bytesTotal) + QStringLiteral(" bytes");
  if (!status.item.isEmpty()) line += QStringLiteral(": ") + platform::displayPath(status.item);
  return line;
}

CliProgress::CliProgress(const Arguments& arguments)
    : shown_(!arguments.isSet(kQuietOption) && platform::stderrIsTerminal()) {}

CliProgress::~CliProgress() { clearLine(); }

void CliProgress::report(const ProgressStatus& status) {
  if (!shown_) return;
  const bool newPhase = status.phase != lastPhase_;
  if (lineShown_ && !newPhase && !sinceDrawn_.hasExpired(kRedrawMilliseconds)) return;
  lastPhase_ = status.phase;
  sinceDrawn_.start();
  // Cut to the terminal's width, so the line never wraps and "\r" returns to its start.
  const QString line = progressLine(status).left(platform::stderrColumns() - 1);
  std::fputs(("\r\x1b[K" + platform::encodePath(line)).constData(), stderr);
  std::fflush(stderr);
  lineShown_ = true;
  shownLine = this;
}

void CliProgress::failure(const QString& text) {
  printError(text);
  failed_ = true;
}

void CliProgress::clearLine() {
  if (!lineShown_) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  lineShown_ = false;
  shownLine = nullptr;
}

void clearProgressLine() {
  if (shownLine) shownLine->clearLine();
}

}  // namespace tessaly::cli
