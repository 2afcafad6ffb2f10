// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/statistics_labels.h"

#include <QCoreApplication>

namespace tessaly {

// This returns the untranslated source text, which the command line's reports use.
QString sizeClassLabel(int sizeClass) {
  // QT_TRANSLATE_NOOP only marks the strings for extraction, so the array holds the source text.
  // Entry 0 is empty so that a class number indexes the array directly.
  static const char* const kLabels[] = {"",
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "0 - 16K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "16K - 32K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "32K - 64K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "64K - 128K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "128K - 256K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "256K - 512K"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "512K - 1MB"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "1MB - 2MB"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "2MB - 4MB"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "4MB - 8MB"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "8MB - 16MB"),
                                        QT_TRANSLATE_NOOP("StatisticsLabels", "Over 16MB")};
  // Any class outside 1 to 12 gives an empty string instead of reading past the 13 entries.
  return sizeClass >= 1 && sizeClass <= 12 ? QString::fromLatin1(kLabels[sizeClass]) : QString();
}

// Entry 0, "Not recorded", is the class that ageToIndex gives for a negative day count.
QString ageClassLabel(int ageClass) {
  static const char* const kLabels[] = {
      QT_TRANSLATE_NOOP("StatisticsLabels", "Not recorded"),  QT_TRANSLATE_NOOP("StatisticsLabels", "<= 7 days"),
      QT_TRANSLATE_NOOP("StatisticsLabels", "8 - 30 days"),   QT_TRANSLATE_NOOP("StatisticsLabels", "31 - 60 days"),
      QT_TRANSLATE_NOOP("StatisticsLabels", "61 - 120 days"), QT_TRANSLATE_NOOP("StatisticsLabels", "121 - 365 days"),
      QT_TRANSLATE_NOOP("StatisticsLabels", "1 - 2 years"),   QT_TRANSLATE_NOOP("StatisticsLabels", "2 - 3 years"),
      QT_TRANSLATE_NOOP("StatisticsLabels", "3 - 4 years"),   QT_TRANSLATE_NOOP("StatisticsLabels", "Over 4 years")};
  // Any class outside 0 to 9 gives an empty string.
  return ageClass >= 0 && ageClass <= 9 ? QString::fromLatin1(kLabels[ageClass]) : QString();
}

// The label is converted back to Latin-1 so it serves as the lookup key under the same
// "StatisticsLabels" context it was marked with. An empty label is returned as is, with no lookup.
QString shownSizeClassLabel(int sizeClass) {
  const QString label = sizeClassLabel(sizeClass);
  return label.isEmpty() ? label : QCoreApplication::translate("StatisticsLabels", label.toLatin1().constData());
}

// This does the same as shownSizeClassLabel, for the age labels.
QString shownAgeClassLabel(int ageClass) {
  const QString label = ageClassLabel(ageClass);
  return label.isEmpty() ? label : QCoreApplication::translate("StatisticsLabels", label.toLatin1().constData());
}

}  // namespace tessaly
