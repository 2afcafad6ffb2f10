// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/dialogs.h"

namespace tessaly {
namespace {

// Routes every message box through one Dialogs object. The object is held here as a plain, unowned
// pointer that setDialogs sets. While none is set, dialogs() falls back to a function-local
// RefusingDialogs, so showError, showWarning and showInfo never block.
Dialogs* installed = nullptr;

}  // namespace

Dialogs& dialogs() {
  static RefusingDialogs noUser;
  return installed ? *installed : noUser;
}

void setDialogs(Dialogs* implementation) { installed = implementation; }

void showError(const QString& text) { dialogs().message(MessageStyle::Error, text); }
void showWarning(const QString& text) { dialogs().message(MessageStyle::Warning, text); }
void showInfo(const QString& text) { dialogs().message(MessageStyle::Information, text); }

}  // namespace tessaly
