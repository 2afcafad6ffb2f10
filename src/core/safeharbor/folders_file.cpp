// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/folders_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/safeharbor/folder_entries.h"
#include "platform/xdg_paths.h"

namespace tessaly {

bool foldersFileExists() { return QFileInfo::exists(platform::foldersListPath()); }

QStringList readFoldersFile() {
  QFile file(platform::foldersListPath());
  // A missing file and an unreadable file both give an empty list; only foldersFileExists tells a
  // missing file apart.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  // Lines are split on LF and a trailing CR is dropped, so LF and CR LF files read alike. Blank
  // lines are skipped, including the empty piece after the final line break.
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) lines.append(QString::fromUtf8(line));
  }
  return lines;
}

bool saveFoldersFile(QStringList entries, QString* error) {
  const QString path = platform::foldersListPath();
  if (entries.isEmpty()) {
    // A file that is already absent counts as deleted. error is written only on failure, so it
    // must point somewhere whenever a failure can occur.
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    *error = QCoreApplication::translate("FoldersFile", "Cannot delete ") + path;
    return false;
  }
  // entries is taken by value, so sorting it leaves the caller's list unchanged.
  sortEntries(entries);
  // The result of mkpath is not checked; a folder that could not be made shows up as an open
  // failure below.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Written whole or not at all, so a failed save never leaves half a safe harbor behind.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    // Every entry, the last included, ends in CR LF.
    for (const QString& entry : std::as_const(entries)) file.write(entry.toUtf8() + "\r\n");
    if (file.commit()) return true;
  }
  *error =
      QCoreApplication::translate("FoldersFile", "Cannot write ") + path + QStringLiteral(": ") + file.errorString();
  return false;
}

}  // namespace tessaly
