// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// How the grids show a size: every byte, as the program always has, or in units people read.
enum class SizeStyle : quint8 { Bytes, Units };

// "12,345,678" for bytes; "512 bytes", "1.5 KB", "11.8 MB", "2.0 GB", "1.3 TB" in units of
// 1,024 with one decimal.
QString sizeText(qint64 bytes, SizeStyle style);

// The choice stored in the settings (bytes until the user chooses units).
SizeStyle storedSizeStyle();
void storeSizeStyle(SizeStyle style);

}  // namespace tessaly
