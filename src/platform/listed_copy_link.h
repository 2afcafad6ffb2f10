// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>

#include "platform/directory_reader.h"
#include "platform/file_snapshot.h"
#include "platform/listed_entry_acts.h"

namespace tessaly::platform {

// How a copy comes to share the kept copy's data.
enum class LinkKind : quint8 {
  SharedBlocks,  // a clone: its own file, whose blocks are the kept copy's until either is written
  HardLink,      // another name of the kept copy: one file from then on
};

// The folder's file system can give one file's blocks to another (btrfs, XFS, bcachefs).
bool sharesBlocks(const OpenFolder& folder);

// Puts a clone of, or a second name for, the kept file (open for reading, listed as keptSnapshot)
// in the place of the listed copy `name` of the folder. The new file is made under a temporary
// name in the same folder, and a clone is given the copy's owner, mode, extended attributes and
// times; then, while the copy and the kept file are both still as listed, it is renamed over the
// copy. So the copy's name always holds either the old file or one with its bytes, and anything
// that fails or changed on the way leaves the copy as it was and the temporary name gone.
// A hard link is refused across file systems and where owner, group or mode differ. A copy that
// is already the kept file is Done with nothing to do. The caller has compared the bytes.
ActResult replaceWithLink(const QFile& kept, const FileSnapshot& keptSnapshot, const OpenFolder& folder,
                          const char* name, const FileSnapshot& snapshot, LinkKind kind, QString* reason);

}  // namespace tessaly::platform
