// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_hogs_settings.h"

#include "core/common/settings_store.h"
#include "core/common/space_settings.h"

namespace tessaly {
namespace {

const QString kSection = QStringLiteral("FolderHogs");
const QString kSplitterKey = QStringLiteral("MapSplitter");

}  // namespace

FolderHogsSettings readFolderHogsSettings() {
  const IniView store = programSettings();
  FolderHogsSettings settings;
  // Shared with every window that measures space.
  settings.includeHidden = storedIncludeHidden();
  settings.showLengths = storedShowLengths();
  // The splitter state is kept as Base64 text in the FolderHogs section; a missing key reads as
  // the empty default and decodes to an empty array.
  settings.mapSplitter = QByteArray::fromBase64(store.readString(kSection, kSplitterKey, {}).toLatin1());
  return settings;
}

void writeFolderHogsSettings(const FolderHogsSettings& settings) {
  const IniView store = programSettings();
  // Writing these two changes them for every window that reads the shared values, not only this
  // one.
  storeIncludeHidden(settings.includeHidden);
  storeShowLengths(settings.showLengths);
  // Base64 is plain ASCII, so the Latin-1 conversion keeps every byte.
  store.writeString(kSection, kSplitterKey, QString::fromLatin1(settings.mapSplitter.toBase64()));
}

}  // namespace tessaly
