// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_progress.h"

#include "app/cli/cli_command.h"

namespace tessaly::cli {

void CliProgress::failure(const QString& text) {
  fail(text);
  failed_ = true;
}

}  // namespace tessaly::cli
