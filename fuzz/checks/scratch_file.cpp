// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/checks/scratch_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace tessaly::fuzz {

// One folder per process: the static is made on the first call and removed at exit, so every
// scratch file shares it and a failure ends the run.
QString scratchFolder() {
  static QTemporaryDir folder;
  if (!folder.isValid()) {
    qFatal("No temporary folder for the checks: %s", qPrintable(folder.errorString()));
  }
  return folder.path();
}

void writeFile(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  // Truncate lets a shorter input fully replace a longer earlier one; a short write is as fatal as
  // a failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    qFatal("Cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

QString writeScratchFile(const QString& name, QByteArrayView bytes) {
  // A name with slashes needs its subfolder to exist already, or the write is fatal.
  const QString path = scratchFolder() + u'/' + name;
  writeFile(path, bytes);
  return path;
}

}  // namespace tessaly::fuzz
