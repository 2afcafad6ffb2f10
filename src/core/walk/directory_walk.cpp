// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/directory_walk.h"

#include <QCoreApplication>

#include "core/common/file_types.h"
#include "core/walk/tree_walker.h"
#include "platform/directory_reader.h"
#include "platform/drive_table.h"
#include "platform/freed_memory.h"
#include "platform/path_names.h"

namespace tessaly {

QString rootDrive(const QString& root) {
  const QString mountPoint = platform::driveHolding(root).mountPoint;
  return mountPoint.isEmpty() ? root : mountPoint;
}

// A path no listed drive holds counts as ready, as an item without a drive letter did.
bool rootDriveReady(const QString& root) {
  const QString mountPoint = platform::driveHolding(root).mountPoint;
  return mountPoint.isEmpty() || pathDriveReady(mountPoint);
}

DirectoryWalk::DirectoryWalk(WalkRequest request, WalkVisitor& visitor, Progress& progress)
    : request_(std::move(request)), visitor_(visitor), progress_(progress) {}

void DirectoryWalk::walkRoots(const QList<WalkRoot>& roots, const std::function<void(const WalkRoot&)>& perRoot) {
  for (const WalkRoot& root : roots) {
    // After a cancel the later roots return at once, without being opened.
    if (progress_.cancelled()) break;
    if (!rootDriveReady(root.path)) continue;
    const bool entered = walkRoot(root.path, [&] {
      if (perRoot) perRoot(root);
    });
    if (!entered) progress_.failure(QCoreApplication::translate("DirectoryWalk", "Can't open drive ") + root.text);
  }
  // The read-ahead's listings and the folder stacks are freed now; the tool's next phase is the
  // program's largest. The small walks that measure one folder leave this alone: they run many
  // at a time, inside a larger task.
  platform::releaseFreedMemory();
}

bool DirectoryWalk::walk(const QString& root) { return walkRoot(root, {}); }

bool DirectoryWalk::walkRoot(const QString& root, const std::function<void()>& beforeWalk) {
  const QString path = platform::withoutTrailingSlash(root);
  platform::OpenFolder folder = platform::OpenFolder::openRoot(path);
  platform::EntryStatus status;
  if (!folder.isOpen() || !folder.status(&status)) return false;
  if (beforeWalk) beforeWalk();
  TreeWalker walker(request_, visitor_, progress_, tally_, readAheadHelpersFor(status.device));
  walker.run(std::move(folder), status, path);
  return true;
}

bool matchesPattern(const QString& name, const QString& pattern) {
  if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return true;
  // Classic wildcard matching with one backtrack point, comparing case-folded characters.
  const auto match = [&name](QStringView wild) {
    qsizetype n = 0, w = 0, starW = -1, starN = 0;
    while (n < name.size()) {
      if (w < wild.size() && wild[w] == u'*') {
        starW = w++;
        starN = n;
      } else if (w < wild.size() && (wild[w] == u'?' || wild[w].toCaseFolded() == name[n].toCaseFolded())) {
        ++w;
        ++n;
      } else if (starW >= 0) {
        w = starW + 1;
        n = ++starN;
      } else {
        return false;
      }
    }
    while (w < wild.size() && wild[w] == u'*') ++w;
    return w == wild.size();
  };
  if (match(pattern)) return true;
  // "readme.*" also takes a name without any extension, as users of such patterns expect.
  return pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.') && match(QStringView(pattern).chopped(2));
}

bool passesMask(quint8 attributes, quint8 mask) {
  constexpr quint8 kSpecial = HiddenAttribute | SystemAttribute | VolumeLabelAttribute | DirectoryAttribute;
  return (attributes & kSpecial & ~mask) == 0;
}

}  // namespace tessaly
