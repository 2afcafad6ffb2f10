// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

namespace tessaly {

// Installs the program's translations for the locale: the English plural forms ("1 file"),
// which the English source texts lack, always; then Qt's own texts and the program's texts in
// the locale's language, when they are installed. A language without a translation stays
// English. Call once, after the application object is made.
void installTranslations(const QLocale& locale);

}  // namespace tessaly
