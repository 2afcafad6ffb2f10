// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRadioButton>

#include "app/shots/sample_home.h"
#include "app/shots/shot_scenario.h"
#include "ui/dates/date_box.h"
#include "ui/dates/mods_window.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly::shots {
namespace {

// The cutoff lies this many years back. Files last read on or before that day are the ones listed.
constexpr int kYearsUnread = 1;

std::vector<QWidget*> filesAccessed(ShotContext& context) {
  auto* window = new TfrmMods;
  // The drive list is built for the FilesAccessed use with only the sample home ticked, so the
  // search covers nothing else.
  window->pckDrive->setItems(itemsTickingOnly(DriveListUse::FilesAccessed, makeSampleHome(context.workFolder())));
  window->show();
  // The files nobody has read for a year.
  window->rbOnOrBefore->setChecked(true);
  // The cutoff counts back from the day the shot runs, so the files that get listed can change
  // with the clock.
  window->dtStart->setDate(QDate::currentDate().addYears(-kYearsUnread));
  // The handler is called directly, so the search runs before the picture is taken.
  window->btOKClick();
  return {window};
}

const bool registered =
    registerShot({QStringLiteral("files-accessed"),
                  QStringLiteral("Files in a range of dates: the files of a small home folder not read for a year."),
                  filesAccessed});

}  // namespace
}  // namespace tessaly::shots
