// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/last_copy_guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <algorithm>

#include "core/common/text_routines.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/listed_entry_acts.h"

namespace tessaly {
namespace {

// A long list of groups would not fit a message box.
constexpr size_t kGroupsNamed = 10;
// Each step reads this much from both files and compares it, so a 1 GiB pair is compared in 4096
// steps, with events pumped after each one.
constexpr qint64 kCompareChunk = 256 * 1024;

// True only for a regular file at the listed path whose status now equals the listed snapshot. A
// copy listed with an unknown snapshot never counts, so it can never be the copy a group keeps.
bool stillAsListed(const KnownFile& copy) {
  platform::EntryStatus status;
  return platform::pathStatus(copy.path, &status) && status.kind == platform::EntryStatus::File &&
         copy.snapshot.isKnown() && status.snapshot() == copy.snapshot;
}

QSet<QString> pathsOf(const std::vector<KnownFile>& files) {
  QSet<QString> paths;
  paths.reserve(qsizetype(files.size()));
  for (const KnownFile& file : files) paths.insert(file.path);
  return paths;
}

// Both open files hold the same bytes from their start to their end.
bool sameBytes(QFile& a, QFile& b, Progress& progress) {
  // The buffers are left uninitialised because only the bytes each read returns are compared.
  QByteArray left(kCompareChunk, Qt::Uninitialized), right(kCompareChunk, Qt::Uninitialized);
  for (;;) {
    const qint64 gotLeft = a.read(left.data(), kCompareChunk);
    const qint64 gotRight = b.read(right.data(), kCompareChunk);
    // A read error, or one file giving fewer bytes than the other, means different contents. Two
    // files of unequal length therefore differ at the shorter one's end. Both reaching their end
    // together means equal.
    if (gotLeft < 0 || gotLeft != gotRight) return false;
    if (gotLeft == 0) return true;
    if (std::memcmp(left.constData(), right.constData(), size_t(gotLeft)) != 0) return false;
    progress.pump();
    // A cancel reads as "not the same", so mayRemove finds no twin and the copy stays.
    if (progress.cancelled()) return false;
  }
}

}  // namespace

std::vector<size_t> groupsLeftWithoutCopy(const std::vector<CopyGroup>& groups,
                                          const std::vector<KnownFile>& removing) {
  const QSet<QString> removed = pathsOf(removing);
  std::vector<size_t> losing;
  for (size_t g = 0; g < groups.size(); ++g) {
    const std::vector<KnownFile>& copies = groups[g].copies;
    // A group is safe only if some copy outside the removal is still exactly as listed. For
    // example, with copies A, B and C and A and B being removed, the group is listed as losing if
    // C was edited since the listing.
    const bool keepsOne = std::any_of(copies.begin(), copies.end(), [&](const KnownFile& copy) {
      return !removed.contains(copy.path) && stillAsListed(copy);
    });
    if (!keepsOne) losing.push_back(g);
  }
  return losing;
}

QString groupLines(const std::vector<CopyGroup>& groups, const std::vector<size_t>& which) {
  QStringList lines;
  // At most kGroupsNamed groups get a line. With 13 groups, 10 are named and one line says "and 3
  // more groups".
  for (size_t i = 0; i < which.size() && i < kGroupsNamed; ++i) {
    const std::vector<KnownFile>& copies = groups[which[i]].copies;
    // A group of 2 copies reads "path and 1 more file"; the singular is chosen only when others is
    // 1.
    const qint64 others = qint64(copies.size()) - 1;
    lines.append(platform::displayPath(copies.front().path) + QCoreApplication::translate("LastCopyGuard", " and ") +
                 formatThousands(others) +
                 (others == 1 ? QCoreApplication::translate("LastCopyGuard", " more file")
                              : QCoreApplication::translate("LastCopyGuard", " more files")));
  }
  if (which.size() > kGroupsNamed)
    lines.append(QCoreApplication::translate("LastCopyGuard", "and ") +
                 formatThousands(qint64(which.size() - kGroupsNamed)) +
                 QCoreApplication::translate("LastCopyGuard", " more groups"));
  return lines.join(u'\n');
}

QString lastCopyQuestion(const std::vector<CopyGroup>& groups, const std::vector<size_t>& which) {
  return QCoreApplication::translate(
             "LastCopyGuard",
             "Every file of these duplicate groups is about to be removed, so not one copy of them "
             "would be left:\n\n") +
         groupLines(groups, which) + QCoreApplication::translate("LastCopyGuard", "\n\nRemove every copy anyway?");
}

std::vector<CopyGroup> withEveryCopyAccepted(std::vector<CopyGroup> groups, const std::vector<size_t>& accepted) {
  // The accepted values are indices into groups, as groupsLeftWithoutCopy returns them.
  for (size_t g : accepted) groups[g].everyCopyMayGo = true;
  return groups;
}

CopyGuard::CopyGuard(const std::vector<CopyGroup>& groups, const std::vector<KnownFile>& removing) {
  const QSet<QString> removed = pathsOf(removing);
  for (const CopyGroup& group : groups) {
    std::vector<KnownFile> kept;
    for (const KnownFile& copy : group.copies) {
      // kept_.size() is this group's index before the push below. QHash::insert replaces an
      // existing value, so a path listed in several groups maps to the last of them.
      if (removed.contains(copy.path))
        groupOf_.insert(copy.path, kept_.size());
      else
        kept.push_back(copy);
    }
    // The three vectors grow together, one entry per group, so a group index from groupOf_ reads
    // all three.
    kept_.push_back(std::move(kept));
    sameContents_.push_back(group.sameContents);
    everyCopyMayGo_.push_back(group.everyCopyMayGo);
  }
}

bool CopyGuard::mayRemove(RemovalItem& copy, Progress& progress) {
  const auto group = groupOf_.constFind(copy.path);
  // A file in no group, or in a group the user agreed to empty, goes with no check.
  if (group == groupOf_.cend() || everyCopyMayGo_[*group]) return true;
  // A copy that itself changed is the act's to find and report as such.
  if (!platform::entryIsListed(*copy.folder, copy.name.constData(), copy.snapshot)) return true;
  // The kept copies are tried in order, and the first that passes becomes the twin. keptTwin is
  // overwritten on each try, so it ends empty when none passes.
  for (const KnownFile& kept : kept_[*group]) {
    copy.keptTwin = twinOf(kept, copy, sameContents_[*group], progress);
    if (copy.keptTwin) return true;
  }
  return false;
}

std::optional<KeptTwin> CopyGuard::twinOf(const KnownFile& kept, const RemovalItem& copy, bool compareBytes,
                                          Progress& progress) {
  const PathParts parts = splitPath(kept.path);
  // No reason is asked for, because a kept folder that will not open only rules this kept copy
  // out.
  SharedFolder folder = keptFolders_.open(parts.folder, nullptr);
  if (!folder) return std::nullopt;
  KeptTwin twin{std::move(folder), parts.name, kept.snapshot};
  // Without a byte comparison, the kept copy only has to be as listed, checked through its folder.
  if (!compareBytes)
    return platform::entryIsListed(*twin.folder, twin.name.constData(), twin.snapshot) ? std::optional(twin)
                                                                                       : std::nullopt;
  QFile keptFile, copyFile;
  platform::EntryStatus opened;
  // The && chain stops at the first failure, so the copy is not opened unless the kept file opened
  // as listed. Both QFiles close when the function returns.
  const bool same = platform::openListedFile(*twin.folder, twin.name.constData(), twin.snapshot, &keptFile, &opened,
                                             nullptr) == platform::ActResult::Done &&
                    platform::openListedFile(*copy.folder, copy.name.constData(), copy.snapshot, &copyFile, &opened,
                                             nullptr) == platform::ActResult::Done &&
                    sameBytes(keptFile, copyFile, progress);
  return same ? std::optional(std::move(twin)) : std::nullopt;
}

}  // namespace tessaly
