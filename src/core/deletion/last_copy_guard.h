// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "core/common/progress.h"
#include "core/deletion/held_folders.h"
#include "core/search/copy_group.h"

namespace tessaly {

// The groups that a removal would leave without a copy: every file of the group is being
// removed, or the files that stay are gone or no longer as they were listed.
std::vector<size_t> groupsLeftWithoutCopy(const std::vector<CopyGroup>& groups, const std::vector<KnownFile>& removing);

// The groups, one line each: the first file's path and how many more the group has. Many
// groups end in a line that counts the rest.
QString groupLines(const std::vector<CopyGroup>& groups, const std::vector<size_t>& which);

// The question the deletion window asks before removing them.
QString lastCopyQuestion(const std::vector<CopyGroup>& groups, const std::vector<size_t>& which);

// The groups with everyCopyMayGo set for those the user accepted to lose (the answer to the
// question above).
std::vector<CopyGroup> withEveryCopyAccepted(std::vector<CopyGroup> groups, const std::vector<size_t>& accepted);

// The check made at the moment a copy is about to go: a copy of its group that stays (one not
// being removed) must still be the file that was listed and, in a group found by "Same
// contents", hold the very bytes of the copy, read now through both files' folders. So a copy
// whose kept twin was edited or replaced since the listing stays, and no run removes the last
// copy of any content, unless the user accepted that for the group (everyCopyMayGo). A file of
// no group is never held back. The kept copy found is the copy's twin, which a link run links
// the copy to.
class CopyGuard {
 public:
  CopyGuard(const std::vector<CopyGroup>& groups, const std::vector<KnownFile>& removing);

  // True when the copy may go now, its twin then set when one was looked for; the progress
  // lets events run during a long comparison, and a cancelled one keeps the copy.
  bool mayRemove(RemovalItem& copy, Progress& progress);

 private:
  std::optional<KeptTwin> twinOf(const KnownFile& kept, const RemovalItem& copy, bool compareBytes, Progress& progress);

  // Per group, the copies that stay; per removed path, its group.
  std::vector<std::vector<KnownFile>> kept_;
  std::vector<bool> sameContents_;
  std::vector<bool> everyCopyMayGo_;
  QHash<QString, size_t> groupOf_;
  HeldFolders keptFolders_;
};

}  // namespace tessaly
