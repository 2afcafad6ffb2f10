// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dates/date_query.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/common/date_texts.h"

namespace tessaly {
namespace {

// Two-digit years: 50 to 99 are 1950 to 1999, 00 to 49 are 2000 to 2049.
constexpr int kCenturyPivot = 1950;
constexpr int kYearsInCentury = 100;

// The date that inRange gives a stamp that does not unpack.
const QDate kDateOfInvalidStamp(1980, 1, 1);

}  // namespace

// The return after the switch is reached only for a kind outside the enum, and gives 0, a stamp
// without a date.
DosStamp DateQuery::chosenStamp(DosStamp access, DosStamp creation, DosStamp write) const {
  switch (kind) {
    case DateKind::Accessed: return access;
    case DateKind::Created: return creation;
    case DateKind::Modified: return write;
  }
  return 0;
}

// Stamp 0 is decided before any unpacking. The one-sided ranges compare only start and include
// that day itself. InBetween with start after end matches nothing.
bool DateQuery::inRange(DosStamp stamp) const {
  if (stamp == 0) return range == DateRange::OnOrBefore;
  const QDate date = stampUnpacks(stamp) ? stampDate(stamp) : kDateOfInvalidStamp;
  switch (range) {
    case DateRange::OnOrBefore: return date <= start;
    case DateRange::InBetween: return start <= date && date <= end;
    case DateRange::OnOrAfter: return date >= start;
  }
  return false;
}

QString dateKindTitle(DateKind kind) {
  switch (kind) {
    case DateKind::Accessed: return QCoreApplication::translate("DateQuery", "Last accessed");
    case DateKind::Created: return QCoreApplication::translate("DateQuery", "Created");
    case DateKind::Modified: return QCoreApplication::translate("DateQuery", "Modified");
  }
  return {};
}

// The translated pieces are joined in a fixed order: "Files", the kind, then the range. InBetween
// with Modified gives "Files Modified between " followed by both dates.
QString dateQueryTitle(const DateQuery& query) {
  QString range;
  switch (query.range) {
    case DateRange::OnOrBefore:
      range = QCoreApplication::translate("DateQuery", "before ") + shortDateText(query.start);
      break;
    case DateRange::InBetween:
      range = QCoreApplication::translate("DateQuery", "between ") + shortDateText(query.start) +
              QCoreApplication::translate("DateQuery", " and ") + shortDateText(query.end);
      break;
    case DateRange::OnOrAfter:
      range = QCoreApplication::translate("DateQuery", "after ") + shortDateText(query.start);
      break;
  }
  return QCoreApplication::translate("DateQuery", "Files ") + dateKindTitle(query.kind) + u' ' + range;
}

// A format with four-digit years is tried as it stands first. When that gives no valid date, the
// same format is tried with two-digit years, and a format with no year field gives an invalid
// date. Under "M/d/yy", "3/31/49" reads as 1949, which is below 1950, and becomes 2049, while
// "3/31/50" stays 1950.
QDate readTypedDate(const QString& text) {
  const QString format = shortDateFormat();
  const bool fourDigitYears = format.contains(QStringLiteral("yyyy"));
  if (fourDigitYears) {
    const QDate full = parseShortDate(text);
    if (full.isValid()) return full;
  }
  QString twoDigitFormat = format;
  if (fourDigitYears) twoDigitFormat.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
  if (!twoDigitFormat.contains(QStringLiteral("yy"))) return {};
  // Qt reads "yy" as a year of the 1900s.
  const QDate typed = QLocale().toDate(text.trimmed(), twoDigitFormat);
  if (!typed.isValid()) return {};
  return typed.year() < kCenturyPivot ? typed.addYears(kYearsInCentury) : typed;
}

}  // namespace tessaly
