// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLineEdit>

#include "app/shots/shot_scenario.h"
#include "ui/archive/folder_name_window.h"

namespace tessaly::shots {
namespace {

const bool registered =
    registerShot({QStringLiteral("folder-name"), QStringLiteral("Create Sub-folder with a name typed."),
                  [](ShotContext&) -> std::vector<QWidget*> {
                    // The scenario sets the title itself. Edit1 holds a name as a user would have
                    // typed it.
                    auto* window = new TfrmGetFolderName;
                    window->setWindowTitle(QStringLiteral("Create Sub-folder"));
                    window->Edit1->setText(QStringLiteral("restored"));
                    return {window};
                  }});

}  // namespace
}  // namespace tessaly::shots
