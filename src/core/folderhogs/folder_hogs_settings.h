// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace tessaly {

// What the folder hogs window remembers between openings.
struct FolderHogsSettings {
  bool includeHidden = true;
  bool showLengths = false;  // the files' lengths in place of the space they take on disk
  QByteArray mapSplitter;    // where the bar between the grid and the map was left
};

FolderHogsSettings readFolderHogsSettings();
void writeFolderHogsSettings(const FolderHogsSettings& settings);

}  // namespace tessaly
