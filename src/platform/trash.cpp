// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>

#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"
#include "platform/xdg_paths.h"

namespace tessaly::platform {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kStickyBit = S_ISVTX;
constexpr int kMostNameAttempts = 1000;
const QByteArray kInfoSuffix = QByteArrayLiteral(".trashinfo");

// A trash's two folders, held open, and how its info files name a file's original place.
struct TrashFolders {
  OpenFolder files;
  OpenFolder info;
  QString top;  // the folder Path values are relative to; empty for absolute ones
};

bool failWith(int error, QString* reason) {
  if (reason) *reason = systemErrorText(error);
  return false;
}

bool failWith(const QString& text, QString* reason) {
  if (reason) *reason = text;
  return false;
}

// A sub-folder of the trash, made when missing; never a link.
OpenFolder openOrMake(const OpenFolder& parent, const char* name, QString* reason) {
  if (::mkdirat(parent.descriptor(), name, kPrivateFolder) != 0 && errno != EEXIST) {
    failWith(errno, reason);
    return {};
  }
  OpenFolder folder = parent.openChild(name);
  if (!folder.isOpen()) failWith(errno == ELOOP ? ENOTDIR : errno, reason);
  return folder;
}

bool openFilesAndInfo(const OpenFolder& trash, TrashFolders* folders, QString* reason) {
  folders->files = openOrMake(trash, "files", reason);
  if (!folders->files.isOpen()) return false;
  folders->info = openOrMake(trash, "info", reason);
  return folders->info.isOpen();
}

bool ownedByUser(const OpenFolder& folder) {
  EntryStatus status;
  return folder.status(&status) && status.owner == ::getuid();
}

// $XDG_DATA_HOME/Trash, when it lies on the file's own file system; false without a reason
// when it does not.
bool homeTrash(const EntryStatus& file, TrashFolders* folders, QString* reason) {
  const QString dataFolder = dataHome();
  if (!makeFolders(dataFolder, reason)) return false;
  const OpenFolder data = OpenFolder::openRoot(dataFolder);
  if (!data.isOpen()) return failWith(errno, reason);
  EntryStatus status;
  if (!data.status(&status) || isOtherMount(file, status)) return false;
  const OpenFolder trash = openOrMake(data, "Trash", reason);
  return trash.isOpen() && openFilesAndInfo(trash, folders, reason);
}

// The uppermost folder above realFolder on the file's own file system: its mount point.
QString topOfFileSystem(const QString& realFolder, const EntryStatus& file) {
  QString top = realFolder;
  while (top != u"/") {
    const QString parent = parentFolder(top);
    EntryStatus status;
    if (!pathStatus(parent, &status) || isOtherMount(status, file)) break;
    top = parent;
  }
  return top;
}

// $topdir/.Trash/$uid when $topdir/.Trash is a real folder with the sticky bit, otherwise
// $topdir/.Trash-$uid.
bool topTrash(const QString& top, TrashFolders* folders, QString* reason) {
  const OpenFolder topFolder = OpenFolder::openRoot(top);
  if (!topFolder.isOpen()) return failWith(errno, reason);
  const QByteArray uid = QByteArray::number(::getuid());
  const OpenFolder shared = topFolder.openChild(".Trash");
  EntryStatus sharedStatus;
  if (shared.isOpen() && shared.status(&sharedStatus) && (sharedStatus.permissions & kStickyBit)) {
    const OpenFolder own = openOrMake(shared, uid.constData(), nullptr);
    if (own.isOpen() && ownedByUser(own) && openFilesAndInfo(own, folders, reason)) {
      folders->top = top;
      return true;
    }
  }
  const OpenFolder own = openOrMake(topFolder, (".Trash-" + uid).constData(), reason);
  if (!own.isOpen()) return false;
  if (!ownedByUser(own))
    return failWith(QStringLiteral("The trash folder of the file system belongs to another user."), reason);
  if (!openFilesAndInfo(own, folders, reason)) return false;
  folders->top = top;
  return true;
}

// The Path value: the original place's bytes, URL-escaped; relative to the top of the file
// system in a trash there, as other programs write it.
QByteArray pathValue(const QString& original, const QString& top) {
  QByteArray bytes = encodePath(original);
  if (!top.isEmpty()) bytes = bytes.mid(top == u"/" ? 1 : encodePath(top).size() + 1);
  return bytes.toPercentEncoding("/");
}

QByteArray deletionDate() {
  const time_t now = ::time(nullptr);
  struct tm local;
  char text[32];
  if (!localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0) return {};
  return QByteArray(text);
}

// A trash name for the entry: its own name, or with ".2", ".3" ... when the trash holds one;
// cut short where the info file's name would be too long.
QByteArray candidateName(const QByteArray& name, int attempt) {
  const QByteArray suffix = attempt == 1 ? QByteArray() : '.' + QByteArray::number(attempt);
  const qsizetype room = NAME_MAX - kInfoSuffix.size() - suffix.size();
  return name.left(room) + suffix;
}

// Renames without replacing anything; file systems that cannot promise that get a look first.
int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return -1;
  struct stat taken;
  if (::fstatat(toFolder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(fromFolder, from, toFolder, to);
}

class FreedesktopTrash final : public Trash {
 public:
  ActResult moveToTrash(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot,
                        QString* reason) override {
    EntryStatus file;
    if (!folder.entryStatus(name, &file) || file.snapshot() != snapshot || !snapshot.isKnown())
      return ActResult::Changed;
    const QString realFolder = folderRealPath(folder);
    if (realFolder.isEmpty()) {
      failWith(QStringLiteral("The file's folder cannot be located."), reason);
      return ActResult::Failed;
    }
    TrashFolders trash;
    if (!homeTrash(file, &trash, reason) && !topTrash(topOfFileSystem(realFolder, file), &trash, reason))
      return ActResult::Failed;
    EntryStatus trashStatus;
    if (!trash.files.status(&trashStatus) || isOtherMount(file, trashStatus)) {
      failWith(QStringLiteral("There is no trash on the file's own file system."), reason);
      return ActResult::Failed;
    }
    const QString original = joinedPath(realFolder, name);
    const QByteArray info =
        "[Trash Info]\nPath=" + pathValue(original, trash.top) + "\nDeletionDate=" + deletionDate() + '\n';
    return moveInto(trash, folder, name, snapshot, info, reason);
  }

 private:
  static QString joinedPath(const QString& folder, const char* name) {
    return (folder == u"/" ? QString() : folder) + u'/' + decodePath(name, qsizetype(qstrlen(name)));
  }

  // The info file first, created so that it never replaces one; then the rename, and a look
  // at what arrived.
  static ActResult moveInto(const TrashFolders& trash, const OpenFolder& folder, const char* name,
                            const FileSnapshot& snapshot, const QByteArray& info, QString* reason) {
    for (int attempt = 1; attempt <= kMostNameAttempts; ++attempt) {
      const QByteArray trashName = candidateName(QByteArray(name), attempt);
      const QByteArray infoName = trashName + kInfoSuffix;
      const int infoFile = ::openat(trash.info.descriptor(), infoName.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
      if (infoFile < 0) {
        if (errno == EEXIST) continue;
        failWith(errno, reason);
        return ActResult::Failed;
      }
      const bool written = ::write(infoFile, info.constData(), size_t(info.size())) == info.size();
      const int writeError = errno;
      ::close(infoFile);
      const auto dropInfo = [&] { ::unlinkat(trash.info.descriptor(), infoName.constData(), 0); };
      if (!written) {
        dropInfo();
        failWith(writeError, reason);
        return ActResult::Failed;
      }
      runBeforeActHook(Act::Trash, name);
      if (renameNoReplace(folder.descriptor(), name, trash.files.descriptor(), trashName.constData()) != 0) {
        const int error = errno;
        dropInfo();
        if (error == EEXIST) continue;  // a file without its info file holds the name
        if (error == ENOENT) return ActResult::Changed;
        failWith(error, reason);
        return ActResult::Failed;
      }
      if (entryIsListed(trash.files, trashName.constData(), snapshot)) return ActResult::Done;
      // Another file took the name between the look and the rename: it goes back.
      if (renameNoReplace(trash.files.descriptor(), trashName.constData(), folder.descriptor(), name) == 0) {
        dropInfo();
        return ActResult::Changed;
      }
      failWith(QStringLiteral("Another file than the listed one reached the trash and could not be put back; it can "
                              "be restored from the trash."),
               reason);
      return ActResult::Failed;
    }
    failWith(QStringLiteral("The trash holds too many files of that name."), reason);
    return ActResult::Failed;
  }
};

}  // namespace

Trash& desktopTrash() {
  static FreedesktopTrash trash;
  return trash;
}

}  // namespace tessaly::platform
