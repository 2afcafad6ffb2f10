// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/archive_naming.h"

#include <QLocale>

#include "platform/path_names.h"
#include "platform/xdg_paths.h"

namespace tessaly {

// The fields are joined with no separator, each number padded to two digits: 6 September 1997 at
// 05:33 gives "06" + "Sep" + "97" + "05" + "33". The month name comes from the default QLocale, so
// the text follows the locale in use.
QString archiveTimeText(const QDateTime& when) {
  const QDate date = when.date();
  const QTime time = when.time();
  return QStringLiteral("%1%2%3%4%5")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(QLocale().monthName(date.month(), QLocale::ShortFormat))
      .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
      .arg(time.hour(), 2, 10, QLatin1Char('0'))
      .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString archiveFileName(const QString& folder, const QString& tag, const QString& drivePart, const QDateTime& when) {
  // An empty folder falls back on the home folder, so the name is always built under some folder.
  const QString base = folder.isEmpty() ? platform::homeFolder() : folder;
  return platform::joinPath(
      base, QStringLiteral("Drive-") + drivePart + u'-' + tag + archiveTimeText(when) + QStringLiteral(".zip"));
}

QString archiveEntryName(const QString& path) {
  // Every leading slash is removed, not just one: "//usr/a" gives "usr/a", and a path with no
  // leading slash comes back unchanged.
  QString name = path;
  while (name.startsWith(u'/')) name.remove(0, 1);
  return name;
}

QString archiveDrivePart(const QString& archivePath) {
  const QString name = platform::fileNameOf(archivePath);
  // The search ignores case, so "drive-" is found too. It takes the first match in the file name
  // only, not in the folders before it.
  const qsizetype start = name.indexOf(QStringLiteral("Drive-"), 0, Qt::CaseInsensitive);
  if (start < 0) return {};
  // 6 is the length of "Drive-". For "Drive-root-x06Sep970533.zip" the text starts at 6 and the
  // next '-' is at 10, giving "root". With no '-' after it, the rest of the name is returned,
  // ".zip" included.
  const qsizetype from = start + 6;
  const qsizetype end = name.indexOf(u'-', from);
  return name.mid(from, end < 0 ? -1 : end - from);
}

}  // namespace tessaly
