// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProgressBar>

#include "app/shots/shot_scenario.h"
#include "ui/common/standby_window.h"

namespace tessaly::shots {
namespace {

const bool registered = registerShot({QStringLiteral("standby"), QStringLiteral("Loading Files, a third of the way."),
                                      [](ShotContext&) -> std::vector<QWidget*> {
                                        auto* standBy = new TfrmStandBy;
                                        // Fixed, so the picture shows the bar a third of the way
                                        // without anything loading, as long as the bar keeps a
                                        // range of 0 to 100.
                                        standBy->bar->setValue(33);
                                        return {standBy};
                                      }});

}  // namespace
}  // namespace tessaly::shots
