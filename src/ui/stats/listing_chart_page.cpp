// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/listing_chart_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/stats/chart_toolbar.h"
#include "ui/stats/listing_grid.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {

ListingChartPage::ListingChartPage(const StatisticsRecord& record, Content content, QWidget* parent)
    : QWidget(parent), record_(record), content_(std::move(content)) {
  rbBySize = new QRadioButton(tr("Chart by &Size (in MB)"), this);
  rbByCount = new QRadioButton(tr("Chart by &Number of Files"), this);
  rbListing = new QRadioButton(tr("&Listing"), this);
  rbBySize->setChecked(true);
  auto* group = new QButtonGroup(this);
  int index = 0;
  auto* buttons = new QHBoxLayout;
  for (QRadioButton* button : {rbBySize, rbByCount, rbListing}) {
    // The buttons are named prefix0, prefix1 and prefix2 in the order they are listed.
    button->setObjectName(content_.buttonPrefix + QString::number(index++));
    group->addButton(button);
    buttons->addWidget(button);
  }
  // The group is exclusive, so exactly one button is checked; viewClick ignores which button was
  // clicked and reads the buttons' states instead.
  connect(group, &QButtonGroup::buttonClicked, this, &ListingChartPage::viewClick);
  buttons->addStretch();
  chartArea_ = new QWidget(this);
  // The chart lives in chartArea_, the first page of the stack; the grid is the second.
  chart = new StatChartView(chartArea_);
  toolbar = new ChartToolbar(chart, this);
  buttons->addWidget(toolbar);
  // btInfo stays null when there is no information text.
  if (!content_.information.isEmpty()) {
    btInfo = new QPushButton(tr("&Info"), this);
    btInfo->setToolTip(tr("About this page"));
    connect(btInfo, &QPushButton::clicked, this, &ListingChartPage::showInformation);
    buttons->addWidget(btInfo);
  }

  model = new GridModel(this);
  grid = listingGrid(model, this);
  grid->setAccessibleName(tr("Listing"));
  auto* chartLayout = new QVBoxLayout(chartArea_);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(chart, 1);
  views_ = new QStackedWidget(this);
  views_->addWidget(chartArea_);
  views_->addWidget(grid);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(views_, 1);
  // The chart is made by the first run; until then the page is covered.
  model->resetTable(content_.listing(record_));
}

bool ListingChartPage::listingShown() const { return rbListing->isChecked(); }

void ListingChartPage::refresh() {
  // The grid's table is rebuilt first, then viewClick redraws the chart if it is showing.
  model->resetTable(content_.listing(record_));
  viewClick();
}

void ListingChartPage::viewClick() {
  views_->setCurrentWidget(listingShown() ? static_cast<QWidget*>(grid) : chartArea_);
  // The zoom and copy buttons act only on the chart, so they hide with it.
  toolbar->setVisible(!listingShown());
  // The chart is rebuilt on every switch to a chart view, by size when the size button is checked
  // and by count otherwise; choosing the listing leaves the chart as it was.
  if (!listingShown()) content_.chart(*chart, record_, rbBySize->isChecked());
}

void ListingChartPage::setViewControlsEnabled(bool enabled) {
  for (QRadioButton* button : {rbBySize, rbByCount, rbListing}) button->setEnabled(enabled);
}

void ListingChartPage::showInformation() const { showInfo(content_.information); }

}  // namespace tessaly
