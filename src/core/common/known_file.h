// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "platform/file_snapshot.h"

namespace tessaly {

// A file as a listing saw it: its path, what it was (identity, size, modification time) and
// the space it took on disk. Whatever is done to it later is done only while it still is that
// file.
struct KnownFile {
  QString path;
  platform::FileSnapshot snapshot;
  qint64 allocatedBytes = 0;
};

}  // namespace tessaly
