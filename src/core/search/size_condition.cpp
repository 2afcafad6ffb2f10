// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/size_condition.h"

#include <QCoreApplication>

namespace tessaly {

// LargerOrEqual and SmallerOrEqual both test against lower; upper is read only for Between, where
// both ends count, so Between 10 and 20 accepts 10 and 20.
bool SizeLimits::accepts(qint64 size) const {
  switch (condition) {
    case SizeCondition::LargerOrEqual: return size >= lower;
    case SizeCondition::SmallerOrEqual: return size <= lower;
    case SizeCondition::Between: return lower <= size && size <= upper;
  }
  return false;
}

// Multiplies by 1024 once per step of the unit's enum value: GB (3) gives 1024³ = 1,073,741,824.
qint64 bytesPerUnit(SizeUnit unit) {
  qint64 bytes = 1;
  for (int step = 0; step < int(unit); ++step) bytes *= kBytesPerKilobyte;
  return bytes;
}

QStringList sizeUnitTexts() {
  return {QCoreApplication::translate("SizeCondition", "bytes"), QCoreApplication::translate("SizeCondition", "KB"),
          QCoreApplication::translate("SizeCondition", "MB"), QCoreApplication::translate("SizeCondition", "GB")};
}

QString sizeUnitText(SizeUnit unit) { return sizeUnitTexts().at(int(unit)); }

SizeLimits sizeLimits(SizeCondition condition, int first, int second, SizeUnit unit) {
  const qint64 factor = bytesPerUnit(unit);
  // The numbers are widened to 64 bits before multiplying, so 2147483647 GB, about 2.3e18 bytes,
  // still fits.
  return SizeLimits{condition, qint64(first) * factor, qint64(second) * factor};
}

QString checkSizeNumbers(SizeCondition condition, int first, int second) {
  // Only Between checks the order of its numbers; equal numbers pass.
  if (condition == SizeCondition::Between && second < first) return kSecondNumberBelowFirst;
  return {};
}

}  // namespace tessaly
