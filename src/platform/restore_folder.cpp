// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/restore_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <deque>

#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

// O_DIRECTORY makes every open with these flags fail on anything but a folder, and O_CLOEXEC keeps
// the descriptors out of programs started later.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr mode_t kNewFolder = 0777;       // narrowed by the umask, as any new folder is
constexpr mode_t kNewFile = 0600;         // until the archived bits are given
constexpr quint32 kRestoredBits = 01777;  // never the set-user-id or set-group-id bit
constexpr int kLinkLimit = 40;            // as the kernel's own

const QString kOutside = QStringLiteral("The path leads out of the destination folder.");
const QString kForeignLink = QStringLiteral("The path passes a link owned by another user, which is not followed.");

// Records the kind, and the text when a reason is wanted, then returns a closed folder so that
// each failure path in enter is a single return; failure must not be null.
OpenFolder failed(RestoreFailure kind, const QString& why, RestoreFailure* failure, QString* reason) {
  *failure = kind;
  if (reason) *reason = why;
  return {};
}

// The name is looked up relative to the descriptor at; callers add O_NOFOLLOW for named steps and
// nothing for "..".
OpenFolder openFolderAt(int at, const QByteArray& name, int extraFlags) {
  return OpenFolder::fromDescriptor(::openat(at, name.constData(), kFolderFlags | extraFlags));
}

// The path a descriptor names now, as the kernel keeps it.
QByteArray pathOf(int fd) {
  // Asks the kernel through /proc/self/fd what the descriptor names now; readlink writes no
  // terminating zero, so the returned length bounds the text, and a failed readlink gives an empty
  // path.
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), buffer, sizeof buffer);
  return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

// Empty parts are kept: "/a//b" gives "", "a", "", "b", which enter skips.
QList<QByteArray> partsOf(const QByteArray& path) { return path.split('/'); }

}  // namespace

bool RestoreFolder::open(const QString& destination, QString* reason) {
  // No O_NOFOLLOW here, so a destination that is itself a link is followed.
  root_ = OpenFolder::fromDescriptor(::open(encodePath(destination).constData(), kFolderFlags));
  if (!root_.isOpen()) {
    if (reason) *reason = systemErrorText(errno);
    return false;
  }
  rootPath_ = pathOf(root_.descriptor());
  // isInside compares every folder against this resolved path, so a root whose path cannot be read
  // counts as not opened.
  return !rootPath_.isEmpty();
}

bool RestoreFolder::isInside(const OpenFolder& folder) const {
  // Without the appended "/" below, a destination of /dest would also accept /dest2.
  if (rootPath_ == "/") return true;
  const QByteArray path = pathOf(folder.descriptor());
  return path == rootPath_ || path.startsWith(rootPath_ + '/');
}

