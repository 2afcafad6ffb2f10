// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/size_texts.h"

#include <array>

#include "core/common/settings_store.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

constexpr double kUnit = 1024.0;
constexpr int kDecimals = 1;
const QString kSection = QStringLiteral("Display");
const QString kKey = QStringLiteral("SizeUnits");

}  // namespace

// Below 1,024 in either direction, the plain count is shown with "bytes". Otherwise the value is
// divided by 1,024 for KB, and again while it would round to 1024.0 or more, up to TB. So
// 1,572,864 bytes is 1536.0 KB, which is past 1023.95, and becomes 1.5 MB.
QString sizeText(qint64 bytes, SizeStyle style) {
  if (style == SizeStyle::Bytes) return formatThousands(bytes);
  static const std::array<QString, 4> units = {QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"),
                                               QStringLiteral("TB")};
  if (double(bytes) > -kUnit && double(bytes) < kUnit) return formatThousands(bytes) + QStringLiteral(" bytes");
  double value = double(bytes) / kUnit;
  size_t unit = 0;
  // Rounded to one decimal, 1023.96 KB would read "1024.0 KB": it goes up to "1.0 MB" instead.
  while (unit + 1 < units.size() && qAbs(value) >= kUnit - 0.05) {
    value /= kUnit;
    ++unit;
  }
  return formatDecimals(value, kDecimals) + u' ' + units[unit];
}

SizeStyle storedSizeStyle() {
  // Any stored value other than 0 means units; a missing or unreadable value reads as 0, which
  // means bytes.
  return programSettings().readInteger(kSection, kKey, 0) != 0 ? SizeStyle::Units : SizeStyle::Bytes;
}

void storeSizeStyle(SizeStyle style) { programSettings().writeInteger(kSection, kKey, style == SizeStyle::Units); }

}  // namespace tessaly
