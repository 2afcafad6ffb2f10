// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/deleted_totals_view.h"

#include <QCoreApplication>

#include "core/common/count_texts.h"
#include "core/common/date_texts.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

QString notAvailableText() { return QCoreApplication::translate("DeletedTotalsView", "n/a"); }

// Only the count is checked: with 0 files, both boxes show "n/a" even when the byte total is not
// 0.
RemovalGroupTexts groupTexts(qint64 files, qint64 bytes) {
  if (files <= 0) return {notAvailableText(), notAvailableText()};
  return {fileCountText(files), byteCountText(bytes)};
}

}  // namespace

QString sinceText(qint64 dayNumber) {
  // A negative day number means counting has not begun, so the text is empty.
  if (dayNumber < 0) return {};
  // The day is shown at midnight of that date.
  return QCoreApplication::translate("DeletedTotalsView", "Since ") +
         safeDateText(QDateTime(dateOfDayNumber(dayNumber), QTime(0, 0)));
}

DeletedPageTexts deletedPageTexts(const RemovalTotals& totals) {
  // The values follow the field order of DeletedPageTexts: the archive totals fill the zipped
  // fields, and the last value fills freed.
  return {sinceText(totals.deletionStartDay),
          sinceText(totals.archiveStartDay),
          groupTexts(totals.deletedFiles, totals.deletedBytes),
          groupTexts(totals.archivedFiles, totals.archivedBytes),
          groupTexts(totals.trashedFiles, totals.trashedBytes),
          groupTexts(totals.linkedFiles, totals.linkedBytes),
          totals.freedBytes < 0 ? notAvailableText()
                                : QCoreApplication::translate("DeletedTotalsView", "%1 bytes")
                                      .arg(formatThousandsFloat(double(totals.freedBytes)))};
}

}  // namespace tessaly
