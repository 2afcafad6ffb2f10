// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "platform/listed_entry_acts.h"

namespace tessaly::platform {

// The desktop trash. A refusal leaves the file where it was; nothing is ever copied across
// file systems to reach a trash folder.
class Trash {
 public:
  virtual ~Trash() = default;
  // Moves the entry of the open folder into the trash while it is still the listed file;
  // Changed when it is not (a file that reached the trash and turned out to be another one is
  // put back), Failed with the host's reason when the trash refused.
  virtual ActResult moveToTrash(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot,
                                QString* reason) = 0;
};

// The freedesktop.org trash, written by the program itself: the home trash for files on the
// home trash's file system, otherwise the trash at the top of the file's own file system. What
// it writes is what file managers list and restore.
Trash& desktopTrash();

}  // namespace tessaly::platform
