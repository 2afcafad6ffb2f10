// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dups/report_title.h"

#include <QCoreApplication>

namespace tessaly {

QString duplicatesReportTitle(const ReportTitleSettings& settings) {
  const QString unit = sizeUnitText(settings.unit);
  const QString first = QString::number(settings.first);
  QString title = settings.findDups ? QCoreApplication::translate("ReportTitle", "Duplicates ")
                                    : QCoreApplication::translate("ReportTitle", "File Hogs ");
  switch (settings.condition) {
    case SizeCondition::LargerOrEqual:
      title += QCoreApplication::translate("ReportTitle", "larger or equal to ") + first;
      break;
    case SizeCondition::SmallerOrEqual:
      title += QCoreApplication::translate("ReportTitle", "smaller or equal to ") + first;
      break;
    case SizeCondition::Between:
      // Between names the unit after the first bound here, and the shared line below adds it after
      // the second.
      title += QCoreApplication::translate("ReportTitle", "in between ") + first + u' ' + unit +
               QCoreApplication::translate("ReportTitle", " and ") + QString::number(settings.second);
      break;
  }
  // The unit is appended for every condition, after the only or last number, then the pattern as
  // given.
  title += u' ' + unit + QCoreApplication::translate("ReportTitle", " matching ") + settings.pattern +
           QCoreApplication::translate("ReportTitle", " on drive(s) ");
  // Entries keep their order, each followed by one blank, so the title ends with a blank when any
  // entry is ticked; with none it ends at "on drive(s) ".
  for (const QString& entry : settings.tickedEntries) title += entry + u' ';
  return title;
}

}  // namespace tessaly
