// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPushButton>
#include <QRadioButton>

#include "app/shots/shot_scenario.h"
#include "ui/scan/which_drive_window.h"

namespace tessaly::shots {
namespace {

const bool registered = registerShot({QStringLiteral("which-drives"),
                                      QStringLiteral("The statistics wizard at its first step and at its file types."),
                                      [](ShotContext&) -> std::vector<QWidget*> {
                                        // Two windows of the same kind: this one stays at its
                                        // first step.
                                        auto* first = new TfrmWhichDrive;
                                        auto* third = new TfrmWhichDrive;
                                        // The handlers run in the order a user would click: Next
                                        // on the first step, the Selected choice, then Next on the
                                        // second step, leaving the wizard at its file types.
                                        third->btNext1Click();
                                        third->rbSelected->setChecked(true);
                                        third->btNext2Click();
                                        return {first, third};
                                      }});

}  // namespace
}  // namespace tessaly::shots
