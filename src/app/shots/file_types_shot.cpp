// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"
#include "ui/lists/stat_list_window.h"

namespace tessaly::shots {
namespace {

// The list window gets "Include" as its second argument. The context goes unused because the
// window shows only its defaults.
const bool registered = registerShot(
    {QStringLiteral("file-types"), QStringLiteral("The statistics file types editor with its defaults."),
     [](ShotContext&) -> std::vector<QWidget*> { return {new TfrmStatList(nullptr, QStringLiteral("Include"))}; }});

}  // namespace
}  // namespace tessaly::shots
