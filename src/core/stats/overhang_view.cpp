// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/overhang_view.h"

#include <QCoreApplication>
#include <numeric>

#include "core/common/text_routines.h"

namespace tessaly {
namespace {

constexpr double kKilobyte = 1024.0;
constexpr double kMegabyte = 1024.0 * 1024.0;

}  // namespace

// The unit follows unitBytes rather than bytes, so all figures on the page take the unit of the
// file total. With a 2 MB total, even a 3 KB disk total is shown in MB.
QString kilobytesOrMegabytes(double bytes, double unitBytes) {
  if (unitBytes < kMegabyte)
    return formatThousandsFloat(bytes / kKilobyte) + QCoreApplication::translate("OverhangView", " KB");
  return formatThousandsFloat(bytes / kMegabyte) + QCoreApplication::translate("OverhangView", " MB");
}

OverhangView overhangView(const StatisticsRecord& record, qint64 clusterSize, bool measured) {
  OverhangView view;
  // The total is the sum of the size classes' byte totals; when it is 0, the page stays disabled
  // with all fields at their defaults.
  const double total = double(std::accumulate(record.sizeBytes.begin(), record.sizeBytes.end(), qint64(0)));
  if (total == 0) return view;
  view.enabled = true;
  for (size_t row = 0; row < kClusterSizes.size(); ++row) {
    const bool actual = kClusterSizes[row] == clusterSize;
    // When measured, the drive's row shows the files' real overhang; the other rows show the slack
    // worked out from lengths. wasteFor cannot return null here, because it is given a size from
    // kClusterSizes itself.
    const double waste = double(actual && measured ? record.overhang : *wasteFor(record, kClusterSizes[row]));
    view.wasted[row] = formatThousandsFloat(waste);
    // The rows are stored in reverse order (4K goes to index 4), each as a share of the total plus
    // its waste. With a 100 KB total and 25 KB of waste, the bar is 20.
    view.percentWasted[kClusterSizes.size() - 1 - row] = waste * 100.0 / (total + waste);
    // arrowRow stays -1 when the cluster size is not in the table, for example 0 when the drive
    // was not ready.
    if (actual) view.arrowRow = int(row);
  }
  view.totalSize = kilobytesOrMegabytes(total, total);
  view.numFiles =
      QCoreApplication::translate("OverhangView", "Number of files scanned: ") + formatThousands(record.filesSelected);
  const QString used = QCoreApplication::translate("OverhangView", "Actual space used ");
  // Measured, the line shows the blocks the files take. Otherwise it appears only when the arrow
  // found a row, as the lengths plus that row's slack; arrowRow >= 0 guarantees wasteFor succeeds
  // at that point.
  if (measured) {
    view.actualSpaceUsed = used + kilobytesOrMegabytes(double(record.diskBytes), total);
    if (record.sparseSaving > 0)
      view.sparseSaving = QCoreApplication::translate("OverhangView", "Sparse files save ") +
                          kilobytesOrMegabytes(double(record.sparseSaving), total);
  } else if (view.arrowRow >= 0) {
    const double actualWaste = double(*wasteFor(record, clusterSize));
    view.actualSpaceUsed = used + kilobytesOrMegabytes(total + actualWaste, total);
  }
  return view;
}

}  // namespace tessaly
