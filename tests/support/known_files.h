// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringList>
#include <vector>

#include "core/common/known_file.h"
#include "platform/directory_reader.h"

namespace tessaly::testkit {

// The file as a listing sees it now.
inline KnownFile listed(const QString& path) {
  platform::EntryStatus status;
  platform::pathStatus(path, &status);
  return {path, status.snapshot(), status.allocatedBytes};
}

inline std::vector<KnownFile> listedFiles(const QStringList& paths) {
  std::vector<KnownFile> files;
  for (const QString& path : paths) files.push_back(listed(path));
  return files;
}

inline QStringList pathsOf(const std::vector<KnownFile>& files) {
  QStringList paths;
  for (const KnownFile& file : files) paths.append(file.path);
  return paths;
}

// Writes other bytes of the same length into the file and puts its modification time back to
// the nanosecond: only its bytes tell that it changed.
inline void rewriteKeepingItsTime(const QString& path, char fill) {
  struct stat before;
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(file.size(), fill));
  }
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
  ASSERT_EQ(listed(path).snapshot.modifiedNanoseconds,
            qint64(before.st_mtim.tv_sec) * 1'000'000'000 + before.st_mtim.tv_nsec);
}

}  // namespace tessaly::testkit
