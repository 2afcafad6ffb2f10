// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/statistics_picker.h"

#include "ui/scan/which_drive_window.h"

namespace tessaly {

// Cancel gives nothing; "all files" gives the default filter; otherwise the selected type lines
// either include or exclude, and the ticked roots come back either way.
std::optional<StatisticsChoice> pickDrivesAndTypes(QWidget* owner) {
  TfrmWhichDrive picker(owner);
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  if (picker.allFiles()) return StatisticsChoice{picker.tickedRoots(), TypeFilter()};
  const TypeChoice choice = picker.selectedTypesOnly() ? TypeChoice::Include : TypeChoice::Exclude;
  return StatisticsChoice{picker.tickedRoots(), TypeFilter(choice, picker.selectedTypeLines())};
}

}  // namespace tessaly
