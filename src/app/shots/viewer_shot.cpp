// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/inspect_shots.h"
#include "app/shots/shot_scenario.h"
#include "ui/inspect/file_viewer.h"
#include "ui/inspect/view_window.h"

namespace tessaly::shots {
namespace {

const bool registered = registerShot({QStringLiteral("viewer"),
                                      QStringLiteral("The file viewer showing a small Windows program in hexadecimal."),
                                      [](ShotContext& context) -> std::vector<QWidget*> {
                                        // Opens the sample program written into the work folder.
                                        auto* view = new TfrmView(writeSampleProgram(context.workFolder()), nullptr);
                                        // Triggering the action runs its handlers as a menu click
                                        // would, so the view switches to hexadecimal.
                                        view->HexMode1->trigger();
                                        return {view};
                                      }});

}  // namespace
}  // namespace tessaly::shots
