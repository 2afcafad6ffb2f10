// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/inspect_shots.h"
#include "app/shots/shot_scenario.h"
#include "ui/inspect/details_window.h"

namespace tessaly::shots {
namespace {

// The constant holds registerShot's result, so the registration runs when the file's static
// objects are initialized, with no call from elsewhere.
const bool registered = registerShot(
    {QStringLiteral("details"), QStringLiteral("File Details of a small Windows program with version information."),
     [](ShotContext& context) -> std::vector<QWidget*> {
       // The sample program is written into the scenario's work folder, and its path opens the
       // details window, which has no parent.
       return {new TfrmDetails(writeSampleProgram(context.workFolder()), nullptr)};
     }});

}  // namespace
}  // namespace tessaly::shots
