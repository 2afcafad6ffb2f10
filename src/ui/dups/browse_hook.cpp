// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/browse_hook.h"

#include "ui/browse/browse_window.h"
#include "ui/common/app_state.h"

namespace tessaly {

void openBrowseWindow(QWidget* owner, const BrowseRequest& request) {
  TfrmBrowse::openOn(request.folder, request.pattern, request.file, owner, &appState().defaultZipPath);
}

}  // namespace tessaly
