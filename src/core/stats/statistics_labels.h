// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// "0 - 16K" ... "Over 16MB" for size classes 1 to 12.
QString sizeClassLabel(int sizeClass);
// "Not recorded", "<= 7 days" ... "Over 4 years" for age classes 0 to 9.
QString ageClassLabel(int ageClass);
// The same labels as the windows show them, through the translation (the command line's reports
// keep the labels above).
QString shownSizeClassLabel(int sizeClass);
QString shownAgeClassLabel(int ageClass);

}  // namespace tessaly
