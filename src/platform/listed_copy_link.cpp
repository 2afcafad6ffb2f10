// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/listed_copy_link.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

// Not in every kernel's headers yet.
constexpr __fsword_t kBcachefsMagic = 0xca451a4e;
constexpr mode_t kPermissionBits = 07777;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

FileSnapshot snapshotOf(const struct stat& status) {
  return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
          qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool entryNow(int folder, const char* name, struct stat* status) {
  return ::fstatat(folder, name, status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status->st_mode);
}

ActResult refused(int error, QString* reason) {
  if (reason) *reason = systemErrorText(error);
  return ActResult::Failed;
}

ActResult refused(const QString& why, QString* reason) {
  if (reason) *reason = why;
  return ActResult::Failed;
}

// A name no listing holds: the temporary file is never one of the user's.
QByteArray temporaryName() {
  static std::atomic<quint64> counter{0};
  return ".tessaly-link-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(counter++);
}

// The temporary file: once made, removed again unless it was renamed over the copy.
class TemporaryEntry {
 public:
  TemporaryEntry(int folder, QByteArray name) : folder_(folder), name_(std::move(name)) {}
  ~TemporaryEntry() {
    if (made_) ::unlinkat(folder_, name_.constData(), 0);
  }
  TemporaryEntry(const TemporaryEntry&) = delete;
  TemporaryEntry& operator=(const TemporaryEntry&) = delete;
  const char* name() const { return name_.constData(); }
  void made() { made_ = true; }
  void renamed() { made_ = false; }

 private:
  int folder_;
  QByteArray name_;
  bool made_ = false;
};

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::vector<char> attributeNames(int fd) {
  for (;;) {
    const ssize_t length = ::flistxattr(fd, nullptr, 0);
    if (length <= 0) return {};
    std::vector<char> names(static_cast<size_t>(length));
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(size_t(got));
      return names;
    }
    if (errno != ERANGE) return {};  // grew meanwhile: ask again
  }
}

// The target ends up with exactly the source's extended attributes (ACLs among them): a new
// file may have been given some by its folder.
bool copyExtendedAttributes(int source, int target) {
  const std::vector<char> wanted = attributeNames(source);
  const std::vector<char> present = attributeNames(target);
  for (size_t at = 0; at < present.size(); at += strlen(&present[at]) + 1) {
    const char* attribute = &present[at];
    if (::fgetxattr(source, attribute, nullptr, 0) < 0 && errno == ENODATA && ::fremovexattr(target, attribute) != 0)
      return false;
  }
  std::vector<char> value;
  for (size_t at = 0; at < wanted.size(); at += strlen(&wanted[at]) + 1) {
    const char* attribute = &wanted[at];
    const ssize_t length = ::fgetxattr(source, attribute, nullptr, 0);
    if (length < 0) return false;
    value.resize(size_t(length));
    const ssize_t got = ::fgetxattr(source, attribute, value.data(), value.size());
    if (got < 0 || ::fsetxattr(target, attribute, value.data(), size_t(got), 0) != 0) return false;
  }
  return true;
}

// The clone becomes the copy in everything the user sees but its inode change time.
bool takeOverMetadata(int copy, const struct stat& copyStatus, int clone) {
  struct stat made;
  if (::fstat(clone, &made) != 0) return false;
  // Changing the owner clears set-user-ID bits, so the mode comes after it.
  if ((made.st_uid != copyStatus.st_uid || made.st_gid != copyStatus.st_gid) &&
      ::fchown(clone, copyStatus.st_uid, copyStatus.st_gid) != 0)
    return false;
  if (::fchmod(clone, copyStatus.st_mode & kPermissionBits) != 0) return false;
  if (!copyExtendedAttributes(copy, clone)) return false;
  const struct timespec times[2] = {copyStatus.st_atim, copyStatus.st_mtim};
  return ::futimens(clone, times) == 0;
}

