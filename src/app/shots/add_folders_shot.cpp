// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "core/common/settings_store.h"
#include "ui/scan/add_new_folder_window.h"

namespace tessaly::shots {
namespace {

const bool registered =
    registerShot({QStringLiteral("add-folders"), QStringLiteral("Add new folders with two folders listed."),
                  [](ShotContext&) -> std::vector<QWidget*> {
                    // The two folders are stored under "NewFolders" in the program settings before
                    // the window is constructed, so the list is already there when the window is
                    // made.
                    programSettings().writeList(QStringLiteral("NewFolders"),
                                                {QStringLiteral("/home/me/Music"), QStringLiteral("/srv/photos")});
                    return {new TfrmAddNewFolder};
                  }});

}  // namespace
}  // namespace tessaly::shots
