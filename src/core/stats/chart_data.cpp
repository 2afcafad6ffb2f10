// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/chart_data.h"

#include <QLocale>

namespace tessaly {

// Numbers outside 1 to 12 are clamped: 0 gives red (index 0), and 15 gives gray (index 11).
Rgb chartColour(int number) { return kChartPalette[size_t(qBound(1, number, int(kChartPalette.size())) - 1)]; }

QString formatMark(double value, int maxDecimals, const QString& suffix) {
  const QLocale locale;
  QString text = locale.toString(value, 'f', maxDecimals);
  // Trimming happens only when there are decimals; with 0 decimals "100" would otherwise lose its
  // zeros and become "1". With 2 decimals, "45.30" becomes "45.3" and "45.00" becomes "45".
  if (maxDecimals > 0) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
  }
  // A small negative value, for example -0.004 with 2 decimals, prints "-0.00" and trims to "-0",
  // so it is shown as "0".
  if (text == locale.negativeSign() + u'0') text = QStringLiteral("0");
  return text + suffix;
}

}  // namespace tessaly
