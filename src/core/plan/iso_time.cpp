// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/iso_time.h"

#include <QDateTime>

namespace tessaly {
namespace {

constexpr qint64 kNanosecondsPerSecond = 1'000'000'000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

QString isoText(const QDateTime& local, qint64 nanoseconds) {
  const QDate date = local.date();
  const QTime time = local.time();
  QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                                   time.minute(), time.second());
  if (nanoseconds != 0) text += QString::asprintf(".%09lld", static_cast<long long>(nanoseconds));
  const int offsetMinutes = local.offsetFromUtc() / kSecondsPerMinute;
  const int magnitude = qAbs(offsetMinutes);
  text += QString::asprintf("%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / kMinutesPerHour,
                            magnitude % kMinutesPerHour);
  return text;
}

}  // namespace

QString isoLocalTime(qint64 nanosecondsSinceEpoch) {
  qint64 seconds = nanosecondsSinceEpoch / kNanosecondsPerSecond;
  qint64 fraction = nanosecondsSinceEpoch % kNanosecondsPerSecond;
  if (fraction < 0) {
    fraction += kNanosecondsPerSecond;
    --seconds;
  }
  return isoText(QDateTime::fromSecsSinceEpoch(seconds), fraction);
}

QString isoLocalTime(DosStamp stamp) {
  const QDateTime local = unpackDosStamp(stamp);
  return stamp == 0 || !local.isValid() ? QString() : isoText(local, 0);
}

}  // namespace tessaly
