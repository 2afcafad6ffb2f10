// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "ui/scan/select_extension_window.h"

namespace tessaly::shots {
namespace {

// Needs no files and leaves the work folder unused; the window is built and returned as it stands.
const bool registered = registerShot({QStringLiteral("select-extension"),
                                      QStringLiteral("Select a file extension over the known file types."),
                                      [](ShotContext&) -> std::vector<QWidget*> { return {new TfrmSelectExtension}; }});

}  // namespace
}  // namespace tessaly::shots
