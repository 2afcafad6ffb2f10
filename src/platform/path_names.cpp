// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/path_names.h"

namespace tessaly::platform {

QString parentFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  // No slash, or only the leading one as in "/etc", gives "/"; "/home/a" gives "/home".
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Without a slash, -1 + 1 is 0 and the whole string is returned; "/home/a/" gives "".
QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString joinPath(const QString& folder, const QString& name) {
  if (folder.endsWith(u'/')) return folder + name;
  return folder + u'/' + name;
}

QString withTrailingSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString withoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace tessaly::platform
