// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/copy_linking.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

#include "core/deletion/held_folders.h"
#include "platform/listed_copy_link.h"

namespace tessaly {

// A file counts as proven only if its path text appears in a group marked as having the same
// contents; groups without that mark add nothing. An empty list of files gives false, so linking
// is never offered for no files.
bool everyFileIsAProvenCopy(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups) {
  QSet<QString> proven;
  for (const CopyGroup& group : groups) {
    if (!group.sameContents) continue;
    for (const KnownFile& copy : group.copies) proven.insert(copy.path);
  }
  return !files.empty() &&
         std::all_of(files.begin(), files.end(), [&](const KnownFile& file) { return proven.contains(file.path); });
}

// One HeldFolders serves every file, and any_of stops at the first file whose folder cannot share
// blocks. An empty list, or folders that all fail to open, gives false.
bool linkingNeedsHardLinks(const std::vector<KnownFile>& files) {
  HeldFolders folders;
  return std::any_of(files.begin(), files.end(), [&](const KnownFile& file) {
    const SharedFolder folder = folders.open(splitPath(file.path).folder, nullptr);
    // A folder that cannot be opened now is the run's to report.
    return folder && !platform::sharesBlocks(*folder);
  });
}

QString hardLinkQuestion() {
  return QCoreApplication::translate(
      "CopyLinking",
      "Some of these files are on a file system that cannot share blocks between files, so each copy there can only "
      "become a hard link: another name of the copy that stays. The copies then become one file, and a change to "
      "one is a change to all of them.\n\nLink them anyway?");
}

}  // namespace tessaly
