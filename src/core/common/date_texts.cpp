// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/date_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/common/long_time_texts.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

// Formats dates and times for display and parses short dates, always passing the result through
// withLatinDigits or LongTimeTexts. The short date format is one process-wide string, read from
// the locale on first use. setShortDateFormat replaces that string, and both shortDateText and
// parseShortDate read it, so writing and reading follow the same format. relativeDateBetween
// compares calendar days, Sunday-based weeks and calendar months. dayNumber and dateOfDayNumber
// convert between dates and a day count from 30 December 1899.
QString& processShortDateFormat() {
  static QString format = QLocale().dateFormat(QLocale::ShortFormat);
  return format;
}

// 1 = Sunday ... 7 = Saturday.
int sundayBasedDayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

// Appends an English "s" only for counts above one, so 1 gives " mon" and 3 gives " mon" plus "s".
QString plural(qint64 count) { return count > 1 ? QStringLiteral("s") : QString(); }

}  // namespace

// Only the first "yy" is widened, and only when no "yyyy" exists: "d.M.yy" becomes "d.M.yyyy" by
// inserting "yy" at that index. Only the first "MMM" is cut to "MM", so "MMMM" would become "MMM".
QString fix2000(const QString& shortDateFormat) {
  QString format = shortDateFormat;
  if (!format.contains(QStringLiteral("yyyy"))) {
    const qsizetype yy = format.indexOf(QStringLiteral("yy"));
    if (yy >= 0) format.insert(yy, QStringLiteral("yy"));
  }
  const qsizetype mmm = format.indexOf(QStringLiteral("MMM"));
  if (mmm >= 0) format.replace(mmm, 3, QStringLiteral("MM"));
  return format;
}

QString shortDateFormat() { return processShortDateFormat(); }
void setShortDateFormat(const QString& format) { processShortDateFormat() = format; }

// " t" is removed before the lone 't' so that no blank is left where a trailing zone stood.
// trimmed() then drops a blank left by a leading zone.
QString longTimeFormat() {
  QString format = QLocale().timeFormat(QLocale::LongFormat);
  format.remove(QStringLiteral(" t"));
  format.remove(u't');
  return format.trimmed();
}

QString shortDateText(const QDate& date) { return withLatinDigits(QLocale().toString(date, shortDateFormat())); }
QString longDateText(const QDate& date) { return withLatinDigits(QLocale().toString(date, QLocale::LongFormat)); }
QString longTimeText(const QTime& time) { return LongTimeTexts().text(time); }

QDate parseShortDate(const QString& text) { return QLocale().toDate(text.trimmed(), shortDateFormat()); }

QString safeDateText(const QDateTime& dateTime) {
  // A null or invalid date time shows the fixed date 1 January 1980 instead of an empty text.
  if (!dateTime.isValid() || !dateTime.date().isValid()) return shortDateText(QDate(1980, 1, 1));
  return shortDateText(dateTime.date());
}

// Only the date parts are compared, so times of day never change the result. Days are counted in
// absolute value, and future tells the direction.
QString relativeDateBetween(const QDateTime& reference, const QDateTime& date) {
  if (!date.isValid() || !reference.isValid()) return {};
  const QDate r = reference.date();
  const QDate d = date.date();
  const bool future = d > r;
  const qint64 days = qAbs(r.daysTo(d));
  if (days == 0) return QCoreApplication::translate("DateTexts", "Today");
  if (days == 1)
    return future ? QCoreApplication::translate("DateTexts", "Tomorrow")
                  : QCoreApplication::translate("DateTexts", "Yesterday");

  qint64 weeks = 0;
  if (future) {
    // 7 minus the reference's Sunday-based weekday is the number of days left in its week. For a
    // Wednesday reference (4), any date up to 3 days ahead, the Saturday, is "This week".
    if (7 - sundayBasedDayOfWeek(r) >= days) return QCoreApplication::translate("DateTexts", "This week");
    // Counts the Sunday boundaries crossed from the reference. Wednesday (4) plus 5 days gives (5
    // + 3) / 7 = 1, "Next week", while 11 days gives 2 and falls through to the longer forms.
    weeks = (days + sundayBasedDayOfWeek(r) - 1) / 7;
    if (weeks < 2) return QCoreApplication::translate("DateTexts", "Next week");
  } else {
    // For past dates the count starts from the earlier date's weekday. Friday (6) to the Monday 3
    // days later gives (3 + 5) / 7 = 1, "Last week", and Monday (2) to Friday gives 0.
    weeks = (days + sundayBasedDayOfWeek(d) - 1) / 7;
    if (weeks == 0) return QCoreApplication::translate("DateTexts", "This week");
    if (weeks == 1) return QCoreApplication::translate("DateTexts", "Last week");
  }

  const QDate later = future ? d : r;
  const QDate earlier = future ? r : d;
  // Counts calendar months and ignores the day of the month, so 31 January to 1 March counts 2.
  const qint64 months = (later.year() * 12 + later.month()) - (earlier.year() * 12 + earlier.month());
  const qint64 yearSpan = later.year() - earlier.year();
  if (months < 3)
    return QString::number(weeks) + (future ? QCoreApplication::translate("DateTexts", " wks")
                                            : QCoreApplication::translate("DateTexts", " wks ago"));
  if (yearSpan <= 2) {
    return QString::number(months) + QCoreApplication::translate("DateTexts", " mon") + plural(months) +
           (future ? QString() : QCoreApplication::translate("DateTexts", " ago"));
  }
  // restMonths is 12 plus the month difference, so it lies between 1 and 23. From 2020-11 to
  // 2024-02, yearSpan is 4 and months is 39, giving 3 years and 39 - 36 = 3 months. From 2020-02
  // to 2024-05, restMonths is 15, which is carried to 4 years and 3 months.
  qint64 years = yearSpan - 1;
  qint64 restMonths = months - 12 * (yearSpan - 1);
  if (restMonths >= 12) {
    years += restMonths / 12;
    restMonths %= 12;
  }
  if (future) {
    QString text = QString::number(years) + QCoreApplication::translate("DateTexts", " yrs");
    if (restMonths > 0)
      text +=
          u' ' + QString::number(restMonths) + QCoreApplication::translate("DateTexts", " mon") + plural(restMonths);
    return text;
  }
  // The past form ends in the word appended on the last line, after the optional months and their
  // trailing blank.
  QString text = QString::number(years) + QCoreApplication::translate("DateTexts", " yrs ");
  if (restMonths > 0)
    text += QString::number(restMonths) + QCoreApplication::translate("DateTexts", " mon") + plural(restMonths) + u' ';
  return text + QStringLiteral("ago");
}

namespace {
// Day 0 is this date, so 1 January 1900 is day 2 and earlier dates give negative numbers.
const QDate kDayNumberEpoch(1899, 12, 30);
}  // namespace

qint64 dayNumber(const QDate& date) { return kDayNumberEpoch.daysTo(date); }

// The inverse of dayNumber: dateOfDayNumber(dayNumber(d)) gives d back.
QDate dateOfDayNumber(qint64 number) { return kDayNumberEpoch.addDays(number); }

}  // namespace tessaly
