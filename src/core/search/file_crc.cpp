// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/file_crc.h"

#include <zlib.h>

#include <QFile>

#include "platform/host_files.h"

namespace tessaly {

namespace {
constexpr qint64 kBlockBytes = 2048;
}  // namespace

// A failure becomes 0, which cannot be told apart from an empty file.
quint32 fileCRC(const QString& path) { return readFileCRC(path).value_or(0); }

std::optional<quint32> readFileCRC(const QString& path) {
  QFile file;
  if (!platform::openForReading(path, &file, nullptr)) return std::nullopt;
  char block[kBlockBytes];
  quint32 sum = 0;
  qint64 got = 0;
  while ((got = file.read(block, sizeof block)) > 0)
    sum += quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(block), uInt(got)));
  // A read error drops the partial sum, even when some blocks were read.
  if (got < 0) return std::nullopt;
  return sum;
}

}  // namespace tessaly
