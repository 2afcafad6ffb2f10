// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/known_file_removal.h"

#include <QSet>
#include <algorithm>

#include "core/deletion/held_folders.h"
#include "core/deletion/last_copy_guard.h"
#include "platform/directory_reader.h"

namespace tessaly {
namespace {

// A link gives the copy the kept copy's bytes, so they are compared whatever found the group;
// and a group whose every copy was handed over keeps its first one, which the others are
// linked to.
struct LinkPlan {
  std::vector<KnownFile> copies;
  std::vector<CopyGroup> groups;
};

LinkPlan linkPlan(const std::vector<KnownFile>& files, std::vector<CopyGroup> groups) {
  QSet<QString> handed;
  for (const KnownFile& file : files) handed.insert(file.path);
  for (CopyGroup& group : groups) {
    group.sameContents = true;
    group.everyCopyMayGo = false;
    const bool everyCopyHanded = std::all_of(group.copies.begin(), group.copies.end(),
                                             [&](const KnownFile& copy) { return handed.contains(copy.path); });
    if (everyCopyHanded && !group.copies.empty()) handed.remove(group.copies.front().path);
  }
  LinkPlan plan{{}, std::move(groups)};
  for (const KnownFile& file : files)
    if (handed.contains(file.path)) plan.copies.push_back(file);
  return plan;
}

}  // namespace

std::vector<KnownFile> filesLinked(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups) {
  return linkPlan(files, groups).copies;
}

RemovalReport removeKnownFiles(const std::vector<KnownFile>& handed, const std::vector<CopyGroup>& handedGroups,
                               const RemovalOptions& options, Progress& progress) {
  const bool linking = options.method == RemovalMethod::Link;
  const LinkPlan plan = linking ? linkPlan(handed, handedGroups) : LinkPlan{};
  const std::vector<KnownFile>& files = linking ? plan.copies : handed;
  const std::vector<CopyGroup>& groups = linking ? plan.groups : handedGroups;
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
    RemovalItem item{folder, parts.name, file.path, file.snapshot};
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