// Walks a queue of steps from a fresh descriptor of the root, leaving root_ untouched; a followed
// link's parts are put in front of the parts still to come.
OpenFolder RestoreFolder::enter(const QStringList& parts, RestoreFailure* failure, QString* reason) const {
  struct Step {
    QByteArray name;
    bool mayMake;  // a folder the entry names; the parts of a link's target must exist
  };
  std::deque<Step> steps;
  for (const QString& part : parts) steps.push_back({encodePath(part), true});
  OpenFolder current = openFolderAt(root_.descriptor(), ".", 0);
  int linksFollowed = 0;
  while (current.isOpen() && !steps.empty()) {
    const Step step = steps.front();
    steps.pop_front();
    // Empty parts come from a leading or doubled "/", and "." does not move.
    if (step.name.isEmpty() || step.name == ".") continue;
    struct stat st;
    // ".." is never looked at, since it is always a folder; AT_SYMLINK_NOFOLLOW reports on a link
    // itself rather than on its target.
    if (step.name != ".." && ::fstatat(current.descriptor(), step.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // Only a missing folder the entry itself names may be made; a missing part of a link's
      // target is an error.
      if (errno != ENOENT || !step.mayMake)
        return failed(RestoreFailure::System, systemErrorText(errno), failure, reason);
      // Checked before the mkdirat, so that a ".." that climbed above the destination cannot lead
      // to a folder being made outside it.
      if (!isInside(current)) return failed(RestoreFailure::Refused, kOutside, failure, reason);
      // EEXIST means the folder appeared between the look and the mkdirat; the O_NOFOLLOW open
      // below still refuses it if it is a link.
      if (::mkdirat(current.descriptor(), step.name.constData(), kNewFolder) != 0 && errno != EEXIST)
        return failed(RestoreFailure::System, systemErrorText(errno), failure, reason);
    } else if (step.name != ".." && S_ISLNK(st.st_mode)) {
      if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return failed(RestoreFailure::Refused, kForeignLink, failure, reason);
      char target[PATH_MAX];
      const ssize_t length = ::readlinkat(current.descriptor(), step.name.constData(), target, sizeof target);
      // The count rises before the test, so the 41st link fails with ELOOP; a length of zero or
      // less is a read error or an empty target.
      if (++linksFollowed > kLinkLimit || length <= 0)
        return failed(RestoreFailure::System, systemErrorText(length <= 0 ? errno : ELOOP), failure, reason);
      const QByteArray targetPath(target, length);
      // An absolute target starts again at "/", and the empty first part that the split then
      // produces is skipped.
      if (targetPath.startsWith('/')) current = OpenFolder::fromDescriptor(::open("/", kFolderFlags));
      const QList<QByteArray> targetParts = partsOf(targetPath);
      // Pushed in reverse onto the front, so "x/y" is walked as x and then y, before the remaining
      // parts, and never made when missing.
      for (auto part = targetParts.rbegin(); part != targetParts.rend(); ++part) steps.push_front({*part, false});
      // The link's own name is not opened; current stays the folder holding the link.
      continue;
    } else if (step.name != ".." && !S_ISDIR(st.st_mode)) {
      return failed(RestoreFailure::System, systemErrorText(ENOTDIR), failure, reason);
    }
    // O_NOFOLLOW makes the open fail if a link replaced the folder after the fstatat, instead of
    // following it.
    current = openFolderAt(current.descriptor(), step.name, step.name == ".." ? 0 : O_NOFOLLOW);
  }
  if (!current.isOpen()) return failed(RestoreFailure::System, systemErrorText(errno), failure, reason);
  // Only the end is judged: a walk that leaves the destination through a link and comes back
  // inside is accepted.
  if (!isInside(current)) return failed(RestoreFailure::Refused, kOutside, failure, reason);
  *failure = RestoreFailure::None;
  return current;
}

RestoreFailure RestoreFolder::createFile(const OpenFolder& folder, const QString& name, QFile* file, QString* reason) {
  // O_EXCL fails on any existing name, a dangling link included, so nothing is ever written
  // through one; the file stays 0600 until finishFile.
  const int fd = ::openat(folder.descriptor(), encodePath(name).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFile);
  if (fd < 0) {
    const int error = errno;
    if (reason) *reason = systemErrorText(error);
    return error == EEXIST ? RestoreFailure::Exists : RestoreFailure::System;
  }
  // With AutoCloseHandle the QFile closes the descriptor itself; when it cannot take it, the
  // descriptor is closed here.
  if (file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return RestoreFailure::None;
  ::close(fd);
  if (reason) *reason = file->errorString();
  return RestoreFailure::System;
}

bool RestoreFolder::finishFile(const OpenFolder& folder, const QString& name, QFile* file, quint32 permissions,
                               qint64 modifiedSeconds, QString* reason) {
  if (!file->flush()) {
    if (reason) *reason = file->errorString();
    return false;
  }
  // The bits are applied through the open handle; masking turns 04755 into 0755.
  const bool moded = ::fchmod(file->handle(), mode_t(permissions & kRestoredBits)) == 0;
  // Saved at once, because the close below may change errno.
  const int modeError = errno;
  file->close();
  // Set after the close: a write still buffered would stamp the file with the present time.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(modifiedSeconds), 0}};
  // UTIME_OMIT leaves the access time alone; the modification time gets whole seconds only.
  const bool stamped = ::utimensat(folder.descriptor(), encodePath(name).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
  if (moded && stamped) return true;
  // The failed step's error is reported, and the fchmod error when both failed.
  if (reason) *reason = systemErrorText(moded ? errno : modeError);
  return false;
}

// Flags of 0 remove a file only, never a folder; a failure is ignored.
void RestoreFolder::discardFile(const OpenFolder& folder, const QString& name) {
  ::unlinkat(folder.descriptor(), encodePath(name).constData(), 0);
}

}  // namespace tessaly::platform
