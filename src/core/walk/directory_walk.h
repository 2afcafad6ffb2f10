// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

#include "core/common/dos_time.h"
#include "core/common/progress.h"
#include "platform/file_snapshot.h"

namespace tessaly {

// Attribute bits of a directory entry, as the masks of the tools use them.
enum Attribute : quint8 {
  ReadOnlyAttribute = 1,
  HiddenAttribute = 2,
  SystemAttribute = 4,
  VolumeLabelAttribute = 8,
  DirectoryAttribute = 16,
  ArchiveAttribute = 32,
};

// Masks of the tools' file scans.
inline constexpr quint8 kSubFolderMask = 16;
inline constexpr quint8 kAllEntriesMask = 63;  // folder hogs, statistics
inline constexpr quint8 kQuickCleanMask = 43;
inline constexpr quint8 kDuplicatesMask = 41;  // duplicate files, file hogs
inline constexpr quint8 kFilesByDateMask = 40;

// One entry handed to a visitor.
struct WalkEntry {
  QString name;
  qint64 size = 0;
  quint8 attributes = 0;
  DosStamp accessStamp = 0;
  DosStamp writeStamp = 0;
  DosStamp creationStamp = 0;  // 0 where the file system records none
  quint64 device = 0;          // with inode, tells a file reached twice
  quint64 inode = 0;
  qint64 modifiedNanoseconds = 0;  // since the epoch
  qint64 allocatedBytes = 0;       // the blocks it takes on disk, in bytes
  quint32 linkCount = 1;           // more than one: the same file may be reached by another name
  // The name's bytes as the host gave them; valid only while the visitor's call runs.
  const char* hostName = nullptr;

  bool isFolder() const { return attributes & DirectoryAttribute; }
  platform::FileSnapshot snapshot() const { return {device, inode, size, modifiedNanoseconds}; }
};

// What a tool does with what the walk finds. Paths have no trailing "/" except "/".
class WalkVisitor {
 public:
  virtual ~WalkVisitor() = default;
  // A folder's walk begins (its sub-folders, then its files); depth 0 is the root.
  virtual void folderEntered(const QString& path, int depth) {
    Q_UNUSED(path)
    Q_UNUSED(depth)
  }
  // An entry of a folder's file scan that passed the pattern and the mask. Folders come
  // here only when the mask holds the directory bit.
  virtual void entryFound(const QString& folder, const WalkEntry& entry) = 0;
  // The folder's file scan begins (after its sub-folders). A folder left before this
  // (a cancel, or a root whose listing is empty under skipFilesWhenListingIsEmpty) had none.
  virtual void fileScanBegins(const QString& path, int depth) {
    Q_UNUSED(path)
    Q_UNUSED(depth)
  }
  // The folder and everything below it are done; also called for every open level when a
  // cancel unwinds the walk.
  virtual void folderLeft(const QString& path, int depth) {
    Q_UNUSED(path)
    Q_UNUSED(depth)
  }
};

struct WalkRequest {
  QString pattern = QStringLiteral("*.*");  // matched case-insensitively
  quint8 fileMask = kDuplicatesMask;
  // Folder hogs' all-folders walk: a folder whose sub-folder listing finds nothing at all
  // gets no file scan.
  bool skipFilesWhenListingIsEmpty = false;
  // The tools that measure space enter hidden folders too; a hidden entry then counts as listed.
  bool enterHiddenFolders = false;
};

// The files a walk has handed over so far and their bytes, over all its roots.
struct WalkTally {
  qint64 files = 0;
  qint64 bytes = 0;
};

// One item of a drive list: a mount point or an added folder, and its text for messages.
struct WalkRoot {
  QString path;
  QString text;
};

// The text of a search the user aborted: what it listed stays.
inline QString listIncompleteText() {
  return QCoreApplication::translate("DirectoryWalk", "LIST INCOMPLETE ... ABORTED BY USER");
}

// The walk of drives and folders that every search runs (a folder run of the deletion has its
// own FolderWalk on the same folder stack): depth first, sub-folders before files, never
// following a link, never leaving the root's file system, never entering pseudo file
// systems; memory grows with depth only.
// The walk reports each folder it enters (and again when a folder's files follow its
// sub-folders) as the progress's item, with the files and bytes handed over so far as its
// items and bytes done, pumps after every entry, and tests the progress's
// cancel before each step: a cancel unwinds every open level at once, and what was found stays.
class DirectoryWalk {
 public:
  DirectoryWalk(WalkRequest request, WalkVisitor& visitor, Progress& progress);

  // Walks each root in order: a root whose drive is not ready is skipped silently, one that
  // cannot be entered is the failure "Can't open drive " and its text. perRoot runs before
  // each walk. Once the progress is cancelled, the later roots are not opened.
  void walkRoots(const QList<WalkRoot>& roots, const std::function<void(const WalkRoot&)>& perRoot = {});
  // Walks one root; false when it cannot be entered.
  bool walk(const QString& root);

 private:
  bool walkRoot(const QString& root, const std::function<void()>& beforeWalk);

  WalkRequest request_;
  WalkVisitor& visitor_;
  Progress& progress_;
  WalkTally tally_;
};

// The readiness of the drive holding a root, not of the root itself: an added folder that is
// gone lives on a ready drive, and is reported as a root that cannot be opened.
bool rootDriveReady(const QString& root);
// The mount point of the drive holding a root; the root itself when no listed drive holds it.
QString rootDrive(const QString& root);

// Wildcards "*" and "?", case-insensitive; "*.*" matches every name, with or without a dot.
bool matchesPattern(const QString& name, const QString& pattern);
// The mask rule: entries without hidden, system, volume-label and directory bits always
// pass; others only when every one of those bits they have is in the mask.
bool passesMask(quint8 attributes, quint8 mask);

}  // namespace tessaly
