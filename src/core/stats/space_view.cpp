// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/space_view.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "core/common/file_types.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

constexpr double kKilobyte = 1024.0;
// A capacity of this many KB or more is shown in MB.
constexpr double kMegabyteShownFrom = 10000.0;
// Free space under this share of the capacity is drawn in red.
constexpr double kLowSpacePercent = 5.0;
// Degrees a pie turns per animation tick: the drive pies turn 4 and the total pie 2, so at one
// tick every 50 ms they turn 80 and 40 degrees a second.
constexpr int kDrivePieTurn = 4;
constexpr int kTotalPieTurn = 2;

// Byte amounts as doubles, which is how the pies and bars use them.
struct Space {
  double free = 0;
  double total = 0;
};

// Each call asks the platform again, so diskSizeView and diskSizePies read the drives
// independently.
Space spaceOf(const DriveListItem& drive) {
  const platform::DiskSpace space = getDiskSpace(drive.path);
  return {space.freeBytes, space.totalBytes};
}

// The whole part with separators, not rounded.
QString wholePart(double value) { return formatThousands(qint64(std::trunc(value))); }

}  // namespace

// The drives are collected in a first pass so the unit can be chosen from their sum before any bar
// is divided. Every bar, the Total bar included, therefore shares one scale.
SpaceView diskSizeView(const QList<DriveListItem>& drives, bool cumulativeTotal) {
  SpaceView view;
  std::vector<std::pair<QString, Space>> shown;
  Space sum;
  for (const DriveListItem& drive : drives) {
    if (!drive.ticked || !pathDriveReady(drive.path)) continue;
    const Space space = spaceOf(drive);
    shown.emplace_back(drive.path, space);
    sum.free += space.free;
    sum.total += space.total;
  }
  view.drivesShown = int(shown.size());
  // Compared in KB: 8,000 KB in all stays in KB, while 20 MB (20,480 KB) switches to MB.
  const bool inMegabytes = sum.total / kKilobyte >= kMegabyteShownFrom;
  const double divisor = inMegabytes ? kKilobyte * kKilobyte : kKilobyte;
  view.unit =
      inMegabytes ? QCoreApplication::translate("SpaceView", "MB") : QCoreApplication::translate("SpaceView", "KB");
  for (const auto& [label, space] : shown)
    view.bars.push_back({label, space.free / divisor, (space.total - space.free) / divisor});
  const double free = sum.free / divisor;
  const double total = sum.total / divisor;
  if (cumulativeTotal && view.drivesShown > 1)
    view.bars.push_back({QCoreApplication::translate("SpaceView", "Total"), free, total - free});

  // With no shown drive or a zero capacity, the figure texts stay empty and lowSpace stays false.
  view.chartShown = sum.total > 0;
  if (!view.chartShown) return view;
  // The total is truncated while free and used are rounded. For example, 99.7 shows as "99" and
  // 10.6 shows as "11".
  view.total = wholePart(total);
  view.free = formatThousands(qint64(std::llround(free)));
  view.used = formatThousands(qint64(std::llround(total - free)));
  // This is a cross-multiplied test for free/total < 5 %. Free 4 of 100 gives 400 < 500, so the
  // figure is red.
  view.lowSpace = free * 100.0 < total * kLowSpacePercent;
  return view;
}

// The percentage is formatted with two decimals in the locale, and the last digit is then dropped.
// For example, 45.678 becomes "45.68" and then "45.6". A zero total gives "0.0".
QString freePercentText(double freeBytes, double totalBytes) {
  const double percent = totalBytes > 0 ? freeBytes * 100.0 / totalBytes : 0.0;
  QString text = QLocale().toString(percent, 'f', 2);
  text.chop(1);
  return text;
}

SpacePies diskSizePies(const QList<DriveListItem>& drives) {
  SpacePies pies;
  Space sum;
  for (const DriveListItem& drive : drives) {
    // The cap is checked before the sum, so drives past the eleventh add nothing to the total pie.
    if (int(pies.drives.size()) == kDrivePies) break;
    // Unready drives are skipped without using up one of the eleven places. Whether a drive is
    // ticked plays no part here.
    if (!pathDriveReady(drive.path)) continue;
    const Space space = spaceOf(drive);
    sum.free += space.free;
    sum.total += space.total;
    pies.drives.push_back({drive.path + QStringLiteral("  ") + freePercentText(space.free, space.total) +
                               QCoreApplication::translate("SpaceView", "% free"),
                           space.total - space.free, space.free});
  }
  pies.total = {QCoreApplication::translate("SpaceView", "TOTAL ") + freePercentText(sum.free, sum.total) +
                    QCoreApplication::translate("SpaceView", "% free"),
                sum.total - sum.free, sum.free};
  return pies;
}

// The total pie always advances 2 degrees modulo a full turn. For example, 359 becomes 1.
std::optional<int> spinPies(PieAngles& angles, int driveListEntries) {
  angles.total = (angles.total + kTotalPieTurn) % kFullTurn;
  // In this case nothing else moves and the caller keeps its own scroll position.
  if (driveListEntries >= kSpinThreshold || angles.drives.empty()) return std::nullopt;
  for (int& angle : angles.drives) angle = (angle + kDrivePieTurn) % kFullTurn;
  // The scroll bar follows the first pie and sets every pie to its position.
  const int position = angles.drives.front();
  for (int& angle : angles.drives) angle = position;
  // This overrides the 2-degree step above, so in this mode every pie, the total one included,
  // moves 4 degrees a tick in lockstep.
  angles.total = position;
  return position;
}

// Every band reaches its limit in 10 ticks (500 ms), except seven or more drives, which reach it
// in 5. For example, 3 drives use step 3 and limit 30.
DepthAnimation depthAnimation(int drivesShown) {
  if (drivesShown <= 2) return {6, 60};
  if (drivesShown <= 4) return {3, 30};
  if (drivesShown <= 6) return {2, 20};
  return {2, 10};
}

}  // namespace tessaly
