// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QComboBox>

#include "app/shots/shot_scenario.h"
#include "ui/scan/wild_card_window.h"

namespace tessaly::shots {
namespace {

const bool registered = registerShot({QStringLiteral("wildcard"), QStringLiteral("Wildcard pattern holding *.txt."),
                                      [](ShotContext&) -> std::vector<QWidget*> {
                                        auto* window = new TfrmWildCard;
                                        // setEditText puts the pattern in the edit field without
                                        // adding it to the combo box's list.
                                        window->cbWildCard->setEditText(QStringLiteral("*.txt"));
                                        return {window};
                                      }});

}  // namespace
}  // namespace tessaly::shots
