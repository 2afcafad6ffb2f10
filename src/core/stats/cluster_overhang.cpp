// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/cluster_overhang.h"

#include "core/common/file_types.h"
#include "platform/drive_table.h"

namespace tessaly {
namespace {

// The five totals in the order of kClusterSizes, writable or not as the record is.
template <typename Record>
auto wasteTotals(Record& record) {
  // Holds pointers, so addSlack writes through them and wasteFor reads through them; the order
  // must follow kClusterSizes.
  return std::array{&record.waste4K, &record.waste8K, &record.waste16K, &record.waste32K, &record.waste64K};
}

}  // namespace

// A 20 GB capacity gives 16384 and a 1 GB capacity gives 0. The 32 GB step includes its bound,
// while the other steps begin just above theirs.
qint64 clusterSizeByCapacity(double totalBytes) {
  constexpr double kGB = 1024.0 * 1024.0 * 1024.0;
  if (totalBytes >= 32 * kGB) return 32768;
  if (totalBytes > 16 * kGB) return 16384;
  if (totalBytes > 8 * kGB) return 8192;
  if (totalBytes > 2 * kGB) return 4096;
  return 0;
}

// The type name must match exactly, including case.
bool isFatFileSystem(const QString& fsType) {
  static const QStringList kFatTypes{QStringLiteral("vfat"), QStringLiteral("msdos"), QStringLiteral("fat"),
                                     QStringLiteral("umsdos")};
  return kFatTypes.contains(fsType);
}

qint64 computeClusterSize(const QString& entry) {
  if (!pathDriveReady(entry)) return 0;
  // A FAT drive of 2 GB or less, and any other file system, falls through to the block size the
  // drive table reports.
  if (isFatFileSystem(platform::driveHolding(entry).fsType)) {
    const qint64 byCapacity = clusterSizeByCapacity(getDiskSpace(entry).totalBytes);
    if (byCapacity) return byCapacity;
  }
  return platform::driveTable().blockSize(entry);
}

void addSlack(StatisticsRecord& record, qint64 size) {
  const auto totals = wasteTotals(record);
  // For a 10000-byte file, the 4K row adds 4096 - 1808 = 2288 and the 8K row adds 8192 - 1808 =
  // 6384. A size of 0, or an exact multiple, adds nothing.
  for (size_t i = 0; i < kClusterSizes.size(); ++i) {
    const qint64 rest = size % kClusterSizes[i];
    if (rest != 0) *totals[i] += kClusterSizes[i] - rest;
  }
}

void addDiskUse(StatisticsRecord& record, const WalkEntry& entry, bool slack) {
  // Every entry's blocks count, folders and system entries included; the lines below apply only to
  // regular files.
  record.diskBytes += entry.allocatedBytes;
  if (entry.attributes & (SystemAttribute | DirectoryAttribute)) return;
  // At most one of these two is nonzero. With 8192 bytes allocated and a length of 5000, the
  // overhang gets 3192; with 4096 allocated and a length of 10000, the sparse saving gets 5904.
  record.overhang += qMax(entry.allocatedBytes - entry.size, qint64(0));
  record.sparseSaving += qMax(entry.size - entry.allocatedBytes, qint64(0));
  if (slack) addSlack(record, entry.size);
}

// The pointer points into the record, so it stays valid only while the record does.
const qint64* wasteFor(const StatisticsRecord& record, qint64 clusterSize) {
  const auto totals = wasteTotals(record);
  for (size_t i = 0; i < kClusterSizes.size(); ++i) {
    if (kClusterSizes[i] == clusterSize) return totals[i];
  }
  return nullptr;
}

}  // namespace tessaly
