// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/stats/cluster_overhang.h"
#include "core/stats/statistics_record.h"

namespace tessaly {

// The Overhang page after a run over one drive or folder.
struct OverhangView {
  bool enabled = false;                              // false when no byte was counted
  std::array<QString, kClusterSizes.size()> wasted;  // the "Wasted space" column, 4K first
  int arrowRow = -1;                                 // the row of the drive's cluster size; -1: none
  QString numFiles;                                  // "Number of files scanned: 1,234"
  QString totalSize;                                 // "1,024 KB" or "12 MB"
  std::optional<QString> actualSpaceUsed;            // "Actual space used 1,030 KB"
  std::optional<QString> sparseSaving;               // "Sparse files save 2,048 MB" when any do
  // The "Percent wasted" bars in the order they are added: 64K first, 4K last.
  std::array<double, kClusterSizes.size()> percentWasted{};
};

// Measured, the row of the drive's cluster size shows the overhang the files have (their blocks
// beyond their lengths), "Actual space used" is their blocks, and the holes of sparse files are
// named; otherwise the page is worked out from the lengths alone, as designed, and "Actual space
// used" shows only beside the arrow.
OverhangView overhangView(const StatisticsRecord& record, qint64 clusterSize, bool measured);

// Bytes as the Overhang page shows them: KB below 1,048,576 bytes of files, MB from there;
// the unit is chosen by unitBytes.
QString kilobytesOrMegabytes(double bytes, double unitBytes);

}  // namespace tessaly
