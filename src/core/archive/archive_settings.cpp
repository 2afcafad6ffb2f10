// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/archive_settings.h"

#include "core/common/settings_store.h"
#include "platform/xdg_paths.h"

namespace tessaly {
namespace {

// The keys under which the archive options sit in the program's settings store.
const QString kSection = QStringLiteral("ZipFile");
const QString kPathKey = QStringLiteral("Path");
const QString kCommentKey = QStringLiteral("Comment");

}  // namespace

// The home folder is passed as the default read, so a missing key still gives a folder to write
// to.
QString readArchiveFolder() { return programSettings().readString(kSection, kPathKey, platform::homeFolder()); }

QString readArchiveComment() { return programSettings().readString(kSection, kCommentKey, QString()); }

void writeArchiveOptions(const QString& folder, const QString& comment) {
  const IniView store = programSettings();
  store.writeString(kSection, kPathKey, folder);
  // Only the comment is cut, to its first kArchiveCommentLimit (80) characters: a 100-character
  // comment is stored as its first 80. The folder is written as given.
  store.writeString(kSection, kCommentKey, comment.left(kArchiveCommentLimit));
}

}  // namespace tessaly
