// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/xdg_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessaly::platform {
namespace {

// Takes the variable only when it is set and absolute: XDG_DATA_HOME=data falls back to the home
// folder's .local/share. cleanPath turns "/tmp/x/" into "/tmp/x".
QString xdgFolder(const char* variable, const QString& fallbackBelowHome) {
  const QString value = qEnvironmentVariable(variable);
  // The XDG rules ignore relative values.
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::cleanPath(homeFolder() + u'/' + fallbackBelowHome);
}

}  // namespace

QString homeFolder() { return QDir::homePath(); }
QString configHome() { return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }
QString dataHome() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }
QString cacheHome() { return xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache")); }

// Built on cacheHome, so a changed XDG_CACHE_HOME moves the thumbnail folder with it.
QString thumbnailCacheFolder() { return cacheHome() + QStringLiteral("/thumbnails"); }
QString homeTrashFolder() { return dataHome() + QStringLiteral("/Trash"); }

// The base is already cleaned, so plain appending gives no doubled "/".
QString hiveFilePath() { return configHome() + QStringLiteral("/tessaly/registry.ini"); }
QString foldersListPath() { return dataHome() + QStringLiteral("/tessaly/folders.txt"); }

QString manualFolder() {
  // Installed layout first (bin/../share/tessaly/manual), then the build tree.
  const QString appDir = QCoreApplication::applicationDirPath();
  // The first candidate holding an index.html wins, in the order installed layout, folder beside
  // the program, source tree.
  for (const QString& candidate : {appDir + QStringLiteral("/../share/tessaly/manual"),
                                   appDir + QStringLiteral("/manual"), QStringLiteral(TESSALY_SOURCE_MANUAL)}) {
    if (QFileInfo::exists(candidate + QStringLiteral("/index.html"))) return QDir::cleanPath(candidate);
  }
  // With no candidate found, the installed path is returned anyway, whether or not it exists.
  return QDir::cleanPath(appDir + QStringLiteral("/../share/tessaly/manual"));
}

QString translationsFolder() {
  const QString installed =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessaly/translations"));
  // The folder only has to exist; no translation file inside it is checked.
  return QFileInfo::exists(installed) ? installed : QStringLiteral(TESSALY_BUILD_TRANSLATIONS);
}

}  // namespace tessaly::platform
