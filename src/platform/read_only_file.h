// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

#include "platform/file_snapshot.h"

namespace tessaly::platform {

class OpenFolder;

// Called as a file's version is about to be looked at, with the file's inode. Tests set it to
// change a file between its reading and that look; the program never does.
using BeforeVersionHook = std::function<void(quint64 inode)>;
void setBeforeVersionHook(BeforeVersionHook hook);

// A regular file opened for reading only. It never follows a link and never waits on a pipe
// or a device: anything but a regular file is refused.
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile() { close(); }
  ReadOnlyFile(ReadOnlyFile&& other) noexcept
      : fd_(other.fd_),
        size_(other.size_),
        opened_(other.opened_),
        device_(other.device_),
        inode_(other.inode_),
        mayHaveHoles_(other.mayHaveHoles_) {
    other.fd_ = -1;
  }
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // False when the path is not a regular file this user may read.
  bool open(const QString& path);
  // The same for an entry of an open folder: the name is the whole of the lookup.
  bool openIn(const OpenFolder& folder, QStringView name);
  // After a failed open: the path named no regular file (nothing, a link, a folder, a
  // device), rather than a file that could not be read.
  bool foundNoFile() const { return foundNoFile_; }
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // The size when the file was opened.
  qint64 size() const { return size_; }
  // Reads up to length bytes at offset; the count read, 0 at the end, -1 on an error.
  qint64 readAt(qint64 offset, char* into, qint64 length) const;

  // What tells that the file's bytes changed: its size and the times of its last write and
  // its last status change (nanoseconds), looked at now.
  struct Version {
    qint64 size = 0;
    qint64 written = 0;
    qint64 changed = 0;
    bool operator==(const Version&) const = default;
  };
  // False when the file cannot be looked at.
  bool version(Version* now) const;
  // The version the opening found.
  const Version& openedVersion() const { return opened_; }
  // What the opening found, in the terms of a listing: which file it is, its size and write time.
  FileSnapshot openedSnapshot() const { return {device_, inode_, opened_.size, opened_.written}; }

  // The first offset from offset on that holds data: a sparse file's holes read as zeros
  // without being stored. The offset itself where the file has no holes or the host does not
  // tell; the size when only a hole follows.
  qint64 dataFrom(qint64 offset) const;

  // Where the file's first stored block lies on its device, in bytes: one question for the
  // first extent only. Nothing when the file system does not tell (tmpfs, a network share),
  // when the place is not settled yet (data not yet written out) or the file stores nothing.
  std::optional<quint64> firstPhysicalOffset() const;

 private:
  // Takes an opened descriptor when it is a regular file; closes it otherwise.
  bool adopt(int fd);

  int fd_ = -1;
  qint64 size_ = 0;
  Version opened_;
  quint64 device_ = 0;
  quint64 inode_ = 0;
  bool mayHaveHoles_ = false;  // fewer blocks stored than the size needs
  bool foundNoFile_ = false;
};

}  // namespace tessaly::platform
