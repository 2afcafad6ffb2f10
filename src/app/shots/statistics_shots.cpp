// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "app/shots/shot_scenario.h"
#include "ui/stats/statistics_window.h"
#include "ui/stats/types_page.h"

namespace tessaly::shots {
namespace {

// A folder every Debian machine has, with files of many types, sizes and ages.
const QString kScannedFolder = QStringLiteral("/usr/share");

// The statistics window after a collection over the folder, showing one page in the view chosen.
ShotScenario afterRun(StatisticsPage page, const std::function<void(TfrmStatistics&)>& choose = {}) {
  return [page, choose](ShotContext&) -> std::vector<QWidget*> {
    auto* window = new TfrmStatistics(nullptr, [](QWidget*) {
      return std::optional<StatisticsChoice>({{{kScannedFolder, kScannedFolder + u' '}}, TypeFilter()});
    });
    window->show();
    window->btOKClick();
    window->OvcNotebook1->setCurrentIndex(page);
    if (choose) choose(*window);
    return {window};
  };
}

const bool registered =
    registerShot({QStringLiteral("statistics-space"), QStringLiteral("Statistics: used and free space of the drives."),
                  afterRun(kSpacePage)}) &&
    registerShot({QStringLiteral("statistics-types"),
                  QStringLiteral("Statistics: the file types of /usr/share as a pie by size."),
                  afterRun(kTypesPage)}) &&
    registerShot({QStringLiteral("statistics-types-listing"),
                  QStringLiteral("Statistics: the file types of /usr/share as a listing."),
                  afterRun(kTypesPage, [](TfrmStatistics& window) { window.typesPage->rgTypes[0]->click(); })}) &&
    registerShot({QStringLiteral("statistics-access"),
                  QStringLiteral("Statistics: the last access dates of /usr/share as a chart."),
                  afterRun(kAccessPage)}) &&
    registerShot({QStringLiteral("statistics-time"),
                  QStringLiteral("Statistics: the times of day the files of /usr/share were written."),
                  afterRun(kTimePage)});

}  // namespace
}  // namespace tessaly::shots
