// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "core/deletion/removal_run.h"

namespace tessaly {

// A path cut into its folder and its name's own bytes, as an act on the file needs them.
struct PathParts {
  QString folder;
  QByteArray name;
};
PathParts splitPath(const QString& path);

// The folders of listed files, opened by their paths (links on the way followed: the user's
// paths may pass through them); the file is then checked through the folder, so a folder that
// now leads elsewhere holds no file of the listing. Files of one folder come one after
// another, so the last folder opened is kept for the next file.
class HeldFolders {
 public:
  // Null with the host's reason when the folder cannot be opened.
  SharedFolder open(const QString& folder, QString* reason);

 private:
  QString lastPath_;
  SharedFolder last_;
};

}  // namespace tessaly