// Makes the temporary entry a clone of the kept file with the copy's metadata.
ActResult makeClone(int keptFd, int folder, const char* name, const FileSnapshot& snapshot, TemporaryEntry& temporary,
                    QString* reason) {
  const Descriptor copy(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  struct stat copyStatus;
  if (copy.get() < 0) return errno == ENOENT || errno == ELOOP ? ActResult::Changed : refused(errno, reason);
  if (::fstat(copy.get(), &copyStatus) != 0 || !S_ISREG(copyStatus.st_mode) || snapshotOf(copyStatus) != snapshot)
    return ActResult::Changed;
  const Descriptor clone(
      ::openat(folder, temporary.name(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (clone.get() < 0) return refused(errno, reason);
  temporary.made();
  if (::ioctl(clone.get(), FICLONE, keptFd) != 0) return refused(errno, reason);
  if (!takeOverMetadata(copy.get(), copyStatus, clone.get())) return refused(errno, reason);
  return ActResult::Done;
}

// Makes the temporary entry another name of the open kept file itself, not of whatever its
// name holds by now.
ActResult makeHardLink(int keptFd, const struct stat& kept, int folder, const struct stat& copy,
                       TemporaryEntry& temporary, QString* reason) {
  if (kept.st_dev != copy.st_dev)
    return refused(QStringLiteral("It is on another file system than the copy it would be linked to."), reason);
  if (kept.st_uid != copy.st_uid || kept.st_gid != copy.st_gid || kept.st_mode != copy.st_mode)
    return refused(QStringLiteral("Its owner, group or permissions differ from those of the copy it would be "
                                  "linked to, and one file can have only one of each."),
                   reason);
  const QByteArray open = "/proc/self/fd/" + QByteArray::number(keptFd);
  if (::linkat(AT_FDCWD, open.constData(), folder, temporary.name(), AT_SYMLINK_FOLLOW) != 0)
    return refused(errno, reason);
  temporary.made();
  struct stat made;
  if (!entryNow(folder, temporary.name(), &made) || !sameFile(made, kept)) return ActResult::Changed;
  return ActResult::Done;
}

}  // namespace

bool sharesBlocks(const OpenFolder& folder) {
  struct statfs system;
  if (::fstatfs(folder.descriptor(), &system) != 0) return false;
  return system.f_type == __fsword_t(BTRFS_SUPER_MAGIC) || system.f_type == __fsword_t(XFS_SUPER_MAGIC) ||
         system.f_type == kBcachefsMagic;
}

ActResult replaceWithLink(const QFile& kept, const FileSnapshot& keptSnapshot, const OpenFolder& folder,
                          const char* name, const FileSnapshot& snapshot, LinkKind kind, QString* reason) {
  const int keptFd = kept.handle();
  struct stat keptStatus, copyStatus;
  if (::fstat(keptFd, &keptStatus) != 0 || snapshotOf(keptStatus) != keptSnapshot) return ActResult::Changed;
  if (!entryNow(folder.descriptor(), name, &copyStatus) || snapshotOf(copyStatus) != snapshot)
    return ActResult::Changed;
  // Renaming a name over another name of the same file would leave both.
  if (sameFile(keptStatus, copyStatus)) return ActResult::Done;
  TemporaryEntry temporary(folder.descriptor(), temporaryName());
  const ActResult made = kind == LinkKind::SharedBlocks
                             ? makeClone(keptFd, folder.descriptor(), name, snapshot, temporary, reason)
                             : makeHardLink(keptFd, keptStatus, folder.descriptor(), copyStatus, temporary, reason);
  if (made != ActResult::Done) return made;
  runBeforeActHook(Act::Link, name);
  // Either file written since the check: the new one would not hold the copy's bytes.
  if (!entryNow(folder.descriptor(), name, &copyStatus) || snapshotOf(copyStatus) != snapshot ||
      ::fstat(keptFd, &keptStatus) != 0 || snapshotOf(keptStatus) != keptSnapshot)
    return ActResult::Changed;
  if (::renameat(folder.descriptor(), temporary.name(), folder.descriptor(), name) != 0) return refused(errno, reason);
  temporary.renamed();
  return ActResult::Done;
}

}  // namespace tessaly::platform
