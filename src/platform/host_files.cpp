// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

constexpr mode_t kNewFolder = 0777;  // narrowed by the umask, as any new folder is

// Always false, so callers can write "call() == 0 || failWith(errno, reason)".
bool failWith(int errorNumber, QString* reason) {
  if (reason) *reason = systemErrorText(errorNumber);
  return false;
}

// With AutoCloseHandle the QFile closes fd when it is closed. When the QFile refuses fd, it is
// closed here instead.
bool adopt(int fd, QFile* file, QIODevice::OpenMode mode, QString* reason) {
  if (file->open(fd, mode, QFileDevice::AutoCloseHandle)) return true;
  if (reason) *reason = file->errorString();
  ::close(fd);
  return false;
}

}  // namespace

bool removeFile(const QString& path, QString* reason) {
  return ::unlink(encodePath(path).constData()) == 0 || failWith(errno, reason);
}

bool openForReading(const QString& path, QFile* file, QString* reason) {
  // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open.
  const int fd = ::open(encodePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return failWith(errno, reason);
  struct stat st;
  int error = 0;
  // The checks run on the opened descriptor, so they see what was actually opened. A folder is
  // reported as EISDIR, and any other non-regular file, such as a FIFO or a device, as EINVAL.
  if (::fstat(fd, &st) != 0)
    error = errno;
  else if (!S_ISREG(st.st_mode))
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  if (error != 0) {
    ::close(fd);
    return failWith(error, reason);
  }
  return adopt(fd, file, QIODevice::ReadOnly, reason);
}

namespace {

QString currentFolder() {
  char current[PATH_MAX];
  // Empty when getcwd fails; a relative path is then split and resolved as if it started at "/".
  return ::getcwd(current, sizeof current) ? decodePath(current, qstrlen(current)) : QString();
}

template <typename Current, typename Resolve>
QString absolutePathWith(const QString& path, Current current, Resolve resolve) {
  QString absolute = path;
  if (!path.startsWith(u'/')) {
    const QString folder = current();
    if (!folder.isEmpty()) absolute = folder + u'/' + path;
  }
  // Skipping empty parts drops the gaps of "//" and a trailing "/".
  QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
  parts.removeAll(QStringLiteral("."));
  // A last ".." names a folder the system finds by resolving it too; any other last part
  // stays itself, a link included.
  const bool lastIsName = !parts.isEmpty() && parts.last() != QStringLiteral("..");
  const QString name = lastIsName ? parts.takeLast() : QString();
  // The longest leading run of parts that exists is resolved; the rest stays as written.
  QString resolved;
  qsizetype kept = parts.size();
  // For "/a/b/new/file" where only "/a/b" exists: name is "file", parts a, b, new; "/a/b/new"
  // fails, "/a/b" resolves, then "new" and "file" are appended as written.
  for (; kept > 0; --kept) {
    resolved = resolve(u'/' + parts.first(kept).join(u'/'));
    if (!resolved.isEmpty()) break;
  }
  // When no leading part exists, the unresolved parts are appended under "/".
  if (kept == 0) resolved = QStringLiteral("/");
  const auto append = [&resolved](const QString& part) {
    if (!resolved.endsWith(u'/')) resolved += u'/';
    resolved += part;
  };
  for (const QString& part : parts.mid(kept)) append(part);
  if (!name.isEmpty()) append(name);
  return resolved;
}

}  // namespace

QString absolutePath(const QString& path) { return absolutePathWith(path, currentFolder, resolvedPath); }

QString PathResolver::absolutePath(const QString& path) {
  return absolutePathWith(
      path,
      [this] {
        // A null string marks "not read yet". A failed read gives a null string again, so the
        // current folder is read again on the next call.
        if (current_.isNull()) current_ = currentFolder();
        return current_;
      },
      [this](const QString& folder) { return resolved(folder); });
}

QString PathResolver::resolved(const QString& path) {
  const auto known = resolved_.constFind(path);
  if (known != resolved_.constEnd()) return *known;
  // Empty results for missing paths are cached too, so each path is looked up at most once.
  const QString real = resolvedPath(path);
  resolved_.insert(path, real);
  return real;
}

QString resolvedPath(const QString& path) {
  char resolved[PATH_MAX];
  if (!::realpath(encodePath(path).constData(), resolved)) return {};
  return decodePath(resolved, qstrlen(resolved));
}

bool makeFolders(const QString& path, QString* reason) {
  const QByteArray bytes = encodePath(path);
  // The search starts at index 1 so the leading "/" is not tried as a folder of its own: "/a/b"
  // makes "/a", then "/a/b". EEXIST is ignored because something may already stand there.
  for (qsizetype slash = bytes.indexOf('/', 1);; slash = bytes.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? bytes : bytes.left(slash);
    if (::mkdir(part.constData(), kNewFolder) != 0 && errno != EEXIST) return failWith(errno, reason);
    if (slash < 0) break;
  }
  struct stat st;
  // stat follows links, so a link to a folder counts as a folder, and a file standing at the path
  // gives ENOTDIR.
  if (::stat(bytes.constData(), &st) != 0) return failWith(errno, reason);
  return S_ISDIR(st.st_mode) || failWith(ENOTDIR, reason);
}

}  // namespace tessaly::platform
