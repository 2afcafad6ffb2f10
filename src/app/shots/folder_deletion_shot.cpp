// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>

#include "app/shots/shot_scenario.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/trash.h"
#include "ui/common/app_state.h"
#include "ui/deletion/del_directory_window.h"

namespace tessaly::shots {
namespace {

// A project folder with a protected folder inside, as the window opens on it.
std::vector<QWidget*> folderDeletion(ShotContext& context) {
  // The folder lies under the scenario's work folder, so the temporary directory takes it away
  // after the shot.
  const QString folder = context.workFolder() + QStringLiteral("/projects/old-website");
  QDir().mkpath(folder + QStringLiteral("/keep"));
  QDir().mkpath(folder + QStringLiteral("/images"));
  // One small file goes into the folder itself, one into images and one into keep, so the window
  // shows both kinds of sub-folder.
  for (const char* name : {"index.html", "images/logo.png", "keep/licence.txt"}) {
    QFile file(folder + u'/' + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly)) file.write("sample");
  }
  // Only the first harbor list has an entry, keep/ with a trailing slash; the other two lists are
  // empty.
  const HarborLists harbor{{folder + QStringLiteral("/keep/")}, {}, {}};
  // The window gets the protection check, the harbor lists, the default zip path and the desktop
  // trash, and opens on the folder.
  return {
      new TfrmDelDirectory(folder, {protectionCheck(), harbor, appState().defaultZipPath, platform::desktopTrash()})};
}

const bool registered =
    registerShot({QStringLiteral("folder-deletion"), QStringLiteral("Cleaning a folder that holds a protected folder."),
                  folderDeletion});

}  // namespace
}  // namespace tessaly::shots
