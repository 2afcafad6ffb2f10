// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/removal_report.h"

#include <QCoreApplication>

#include "core/common/text_routines.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// An empty section adds nothing. A non-empty one is set off from any earlier lines by a blank
// line, then gives its heading and each path in display form.
void appendNamed(QStringList& lines, const QString& heading, const QStringList& paths) {
  if (paths.isEmpty()) return;
  if (!lines.isEmpty()) lines.append(QString());
  lines.append(heading);
  for (const QString& path : paths) lines.append(platform::displayPath(path));
}

}  // namespace

// Sections come in the order changed, then no matching copy, then failed. Failed files are only
// counted, not named. For example, two changed files and three failures give a heading, two paths,
// a blank line and the count line. keptBySafeHarbor is not reported here.
QString leftInPlaceText(const RemovalReport& report) {
  QStringList lines;
  appendNamed(lines,
              QCoreApplication::translate("RemovalReport",
                                          "These files changed since they were listed and were left in place:"),
              report.changed);
  appendNamed(lines,
              QCoreApplication::translate("RemovalReport",
                                          "These files were left in place because no copy of them that stays holds "
                                          "their contents any more, as one did when they were listed:"),
              report.noMatchingCopy);
  if (!report.failed.isEmpty()) {
    if (!lines.isEmpty()) lines.append(QString());
    lines.append(QCoreApplication::translate("RemovalReport", "%1 files could not be removed and were left in place.")
                     .arg(formatThousands(qint64(report.failed.size()))));
  }
  // When no section had entries, lines is empty and the result is an empty string.
  return lines.join(u'\n');
}

}  // namespace tessaly
