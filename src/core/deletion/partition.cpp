// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/partition.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>

#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {

// QCollator compares in the user's locale with case ignored. std::sort is not stable, so paths the
// collator counts as equal may end up in either order.
void sortPanelEntries(std::vector<KnownFile>& entries) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(entries.begin(), entries.end(),
            [&](const KnownFile& a, const KnownFile& b) { return collator.compare(a.path, b.path) < 0; });
}

// Builds a new PathResolver on every call. A loop over many files should use the overload below
// and pass one resolver, so that each folder is resolved only once.
int protectionReasonOf(const QString& path, ProtectionCheck& check) {
  platform::PathResolver folders;
  return protectionReasonOf(path, check, folders);
}

// The path as given is asked about first, and a hit there returns its reason at once.
// isInExceptionList writes the reason into reason.
int protectionReasonOf(const QString& path, ProtectionCheck& check, platform::PathResolver& folders) {
  int reason = NotProtected;
  if (check.isInExceptionList(path, true, &reason)) return reason;
  // A file reached through a linked folder is the file at the link's target: /home/me/sys/x
  // with sys a link to /usr/lib removes /usr/lib/x.
  const QString realFolder = folders.resolved(platform::parentFolder(path));
  // If the parent folder cannot be resolved, only the check on the given path counts.
  if (realFolder.isEmpty()) return NotProtected;
  const QString realPath = platform::joinPath(realFolder, platform::fileNameOf(path));
  // The second check is skipped when resolving changed nothing, because the same path was already
  // asked about.
  if (realPath != path && check.isInExceptionList(realPath, true, &reason)) return reason;
  return NotProtected;
}

int protectionReasonOf(const platform::OpenFolder& parent, const QString& path, ProtectionCheck& check) {
  int reason = NotProtected;
  // The result of the check is ignored. The answer is whatever reason the check wrote, and
  // NotProtected if it wrote none.
  check.isInExceptionList(parent, path, &reason);
  return reason;
}

Partition partitionFiles(const std::vector<KnownFile>& files, ProtectionCheck& check,
                         const std::function<void(int)>& examined) {
  Partition result;
  platform::PathResolver folders;
  int count = 0;
  // The walk runs from the last file to the first, and examined gets the count before the
  // increment. For three files it is called with 0, 1 and 2, starting with the last file.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    if (examined) examined(count);
    ++count;
    (protectionReasonOf(file->path, check, folders) != NotProtected ? result.protectedFiles : result.toDelete)
        .push_back(*file);
  }
  // Both lists are sorted afterwards, so the reverse walk has no effect on the order shown in the
  // panels.
  sortPanelEntries(result.toDelete);
  sortPanelEntries(result.protectedFiles);
  return result;
}

QString protectionReasonMessage(const QString& path, ProtectionCheck& check) {
  const int reason = protectionReasonOf(path, check);
  const QString quoted = QCoreApplication::translate("Partition", "This file \"") + platform::displayPath(path) +
                         QCoreApplication::translate("Partition", "\" is on the Safe Harbor List ");
  // If the file's own path or its resolved path gives no reason, the entry is taken to have been
  // moved to the panel by the user.
  if (reason != NotProtected)
    return quoted + QCoreApplication::translate("Partition", "since the folder that it is stored in is ") +
           exceptionReasonText(reason);
  return quoted + QCoreApplication::translate("Partition", "because you moved it here.");
}

}  // namespace tessaly
