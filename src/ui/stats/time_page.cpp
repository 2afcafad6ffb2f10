// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/time_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/stats/record_views.h"
#include "ui/stats/chart_builders.h"
#include "ui/stats/chart_toolbar.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

// The scroll bar runs from 8 to 70; its value goes straight to the chart as a depth percent.
constexpr int kLeastDepth = 8;
constexpr int kMostDepth = 70;
constexpr int kFirstDepth = 20;

}  // namespace

TimePage::TimePage(QWidget* parent) : QWidget(parent) {
  Chart4 = new StatChartView(this);
  toolbar = new ChartToolbar(Chart4, this);
  sbTime = new QScrollBar(Qt::Horizontal, this);
  // setValue comes before the connect, so the chart is not told of this value; the chart's own
  // first depth is set at the end of the constructor.
  sbTime->setRange(kLeastDepth, kMostDepth);
  sbTime->setValue(kLeastDepth);
  sbTime->setToolTip(tr("Depth of the chart"));
  // Each move of the bar sets the chart's depth, with no clamping beyond the bar's own range.
  connect(sbTime, &QScrollBar::valueChanged, Chart4, &StatChartView::setDepthPercent);
  btInfo = new QPushButton(tr("&Info"), this);
  btInfo->setToolTip(tr("About this page"));
  connect(btInfo, &QPushButton::clicked, this, &TimePage::showInformation);

  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(toolbar);
  top->addWidget(btInfo);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Chart4, 1);
  layout->addWidget(sbTime);
  // The chart starts at a depth of 20, set directly rather than through the bar.
  Chart4->setDepthPercent(kFirstDepth);
}

void TimePage::doFileTimes(const StatisticsRecord& record) {
  // The record decides the first of the three flags, and the other two are always on.
  showLines(*Chart4, timeChart(record), {accessTimeShown(record), true, true},
            tr("Time of day file was accessed/modified/created"), tr("Numer of files"));
}

void TimePage::showInformation() const {
  showInfo(
      tr("Note: Sometimes software vendors use the file modified time to indicate the version number of a product. For "
         "example, a file with the time of 02:10 am would represent version 2.1 of a certain product.  Note that files "
         "with a time of 12:00:00 am are excluded from this graph."));
}

}  // namespace tessaly
