// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/sample_home.h"
#include "app/shots/shot_scenario.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly::shots {
namespace {

std::vector<QWidget*> folderHogs(ShotContext& context) {
  auto* window = new TfrmDirHog;
  // makeSpaceSample builds the home and returns its path. That path is the only ticked entry, so
  // the scan covers the sample alone.
  window->pckDrive->setItems(itemsTickingOnly(DriveListUse::ScanningTools, makeSpaceSample(context.workFolder())));
  window->resize(860, 640);
  window->show();
  // The window is resized and shown first, and then the main-folders scan runs, so the picture
  // shows its results.
  window->btTopClick();
  return {window};
}

const bool registered =
    registerShot({QStringLiteral("folder-hogs"),
                  QStringLiteral("Folder hogs after a main-folders scan of a small home folder."), folderHogs});

}  // namespace
}  // namespace tessaly::shots
