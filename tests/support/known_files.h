// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

}  // namespace tessaly::testkit
