// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "ui/lists/pattern_list_window.h"

namespace tessaly::shots {
namespace {

const bool registered = registerShot({QStringLiteral("pattern-lists"),
                                      QStringLiteral("The temporary file and keep list editors with their defaults."),
                                      [](ShotContext&) -> std::vector<QWidget*> {
                                        // Both editors are returned, and main's picture puts them
                                        // side by side in this order, temporary files on the left.
                                        return {new TfrmTempFiles(nullptr), new TfrmKeepFiles(nullptr)};
                                      }});

}  // namespace
}  // namespace tessaly::shots
