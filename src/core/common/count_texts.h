// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// A count with its noun in the form the count takes ("1 file", "2 files", "1,234 bytes"), in the
// user's language; the number has the locale's separators and the digits 0 to 9.
QString fileCountText(qint64 files);
QString byteCountText(qint64 bytes);
QString folderCountText(qint64 folders);

// The number that chooses a plural form: the count itself, or for a count beyond what a
// translation's rules take, one with the same last six digits, which is all any language's
// rules look at.
int pluralChooser(qint64 count);

}  // namespace tessaly
