// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tessaly::platform {
namespace {

constexpr int kDefaultColumns = 80;

}  // namespace

// isatty returns 1 only for a terminal, and 0 for a file or a pipe.
bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

int stderrColumns() {
  winsize size{};
  // A failed ioctl, as on a file or a pipe, and a terminal reporting 0 columns both give the
  // default.
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kDefaultColumns;
  return size.ws_col;
}

}  // namespace tessaly::platform
