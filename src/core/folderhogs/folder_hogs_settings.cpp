// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_hogs_settings.h"

#include "core/common/settings_store.h"

namespace tessaly {
namespace {

const QString kSection = QStringLiteral("FolderHogs");
const QString kHiddenKey = QStringLiteral("IncludeHidden");
const QString kLengthsKey = QStringLiteral("ShowLengths");
const QString kSplitterKey = QStringLiteral("MapSplitter");

}  // namespace

FolderHogsSettings readFolderHogsSettings() {
  const IniView store = programSettings();
  FolderHogsSettings settings;
  settings.includeHidden = store.readInteger(kSection, kHiddenKey, 1) != 0;
  settings.showLengths = store.readInteger(kSection, kLengthsKey, 0) != 0;
  settings.mapSplitter = QByteArray::fromBase64(store.readString(kSection, kSplitterKey, {}).toLatin1());
  return settings;
}

void writeFolderHogsSettings(const FolderHogsSettings& settings) {
  const IniView store = programSettings();
  store.writeInteger(kSection, kHiddenKey, settings.includeHidden);
  store.writeInteger(kSection, kLengthsKey, settings.showLengths);
  store.writeString(kSection, kSplitterKey, QString::fromLatin1(settings.mapSplitter.toBase64()));
}

}  // namespace tessaly
