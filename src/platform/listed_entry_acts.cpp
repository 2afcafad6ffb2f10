// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/listed_entry_acts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

BeforeActHook& beforeActHook() {
  static BeforeActHook hook;
  return hook;
}

// Errors that mean the name no longer leads to the listed file: it went, or something that is
// not a regular file (a link, a folder) took its place.
bool meansChanged(int error) { return error == ENOENT || error == ELOOP || error == ENOTDIR || error == EISDIR; }

ActResult failure(int error, QString* reason) {
  if (meansChanged(error)) return ActResult::Changed;
  if (reason) *reason = systemErrorText(error);
  return ActResult::Failed;
}

bool isListed(const EntryStatus& status, const FileSnapshot& snapshot) {
  return snapshot.isKnown() && status.snapshot() == snapshot;
}

}  // namespace

bool entryIsListed(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot) {
  EntryStatus now;
  return folder.entryStatus(name, &now) && isListed(now, snapshot);
}

void setBeforeActHook(BeforeActHook hook) { beforeActHook() = std::move(hook); }

void runBeforeActHook(Act act, const char* name) {
  if (beforeActHook()) beforeActHook()(act, name);
}

ActResult removeListedEntry(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot, QString* reason,
                            EntryStatus* removed) {
  EntryStatus own;
  EntryStatus& now = removed ? *removed : own;
  if (!folder.entryStatus(name, &now)) return failure(errno, reason);
  if (!isListed(now, snapshot)) return ActResult::Changed;
  runBeforeActHook(Act::Remove, name);
  if (::unlinkat(folder.descriptor(), name, 0) == 0) return ActResult::Done;
  return failure(errno, reason);
}

ActResult openListedFile(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot, QFile* file,
                         EntryStatus* opened, QString* reason) {
  if (!entryIsListed(folder, name, snapshot)) return ActResult::Changed;
  runBeforeActHook(Act::Open, name);
  // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open.
  const int fd = ::openat(folder.descriptor(), name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return failure(errno, reason);
  // The open file itself is checked: whatever the name led to a moment ago, this is what is read.
  if (!descriptorStatus(fd, opened) || opened->kind != EntryStatus::File || !isListed(*opened, snapshot)) {
    ::close(fd);
    return ActResult::Changed;
  }
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (reason) *reason = file->errorString();
    ::close(fd);
    return ActResult::Failed;
  }
  return ActResult::Done;
}

QString folderRealPath(const OpenFolder& folder) {
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder.descriptor());
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link.constData(), target, sizeof target);
  if (length <= 0 || size_t(length) >= sizeof target || target[0] != '/') return {};
  const QString path = decodePath(target, qsizetype(length));
  // A folder removed since it was opened reads "/path (deleted)": the path must lead back to it.
  EntryStatus held, named;
  if (!folder.status(&held) || !pathStatus(path, &named) || named.device != held.device || named.inode != held.inode)
    return {};
  return path;
}

}  // namespace tessaly::platform
