// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/grid/found_files.h"

namespace tessaly {

// One folder's files as the browse window lists them: the regular files whose names match the
// pattern, hidden ones (a leading dot) and anything that is not a regular file (a link
// included) left out, in name order, with their total size and the space they take on the disk
// (a file with two names in the folder takes its blocks once). A folder that is a link lists
// nothing.
struct FolderFiles {
  std::shared_ptr<FoundFiles> files = std::make_shared<FoundFiles>();
  qint64 totalBytes = 0;
  qint64 diskBytes = 0;
};
FolderFiles listFolderFiles(const QString& folder, const QString& pattern);

// The sub-folders the browse window's folder list offers, in name order: real folders only (a
// link to a folder is a system entry, never entered), hidden ones left out.
QStringList visibleSubFolders(const QString& folder);

// What the window shows for a folder asked for: the path read as the system reads it
// ("/a/link/.." is the folder above the link's target, see platform::absolutePath), and when
// that is not a real folder that opens (a link to a folder, removed since it was listed
// elsewhere, not a folder) the nearest real folder above it.
QString nearestOpenFolder(const QString& folder);

}  // namespace tessaly
