// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/held_folders.h"

#include "platform/folder_removal.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {

// Only the last name is encoded into host bytes; the parent stays a path string, which open()
// below takes.
PathParts splitPath(const QString& path) {
  return {platform::parentFolder(path), platform::encodePath(platform::fileNameOf(path))};
}

SharedFolder HeldFolders::open(const QString& folder, QString* reason) {
  if (last_ && folder == lastPath_) return last_;
  auto opened = std::make_shared<platform::OpenFolder>(platform::openFolderPath(folder, reason));
  // A failed open returns null without touching the cache, so the folder opened before stays kept
  // for the next file.
  if (!opened->isOpen()) return {};
  lastPath_ = folder;
  last_ = std::move(opened);
  return last_;
}

}  // namespace tessaly
