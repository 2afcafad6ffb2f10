// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tessaly::platform {

// What a listing saw of a file, which a removal checks again at the moment it acts: the same
// file (device and inode) and unchanged (size, and modification time to the nanosecond).
struct FileSnapshot {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 modifiedNanoseconds = 0;  // since the epoch

  // A snapshot that no listing took (a path typed by the user) matches nothing.
  bool isKnown() const { return inode != 0; }
  friend bool operator==(const FileSnapshot&, const FileSnapshot&) = default;
};

}  // namespace tessaly::platform
