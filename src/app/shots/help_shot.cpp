// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "platform/xdg_paths.h"
#include "ui/common/help_window.h"

namespace tessaly::shots {
namespace {

const bool registered =
    registerShot({QStringLiteral("help"), QStringLiteral("The help viewer at the safe harbor page."),
                  [](ShotContext&) -> std::vector<QWidget*> {
                    // The page is looked up in platform::manualFolder(), so what appears depends
                    // on the manual found in that folder.
                    auto* viewer = new TfrmHelp(nullptr);
                    viewer->showPage(platform::manualFolder(), QStringLiteral("safe-harbor.html"));
                    return {viewer};
                  }});

}  // namespace
}  // namespace tessaly::shots
