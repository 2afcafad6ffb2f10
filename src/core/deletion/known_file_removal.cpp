// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/known_file_removal.h"

#include "core/deletion/held_folders.h"
#include "core/deletion/last_copy_guard.h"
#include "platform/directory_reader.h"

namespace tessaly {

RemovalReport removeKnownFiles(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups,
                               const RemovalOptions& options, Progress& progress) {
  RemovalReport report;
  RemovalRun run(options, progress, report);
  CopyGuard guard(groups, files);
  HeldFolders folders;
  ProgressStatus status;
  status.itemsTotal = qint64(files.size());
  for (const KnownFile& file : files) {
    if (run.stopped()) break;
    status.item = file.path;
    progress.report(status);
    ++status.itemsDone;
    const PathParts parts = splitPath(file.path);
    QString reason;
    const SharedFolder folder = folders.open(parts.folder, &reason);
    if (!folder) {
      // A folder that is gone took the file with it.
      platform::EntryStatus now;
      if (platform::pathStatus(file.path, &now))
        run.unreachable(file.path, reason);
      else
        report.changed.append(file.path);
      continue;
    }
    const RemovalItem item{folder, parts.name, file.path, file.snapshot};
    if (!guard.mayRemove(item, progress)) {
      if (!progress.cancelled()) report.noMatchingCopy.append(file.path);
      continue;
    }
    run.remove(item);
  }
  run.finish();
  return report;
}

}  // namespace tessaly
