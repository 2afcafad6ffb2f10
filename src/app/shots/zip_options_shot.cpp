// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "ui/archive/zip_options_window.h"

namespace tessaly::shots {
namespace {

const bool registered =
    registerShot({QStringLiteral("zip-options"), QStringLiteral("Archive Zip File Options with the home folder."),
                  [](ShotContext&) -> std::vector<QWidget*> {
                    // Static, so the string stays alive for the program's whole run; nothing here
                    // assigns it.
                    static QString archiveFolder;
                    return {new TfrmZipOptions(archiveFolder)};
                  }});

}  // namespace
}  // namespace tessaly::shots
