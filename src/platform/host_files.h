// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

class QFile;

namespace tessaly::platform {

// File operations on paths kept by the program, each handing the path's own bytes to the
// host (see host_path.h) and giving the host's reason when it fails.

// Removes a file (never a folder; a link is removed as a link).
bool removeFile(const QString& path, QString* reason);

// Opens a regular file for reading; a link in the last part of the path is refused.
bool openForReading(const QString& path, QFile* file, QString* reason);

// The path made absolute against the current folder (whose bytes are kept) and read as the
// system reads it: the parts before the last are resolved (links followed, "." and ".." taken
// as the system takes them, so "a/link/.." is the folder above the link's target); the last
// part is kept as written, without a "/" after it, unless it is "." or "..". Parts that do not
// exist stay as written, "//" and "/./" aside.
QString absolutePath(const QString& path);

// The path with every link, "." and ".." resolved; empty when it does not exist.
QString resolvedPath(const QString& path);

// absolutePath and resolvedPath for many paths in few folders (a command line of thousands of
// files, the files of one removal): the current folder is read once and each path resolved once.
// For one run only: a link changed meanwhile is not seen.
class PathResolver {
 public:
  QString absolutePath(const QString& path);
  QString resolved(const QString& path);

 private:
  QString current_;
  QHash<QString, QString> resolved_;
};

// Makes the folder and every missing folder above it.
bool makeFolders(const QString& path, QString* reason);

}  // namespace tessaly::platform
