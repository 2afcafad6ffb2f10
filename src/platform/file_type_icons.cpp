// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_type_icons.h"

#include <QMimeDatabase>

#include "platform/directory_reader.h"

namespace tessaly::platform {

QStringList fileTypeIconNames(const QString& path) {
  static const QMimeDatabase database;
  EntryStatus status;
  // pathStatus does not follow links, so a link, or a path that cannot be looked at, is typed by
  // its extension alone.
  const bool regular = pathStatus(path, &status) && status.kind == EntryStatus::File;
  const QMimeType type =
      database.mimeTypeForFile(path, regular ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension);
  if (!type.isValid()) return {};
  QStringList names{type.iconName()};
  // The generic name is added only when it differs, so the list holds no duplicate.
  if (type.genericIconName() != type.iconName()) names.append(type.genericIconName());
  return names;
}

}  // namespace tessaly::platform
