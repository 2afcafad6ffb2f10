// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// What both deletion windows ask before sending files to the trash.
QString trashQuestion();

}  // namespace tessaly
