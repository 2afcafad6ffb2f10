// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/folder_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <vector>

#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

// O_PATH opens the folder as a bare handle for statx and openat, O_DIRECTORY makes the open fail
// on anything but a folder, and O_CLOEXEC keeps the descriptor out of started programs.
constexpr int kHandleFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr unsigned kPlaceMask = STATX_TYPE | STATX_INO | STATX_MNT_ID;

// Fills place from statx of path taken relative to fd. AT_NO_AUTOMOUNT keeps the look itself from
// mounting an automount point. On failure or a non-folder it returns false and leaves place
// untouched.
bool placeAt(int fd, const char* path, int flags, FolderPlace* place) {
  struct statx st;
  if (statx(fd, path, flags | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, kPlaceMask, &st) != 0) return false;
  if ((st.stx_mode & S_IFMT) != S_IFDIR) return false;
  place->identity = {makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino};
  // A kernel that does not report the mount id leaves STATX_MNT_ID out of stx_mask, and
  // parentInFileSystem then gives up.
  place->mountId = (st.stx_mask & STATX_MNT_ID) ? st.stx_mnt_id : 0;
  return true;
}

// One line of the mount table: which folder of which file system a mount shows, and where.
struct MountLine {
  quint64 id = 0;
  QByteArray fileSystem;  // "major:minor"
  QByteArray root;        // the folder of its file system the mount shows
  QByteArray mountPoint;
};

// The table escapes blanks, tabs, newlines and backslashes as a backslash and three octal digits.
QByteArray unescaped(const QByteArray& field) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    bool ok = false;
    // Only a backslash with three more bytes after it that read as octal is decoded, so
    // "/mnt/my\040disk" becomes "/mnt/my disk"; any other backslash is copied as it is.
    const int code = field[i] == '\\' && i + 3 < field.size() ? field.mid(i + 1, 3).toInt(&ok, 8) : 0;
    if (ok) {
      out.append(char(code));
      i += 3;
    } else {
      out.append(field[i]);
    }
  }
  return out;
}

std::vector<MountLine> readMountTable() {
  std::vector<MountLine> mounts;
  QFile file(QStringLiteral("/proc/self/mountinfo"));
  if (!file.open(QIODevice::ReadOnly)) return mounts;
  // The fields are: mount id, parent id, "major:minor", root, mount point. The empty piece after
  // the last newline has too few fields and is skipped. An unreadable table gives an empty list.
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 5) continue;
    mounts.push_back({fields[0].toULongLong(), fields[2], unescaped(fields[3]), unescaped(fields[4])});
  }
  return mounts;
}

bool isFolderOrBelow(const QByteArray& path, const QByteArray& folder) {
  // The byte after the prefix must be a slash, so "/a/bc" is not below "/a". The index is in range
  // because path == folder was tested first.
  return folder == "/" || path == folder || (path.startsWith(folder) && path[folder.size()] == '/');
}

}  // namespace

bool folderPlaceOf(const QString& path, FolderPlace* place) {
  return placeAt(AT_FDCWD, encodePath(path).constData(), 0, place);
}

FolderHandle::~FolderHandle() {
  if (fd_ >= 0) ::close(fd_);
}

// Without the self check, closing fd_ would close the very descriptor about to be taken over.
FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderHandle FolderHandle::open(const QString& path) {
  return FolderHandle(::open(encodePath(path).constData(), kHandleFlags));
}

FolderHandle FolderHandle::of(const OpenFolder& folder) {
  // Opening "." through the open folder gives a second descriptor of its own, closed by this
  // handle alone.
  return FolderHandle(::openat(folder.descriptor(), ".", kHandleFlags));
}

// An empty path with AT_EMPTY_PATH makes statx look at the descriptor itself.
bool FolderHandle::place(FolderPlace* place) const { return placeAt(fd_, "", AT_EMPTY_PATH, place); }

FolderHandle FolderHandle::parent() const { return FolderHandle(::openat(fd_, "..", kHandleFlags)); }

FolderHandle FolderHandle::parentInFileSystem() const {
  FolderPlace self;
  if (!place(&self) || self.mountId == 0) return {};
  const std::vector<MountLine> mounts = readMountTable();
  const auto own = std::find_if(mounts.begin(), mounts.end(), [&](const MountLine& m) { return m.id == self.mountId; });
  // A mount whose root is "/" shows its whole file system, so nothing above it lies within that
  // file system.
  if (own == mounts.end() || own->root == "/") return {};
  const qsizetype slash = own->root.lastIndexOf('/');
  // Root "/data/photos" gives above "/data" and name "photos"; root "/photos" has its slash at 0,
  // so above is "/".
  const QByteArray above = slash <= 0 ? QByteArray("/") : own->root.left(slash);
  const QByteArray name = own->root.mid(slash + 1);
  // Other mounts of the same file system that show the folder above, the closest first.
  std::vector<const MountLine*> showing;
  for (const MountLine& mount : mounts) {
    if (mount.id != own->id && mount.fileSystem == own->fileSystem && isFolderOrBelow(above, mount.root))
      showing.push_back(&mount);
  }
  // Sorting by root length, longest first, tries the mount whose view starts deepest.
  std::sort(showing.begin(), showing.end(),
            [](const MountLine* a, const MountLine* b) { return a->root.size() > b->root.size(); });
  for (const MountLine* mount : showing) {
    QByteArray path = mount->mountPoint;
    // Above seen through this mount is its mount point plus the part of above under the mount's
    // root. Root "/data" at "/srv" with above "/data/x" gives "/srv/x". When above equals the
    // root, the path is the mount point itself.
    const QByteArray below = mount->root == "/" ? above : above.mid(mount->root.size());
    if (!below.isEmpty() && below != "/") path += (path.endsWith('/') ? below.mid(1) : below);
    FolderHandle candidate(::open(path.constData(), kHandleFlags));
    FolderPlace child;
    // The name may lead elsewhere in this mount's view (another mount on top of it).
    if (candidate.isOpen() && placeAt(candidate.fd_, name.constData(), AT_SYMLINK_NOFOLLOW, &child) &&
        child.identity == self.identity)
      return candidate;
  }
  // No other mount shows the folder above with this folder in it, so the handle stays closed.
  return {};
}

}  // namespace tessaly::platform
