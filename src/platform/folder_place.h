// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "platform/directory_reader.h"

namespace tessaly::platform {

// Which folder a folder is, whatever path reached it: its file system's device and its inode.
struct FolderIdentity {
  quint64 device = 0;
  quint64 inode = 0;
  bool operator==(const FolderIdentity&) const = default;
};

// A folder and the mount it was reached through. A bind mount shows the same folder on another
// mount, where the folders above it are other ones.
struct FolderPlace {
  FolderIdentity identity;
  quint64 mountId = 0;  // 0 where the kernel does not tell
  bool operator==(const FolderPlace&) const = default;
};

struct FolderPlaceHash {
  size_t operator()(const FolderIdentity& id) const { return std::hash<quint64>()(id.inode * 31 + id.device); }
  size_t operator()(const FolderPlace& place) const { return (*this)(place.identity) * 31 + place.mountId; }
};

// The place of the folder a path names, links followed as the system follows them; false when
// the path names no folder.
bool folderPlaceOf(const QString& path, FolderPlace* place);

// A folder held to find out where it sits, not to read it: no read access is needed.
class FolderHandle {
 public:
  FolderHandle() = default;
  ~FolderHandle();
  FolderHandle(FolderHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderHandle& operator=(FolderHandle&& other) noexcept;
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

  // The folder a path names, links followed.
  static FolderHandle open(const QString& path);
  // The folder an open folder is.
  static FolderHandle of(const OpenFolder& folder);

  bool isOpen() const { return fd_ >= 0; }
  bool place(FolderPlace* place) const;
  // The folder above, as the system reaches it with "..": from the top of a mount, the folder
  // that holds the mount point. "/" is its own parent.
  FolderHandle parent() const;
  // For the top of a mount that shows a sub-folder of its file system (a bind mount), the
  // folder above that sub-folder in the file system, reached through another mount of it and
  // checked to hold this very folder; not open otherwise.
  FolderHandle parentInFileSystem() const;

 private:
  explicit FolderHandle(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace tessaly::platform
