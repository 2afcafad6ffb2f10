// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/disk_kind.h"

#include <sys/sysmacros.h>

#include <QFile>
#include <QFileInfo>

namespace tessaly::platform {
namespace {

// Gives an empty array when the file cannot be opened or its first line is blank; the caller reads
// empty as "not told here".
QByteArray firstLineOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readLine().trimmed();
}

}  // namespace

bool onSpinningDisk(quint64 device, const QString& sysfs) {
  const QString block =
      QStringLiteral("%1/dev/block/%2:%3").arg(sysfs).arg(major(dev_t(device))).arg(minor(dev_t(device)));
  // A partition's queue is its disk's, one folder up.
  for (const QString& disk : {block, block + QStringLiteral("/..")}) {
    // For device 8:1 the first try reads sysfs/dev/block/8:1/queue/rotational; when that is empty,
    // the same file one folder up is tried.
    const QByteArray rotational = firstLineOf(disk + QStringLiteral("/queue/rotational"));
    if (rotational.isEmpty()) continue;
    // Any answer but "1", such as "0", settles it as not spinning without looking one folder up.
    if (rotational != "1") return false;
    // Resolves the driver link; a disk with no such link gives an empty path and still counts as
    // spinning.
    const QString driver = QFileInfo(disk + QStringLiteral("/device/driver")).canonicalFilePath();
    return !driver.endsWith(QStringLiteral("/virtio_blk")) && !driver.endsWith(QStringLiteral("/xen_blkfront"));
  }
  return false;
}

}  // namespace tessaly::platform
