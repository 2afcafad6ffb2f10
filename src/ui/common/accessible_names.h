// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tessaly {

// Gives each control of the window that takes the focus and has no accessible name the name of
// its caption: the label it is the buddy of, else its hint, else the label beside or above it in
// its layout, else the title of the group box around it. The window's controls are named now and
// again each time the window shows, so controls made later are named too; a name already given
// stays.
void nameControlsFromCaptions(QWidget* window);

}  // namespace tessaly
