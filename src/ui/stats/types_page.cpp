// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/types_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/stats/space_view.h"
#include "ui/common/wait_cursor.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/stats/chart_builders.h"
#include "ui/stats/chart_toolbar.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

constexpr int kSpinDegrees = 2;

}  // namespace

TypesPage::TypesPage(QWidget* parent) : QWidget(parent) {
  // The captions are in TypeView order: button i gets id i, and view() maps index i back to
  // TypeView(i).
  const char* const captions[] = {QT_TR_NOOP("&Listing"), QT_TR_NOOP("Pie by Si&ze"), QT_TR_NOOP("Pie by # &Files"),
                                  QT_TR_NOOP("Pie by A&verage Size")};
  auto* group = new QButtonGroup(this);
  auto* buttons = new QHBoxLayout;
  for (size_t i = 0; i < rgTypes.size(); ++i) {
    rgTypes[i] = new QRadioButton(tr(captions[i]), this);
    rgTypes[i]->setObjectName(QStringLiteral("rgTypes%1").arg(i));
    group->addButton(rgTypes[i], int(i));
    buttons->addWidget(rgTypes[i]);
  }
  // The page opens on the pie by size, which is also the fallback of view().
  rgTypes[size_t(TypeView::PieBySize)]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, &TypesPage::rgTypesClick);
  buttons->addStretch();

  sortMenu = new QMenu(this);
  // The sort captions are in TypeSort order, since each menu action's lambda casts its own index i
  // to TypeSort.
  const char* const sortCaptions[] = {QT_TR_NOOP("Sort by &Extension"),
                                      QT_TR_NOOP("Sort by &Type"),
                                      QT_TR_NOOP("Sort by &Size"),
                                      QT_TR_NOOP("Sort by &Number of files"),
                                      QT_TR_NOOP("Sort by &Average File Size"),
                                      QT_TR_NOOP("Sort by &On disk")};
  for (size_t i = 0; i < sortItems.size(); ++i) {
    sortItems[i] = sortMenu->addAction(tr(sortCaptions[i]), this, [this, i] { sortByClick(TypeSort(i)); });
    sortItems[i]->setCheckable(true);
  }
  // Index 0 starts checked; checkSortItem later keeps the marks in step with the listing's real
  // sort.
  sortItems[0]->setChecked(true);
  btSort = new QPushButton(tr("&Sort"), this);
  btSort->setMenu(sortMenu);
  buttons->addWidget(btSort);

  pieArea_ = new QWidget(this);
  chartPie = new StatChartView(pieArea_);
  toolbar = new ChartToolbar(chartPie, this);
  buttons->addWidget(toolbar);

  model = new GridModel(this);
  gridTypes = new GridView(this);
  gridTypes->setGridModel(model);
  gridTypes->setAccessibleName(tr("File types"));
  gridTypes->setTabKeyNavigation(false);  // Tab moves on to the window's buttons
  gridTypes->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right-click on the grid pops up the same sort menu, mapping the viewport point to screen
  // coordinates.
  connect(gridTypes, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { sortMenu->popup(gridTypes->viewport()->mapToGlobal(at)); });

  chartPie->setToolTip(tr("Click on pie to toggle animation"));
  ScrollBar2 = new QScrollBar(Qt::Horizontal, pieArea_);
  ScrollBar2->setRange(0, kFullTurn);
  ScrollBar2->setToolTip(tr("Turn the pie"));
  connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int angle) { turnPie(*chartPie, angle); });
  connect(chartPie, &StatChartView::clicked, this, &TypesPage::toggleSpin);
  spin_.setInterval(kAnimationTickMs);
  // Each tick advances the bar by kSpinDegrees and wraps at kFullTurn, so a value of kFullTurn-1
  // becomes 1. The bar's valueChanged then turns the pie.
  connect(&spin_, &QTimer::timeout, this,
          [this] { ScrollBar2->setValue((ScrollBar2->value() + kSpinDegrees) % kFullTurn); });
  auto* pieLayout = new QVBoxLayout(pieArea_);
  pieLayout->setContentsMargins(0, 0, 0, 0);
  pieLayout->setSpacing(0);
  pieLayout->addWidget(chartPie, 1);
  pieLayout->addWidget(ScrollBar2);

  // The stack holds the pie area and the grid; rgTypesClick decides which of them is current.
  views_ = new QStackedWidget(this);
  views_->addWidget(pieArea_);
  views_->addWidget(gridTypes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(views_, 1);
  // The grid is filled from the still-empty listing, and then the checked view is applied, so the
  // controls start in their pie state.
  showListing();
  rgTypesClick();
}

TypeView TypesPage::view() const {
  for (size_t i = 0; i < rgTypes.size(); ++i) {
    // The first checked button wins; with none checked, the pie by size is assumed.
    if (rgTypes[i]->isChecked()) return TypeView(i);
  }
  return TypeView::PieBySize;
}

const ResultTable& TypesPage::table() const { return model->table(); }

// Rebuilding the listing comes first, so the pie that rgTypesClick redraws uses the new numbers;
// the rows are then re-sorted by extension.
void TypesPage::doFileTypes(const StatisticsRecord& record, const TypeFilter& filter) {
  listing_ = TypesListing(record.types, filter);
  rgTypesClick();
  sortByClick(TypeSort::Extension);
}

void TypesPage::rgTypesClick() {
  const TypeView shown = view();
  btSort->setVisible(shown == TypeView::Listing);
  toolbar->setVisible(shown != TypeView::Listing);
  // The sort button shows only for the listing and the chart toolbar only for a pie.
  if (shown == TypeView::Listing) {
    views_->setCurrentWidget(gridTypes);
  } else {
    views_->setCurrentWidget(pieArea_);
    showPie(*chartPie, QString(), listing_.pie(shown), {.sliceLabels = true, .pullLargest = true});
    // The new pie is turned to the bar's current angle, so a change of view keeps the rotation.
    turnPie(*chartPie, ScrollBar2->value());
    checkSortItem();
  }
  // The grid is refreshed even while a pie is shown, so table() always reflects the current
  // listing.
  showListing();
}

void TypesPage::sortByClick(TypeSort sort) {
  // With fewer than two rows there is nothing to order, and the menu's check marks are left as
  // they are.
  if (listing_.rows().size() < 2) return;
  const WaitCursor waitCursor;
  listing_.sort(sort);
  showListing();
  checkSortItem();
}

void TypesPage::showListing() { model->resetTable(listing_.table()); }

void TypesPage::checkSortItem() {
  // Exactly the item matching listing_.sortedBy() ends up checked, whichever item was clicked.
  for (size_t i = 0; i < sortItems.size(); ++i) sortItems[i]->setChecked(TypeSort(i) == listing_.sortedBy());
}

void TypesPage::setViewControlsEnabled(bool enabled) {
  for (QRadioButton* button : rgTypes) button->setEnabled(enabled);
  btSort->setEnabled(enabled);
}

void TypesPage::toggleSpin() {
  if (spin_.isActive()) {
    spin_.stop();
  } else {
    spin_.start();
  }
}

}  // namespace tessaly
