// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/read_only_file.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/directory_reader.h"
#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

// O_NONBLOCK: opening a pipe with no writer would otherwise wait for one.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr qint64 kStatBlockSize = 512;  // the unit of st_blocks
constexpr qint64 kNanosecondsPerSecond = 1000000000;

qint64 nanoseconds(const timespec& time) { return qint64(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec; }

ReadOnlyFile::Version versionOf(const struct stat& status) {
  // The change time is kept beside size and modification time because any write or metadata change
  // moves it, even when the modification time is set back.
  return {qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

BeforeVersionHook& beforeVersionHook() {
  static BeforeVersionHook hook;
  return hook;
}

}  // namespace

void setBeforeVersionHook(BeforeVersionHook hook) { beforeVersionHook() = std::move(hook); }

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    size_ = other.size_;
    opened_ = other.opened_;
    device_ = other.device_;
    inode_ = other.inode_;
    mayHaveHoles_ = other.mayHaveHoles_;
    // Only the descriptor is taken from other, so its later close() does not close the descriptor
    // now held here.
    other.fd_ = -1;
  }
  return *this;
}

bool ReadOnlyFile::open(const QString& path) {
  close();
  // Closing first leaves the object closed, with foundNoFile_ set by adopt, when the open fails.
  return adopt(::open(encodePath(path).constData(), kOpenFlags));
}

bool ReadOnlyFile::openIn(const OpenFolder& folder, QStringView name) {
  close();
  // One buffer a thread: a search opens many thousands of files a second by their names.
  thread_local QByteArray encoded;
  encoded.resize(0);
  appendEncodedPath(encoded, name);
  return adopt(::openat(folder.descriptor(), encoded.constData(), kOpenFlags));
}

bool ReadOnlyFile::adopt(int fd) {
  if (fd < 0) {
    // foundNoFile_ marks errors meaning there is no file to read at the name: it is gone, a part
    // of the path is not a folder, it is a link (refused by O_NOFOLLOW), or ENXIO. Other errors,
    // such as EACCES, leave it false.
    foundNoFile_ = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENXIO;
    return false;
  }
  struct stat status {};
  // A folder, FIFO or device that opened is closed and counted as no file, so the object is only
  // ever open on a regular file.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    foundNoFile_ = true;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = qint64(status.st_size);
  opened_ = versionOf(status);
  device_ = quint64(status.st_dev);
  inode_ = quint64(status.st_ino);
  // This is set when fewer bytes are allocated than the size, for example a 1,048,576-byte file
  // with st_blocks 8 (4096 bytes). It only makes dataFrom() ask the file system where data lies.
  mayHaveHoles_ = qint64(status.st_blocks) * kStatBlockSize < size_;
  return true;
}

void ReadOnlyFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  opened_ = {};
  device_ = 0;
  inode_ = 0;
  mayHaveHoles_ = false;
  foundNoFile_ = false;
}

// pread may return fewer bytes than asked, so the loop goes on until length is met or end of file.
// EINTR is retried, and an error after some bytes returns the count read so far. The result falls
// short of length only at end of file or on such an error.
qint64 ReadOnlyFile::readAt(qint64 offset, char* into, qint64 length) const {
  if (fd_ < 0 || offset < 0 || length < 0) return -1;
  qint64 total = 0;
  while (total < length) {
    const ssize_t got = ::pread(fd_, into + total, size_t(length - total), off_t(offset + total));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return total > 0 ? total : -1;
    }
    total += got;
  }
  return total;
}

bool ReadOnlyFile::version(Version* now) const {
  // The hook runs before fstat, with the inode, so tests can change the file between a read and
  // this check.
  if (beforeVersionHook()) beforeVersionHook()(inode_);
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0) return false;
  *now = versionOf(status);
  return true;
}

qint64 ReadOnlyFile::dataFrom(qint64 offset) const {
  if (!mayHaveHoles_ || fd_ < 0) return offset;
  // SEEK_DATA gives the first offset at or after offset that holds data; e.g. with a hole over the
  // first 65,536 bytes, dataFrom(0) gives 65536. ENXIO means only holes up to the end, so size_ is
  // returned; any other error returns offset, reading from there.
  const off_t data = ::lseek(fd_, off_t(offset), SEEK_DATA);
  if (data >= 0) return qint64(data);
  return errno == ENXIO ? size_ : offset;
}

std::optional<quint64> ReadOnlyFile::firstPhysicalOffset() const {
  if (fd_ < 0) return std::nullopt;
  // The request, with room for the one extent asked for.
  alignas(fiemap) char request[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
  auto* map = reinterpret_cast<fiemap*>(request);
  map->fm_start = 0;
  map->fm_length = FIEMAP_MAX_OFFSET;
  // A single extent is asked for, over the whole file; an empty file maps none and gives nullopt.
  map->fm_extent_count = 1;
  if (::ioctl(fd_, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0) return std::nullopt;
  // Extents with an unknown or delayed place have no meaningful fe_physical yet, so they give
  // nullopt too.
  constexpr quint32 kNoPlaceYet = FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC;
  if (map->fm_extents[0].fe_flags & kNoPlaceYet) return std::nullopt;
  return quint64(map->fm_extents[0].fe_physical);
}

}  // namespace tessaly::platform
