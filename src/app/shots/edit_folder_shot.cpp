// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QLineEdit>

#include "app/shots/shot_scenario.h"
#include "ui/safeharbor/edit_folder_window.h"

namespace tessaly::shots {
namespace {

// The context goes unused because no sample files are needed. The path ends in a slash and cbAll
// is ticked, which is the state of a folder protected together with its sub-folders.
const bool registered = registerShot({QStringLiteral("edit-folder"),
                                      QStringLiteral("Edit Folder protecting a folder with its sub-folders."),
                                      [](ShotContext&) -> std::vector<QWidget*> {
                                        auto* editor = new TfrmEditFolder(nullptr);
                                        editor->Edit1->setText(QStringLiteral("/opt/acme/"));
                                        editor->cbAll->setChecked(true);
                                        return {editor};
                                      }});

}  // namespace
}  // namespace tessaly::shots
