// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

#include "core/stats/overhang_view.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace tessaly {

class StatChartView;

// The Overhang page: the bytes the files of a one-entry run lose to partly used clusters
// for five cluster sizes, the arrow at the drive's own cluster size, whose row shows what the
// files really lose unless the lengths alone are asked for.
class OverhangPage final : public QWidget {
  Q_OBJECT
 public:
  explicit OverhangPage(QWidget* parent);

  // Fills the page; false when no byte was counted (the window disables the page then).
  bool doOverHang(const StatisticsRecord& record, qint64 clusterSize);
  // "Show lengths instead of disk space": the page as designed, from the lengths alone.
  bool lengthsShown() const;
  void showLengths(bool shown);
  bool arrowShown() const;

  std::array<QLabel*, kClusterSizes.size()> lblOver;
  QWidget* imArrow;
  StatChartView* chartWaste;
  QWidget* pnlOverhang;
  QLabel* lblNumFiles;
  QLabel* lblSize;
  QLabel* lblLbl;
  QLabel* lblSparse;
  QCheckBox* cbLengths;
  QLabel* pnlCluster;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void drawClusterArrow(int row);
  QWidget* explanation();

  QGridLayout* table_;
  // The last run's figures, shown again when the choice of lengths changes.
  StatisticsRecord record_;
  qint64 clusterSize_ = 0;
};

}  // namespace tessaly
