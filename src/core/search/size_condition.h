// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tessaly {

enum class SizeCondition { LargerOrEqual, SmallerOrEqual, Between };
// The units of the size numbers, each 1,024 times the one before.
enum class SizeUnit { Bytes, KB, MB, GB };

// The window's numbers start at 250 (kilobytes).
inline constexpr int kDefaultSizeNumber = 250;
inline constexpr qint64 kBytesPerKilobyte = 1024;
// Bytes in one of the unit.
qint64 bytesPerUnit(SizeUnit unit);
// The texts of the unit list, in the order of SizeUnit: "bytes", "KB", "MB", "GB".
QStringList sizeUnitTexts();
QString sizeUnitText(SizeUnit unit);

// The byte limits of a search, both bounds inclusive. Only the lower one matters for the
// first two conditions.
struct SizeLimits {
  SizeCondition condition = SizeCondition::LargerOrEqual;
  qint64 lower = kDefaultSizeNumber * kBytesPerKilobyte;
  qint64 upper = kDefaultSizeNumber * kBytesPerKilobyte;

  bool accepts(qint64 size) const;
};

// The numbers run from 0 to the largest a spin box holds; in gigabytes that is far beyond
// any disk, and the limits in bytes still fit in 64 bits.
inline constexpr int kLargestSizeNumber = 2147483647;

inline const QString kSecondNumberBelowFirst =
    QCoreApplication::translate("SizeCondition", "The second number must be larger or equal than the first number");

// The limits of the window's two numbers in their unit.
SizeLimits sizeLimits(SizeCondition condition, int first, int second, SizeUnit unit);
// Empty when the numbers can be searched with, else the message to show.
QString checkSizeNumbers(SizeCondition condition, int first, int second);

}  // namespace tessaly
