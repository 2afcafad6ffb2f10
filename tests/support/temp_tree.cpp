// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_tree.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QFile>

#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::testkit {
namespace {

// Indexed in the same order as the folders in TempXdg's constructor and its saved_ array: config,
// data, cache.
const char* const kXdgVariables[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
// The most folders nftw keeps open at once; a deeper tree is still walked, with folders closed and
// reopened along the way.
constexpr int kOpenFolderLimit = 64;

// Everything before the last slash. Paths built by path() always hold one, so "root/a/b" gives
// "root/a".
QString parentOf(const QString& path) { return path.left(path.lastIndexOf(u'/')); }

// Goes on past what cannot be removed; QTemporaryDir tries again after.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  ::remove(path);
  return 0;
}

}  // namespace

TempTree::TempTree() { dir_.setAutoRemove(true); }

// Qt's own removal cannot reach names that are not UTF-8; the tree goes by its bytes first.
TempTree::~TempTree() {
  ::nftw(platform::encodePath(root()).constData(), removeEntry, kOpenFolderLimit, FTW_DEPTH | FTW_PHYS);
}

// Names are written with their own bytes, so a test can make names that are not UTF-8.
QString TempTree::file(const QString& relative, const QByteArray& contents) {
  const QString full = path(relative);
  platform::makeFolders(parentOf(full), nullptr);
  // The file is opened by its encoded bytes rather than through QFile's name handling. O_TRUNC
  // makes a second call replace earlier contents. When the open fails, the path is still returned.
  const int fd = ::open(platform::encodePath(full).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    QFile f;
    // With AutoCloseHandle the QFile closes fd when it goes. If it cannot take the descriptor, fd
    // is closed here instead.
    if (f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
      f.write(contents);
    else
      ::close(fd);
  }
  return full;
}

QString TempTree::file(const QString& relative, qint64 size, char fill) {
  // For example, file("x", 3, 'a') writes "aaa".
  return file(relative, QByteArray(qsizetype(size), fill));
}

QString TempTree::folder(const QString& relative) {
  const QString full = path(relative);
  platform::makeFolders(full, nullptr);
  return full;
}

// existing is relative to the tree, like relative. The full path is returned whether or not link
// succeeds.
QString TempTree::hardLink(const QString& existing, const QString& relative) {
  const QString full = path(relative);
  platform::makeFolders(parentOf(full), nullptr);
  ::link(platform::encodePath(path(existing)).constData(), platform::encodePath(full).constData());
  return full;
}

// Starts from an empty file and writes one byte at offset length - 1, which extends the file to
// length bytes. For example, length 1,000,000 writes at offset 999,999, and the skipped range
// takes no blocks on file systems with holes.
QString TempTree::sparseFile(const QString& relative, qint64 length) {
  const QString full = file(relative);
  const int fd = ::open(platform::encodePath(full).constData(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::pwrite(fd, "x", 1, off_t(length - 1));
    ::close(fd);
  }
  return full;
}

void TempTree::setTimes(const QString& relative, qint64 accessSeconds, qint64 writeSeconds) {
  // utime sets both times at once, so both must be passed even when a test cares about only one.
  struct utimbuf times {};
  times.actime = time_t(accessSeconds);
  times.modtime = time_t(writeSeconds);
  ::utime(platform::encodePath(path(relative)).constData(), &times);
}

qint64 allocatedBytes(const QString& path) {
  struct stat status {};
  // lstat reports a symlink's own blocks, not its target's. A failed stat, such as for a removed
  // file, gives 0.
  if (::lstat(platform::encodePath(path).constData(), &status) != 0) return 0;
  // st_blocks counts 512-byte units whatever the file system's block size, so 8 blocks give 4096
  // bytes.
  return qint64(status.st_blocks) * 512;
}

// QTemporaryDir makes only its root, so each subfolder is created here. Each variable's old value
// is saved before it is replaced, for the destructor to put back.
TempXdg::TempXdg() {
  const QString folders[3] = {configHome(), dataHome(), cacheHome()};
  for (int i = 0; i < 3; ++i) {
    saved_[i] = qgetenv(kXdgVariables[i]);
    QDir().mkpath(folders[i]);
    qputenv(kXdgVariables[i], QFile::encodeName(folders[i]));
  }
}

TempXdg::~TempXdg() {
  for (int i = 0; i < 3; ++i) qputenv(kXdgVariables[i], saved_[i]);
}

// The old HOME is kept in saved_ for the destructor. The temporary path goes through encodeName so
// it reaches the environment in the local 8-bit encoding.
TempHome::TempHome() : saved_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(dir_.path())); }

TempHome::~TempHome() { qputenv("HOME", saved_); }

}  // namespace tessaly::testkit
