// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dups/pair_texts.h"

#include <QCoreApplication>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

// Precondition: smaller is above zero; both callers return earlier for an empty smaller file.
constexpr int kPercent = 100;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Eight hexadecimal digits cover every 32-bit value, so no checksum text grows past the padded
// width.
constexpr int kCrcDigits = 8;
constexpr int kHexBase = 16;
// The version lists are compared line by line only when both have more than one line.
constexpr qsizetype kLeastComparedVersionLines = 2;

const QString kNoDate = QStringLiteral("???");

// (a - b) * 100 / b in whole numbers, without overflowing for large files.
qint64 percentAbove(qint64 larger, qint64 smaller) {
  const qint64 difference = larger - smaller;
  // Splitting the difference into quotient and remainder keeps difference * 100 from being formed
  // whole, and the result truncates: 150 over 100 gives 0 + 50 * 100 / 100 = 50, while 1,001 over
  // 1,000 gives 0 + 100 / 1,000 = 0.
  return difference / smaller * kPercent + difference % smaller * kPercent / smaller;
}

// A date-time that can be compared: none for a missing or unreadable stamp.
QDateTime comparableDateTime(DosStamp stamp) { return stamp == 0 ? QDateTime() : unpackDosStamp(stamp); }

// Zero-padded to at least two digits: 5 reads "05", 12 stays "12".
QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString dateTimeRowText(DosStamp stamp, const QDateTime& now) {
  const QString date = stampDateText(stamp);
  if (date.isEmpty()) return kNoDate;
  return date + u' ' + stampTimeText(stamp) + QStringLiteral("  ") + relativeDateBetween(now, unpackDosStamp(stamp));
}

PairSideTexts pairSideTexts(const FileDetails& details, const QString& name, const QString& folder,
                            const QDateTime& now) {
  PairSideTexts texts;
  texts.name = name;
  texts.folder = folder;
  texts.size = formatThousands(details.size) + QCoreApplication::translate("PairTexts", " bytes");
  texts.type = details.type;
  texts.created = dateTimeRowText(details.creation, now);
  texts.modified = dateTimeRowText(details.modification, now);
  // Access is shown by date only, in the row and in the simple view's line; the creation and
  // modification rows carry the time too.
  texts.accessed = dateRowText(details.access, now);
  texts.attributes = attributesText(details.attributes);
  texts.accessLine = QCoreApplication::translate("PairTexts", "Accessed : ") +
                     relativeDateBetween(now, unpackDosStamp(details.access));
  texts.createdLine = QCoreApplication::translate("PairTexts", "Created : ") + stampDateText(details.creation);
  return texts;
}

QString sizeComparison(qint64 left, qint64 right) {
  if (left == right) return QCoreApplication::translate("PairTexts", "Same size");
  // Here the right file is the smaller one, and the percentage is how much the left exceeds it:
  // left 300, right 200 gives 50, "50% smaller".
  if (right < left) {
    if (right == 0) return QCoreApplication::translate("PairTexts", "Empty file");
    const qint64 percent = percentAbove(left, right);
    // Zero comes out when the difference is under one percent of the smaller size.
    return percent <= 0 ? QCoreApplication::translate("PairTexts", "Slightly smaller")
                        : QString::number(percent) + QCoreApplication::translate("PairTexts", "% smaller");
  }
  if (left == 0) return QCoreApplication::translate("PairTexts", "Larger (left file is empty)");
  const qint64 percent = percentAbove(right, left);
  return percent <= 0 ? QCoreApplication::translate("PairTexts", "Slightly larger")
                      : QString::number(percent) + QCoreApplication::translate("PairTexts", "% larger");
}

QString creationComparison(DosStamp left, DosStamp right) {
  const QDateTime leftTime = comparableDateTime(left);
  const QDateTime rightTime = comparableDateTime(right);
  // A zero stamp, or one that unpacks to an invalid date-time, leaves nothing to compare.
  if (!leftTime.isValid() || !rightTime.isValid()) return kNoDate;
  // Equal packed stamps are the same moment as far as the stamps can tell.
  if (left == right) return QCoreApplication::translate("PairTexts", "Same Creation Date/Time");
  // Counted in calendar dates, so 23:00 one day against 01:00 the next reads "1 days newer".
  const qint64 days = leftTime.date().daysTo(rightTime.date());
  if (days > 0) return QString::number(days) + QCoreApplication::translate("PairTexts", " days newer");
  if (days < 0) return QString::number(-days) + QCoreApplication::translate("PairTexts", " days older");
  // Only the same date reaches here, so the gap is under a day and seconds are dropped: 10:00:00
  // against 13:25:30 is 12,330 seconds, "03 hrs 25 min newer".
  const qint64 seconds = leftTime.secsTo(rightTime);
  const qint64 apart = qAbs(seconds);
  return twoDigits(apart / kSecondsPerHour) + QCoreApplication::translate("PairTexts", " hrs ") +
         twoDigits(apart % kSecondsPerHour / kSecondsPerMinute) + QCoreApplication::translate("PairTexts", " min") +
         (seconds > 0 ? QCoreApplication::translate("PairTexts", " newer")
                      : QCoreApplication::translate("PairTexts", " older"));
}

NewerSide newerSide(DosStamp left, DosStamp right, bool wholeDays) {
  if (left == 0 || right == 0) return NewerSide::Unknown;
  // The packed form orders as time does: the date in the high half, the time of day below.
  constexpr int kDateShift = 16;
  if (wholeDays) {
    // With the time of day shifted out, two stamps of one date compare as Same.
    left >>= kDateShift;
    right >>= kDateShift;
  }
  if (left == right) return NewerSide::Same;
  return left > right ? NewerSide::Left : NewerSide::Right;
}

QString crcText(quint32 value) {
  // Padded with blanks, not zeros, before the letters are raised: 0xabc reads "     ABC".
  return QStringLiteral("%1").arg(value, kCrcDigits, kHexBase, QLatin1Char(' ')).toUpper();
}

QStringList pairVersionLines(const QStringList& versionLines) {
  return versionLines.isEmpty() ? QStringList{QCoreApplication::translate("PairTexts", "Extended profile absent")}
                                : versionLines;
}

std::vector<bool> differingVersionLines(const QStringList& lines, const QStringList& other) {
  std::vector<bool> differs(size_t(lines.size()), false);
  if (lines.size() < kLeastComparedVersionLines || other.size() < kLeastComparedVersionLines) return differs;
  // A line past the other list's end counts as differing: three lines against two marks the third;
  // lines the other list has beyond this one are not marked.
  for (qsizetype i = 0; i < lines.size(); ++i) differs[size_t(i)] = i >= other.size() || lines[i] != other[i];
  return differs;
}

}  // namespace tessaly
