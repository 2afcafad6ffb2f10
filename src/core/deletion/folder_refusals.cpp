// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_refusals.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/drive_table.h"
#include "platform/folder_place.h"
#include "platform/host_files.h"
#include "platform/system_folders.h"
#include "platform/xdg_paths.h"

namespace tessaly {
namespace {

// The refused folders, each with the refusal it gets.
template <typename Matches>
FolderRefusal refusalOf(Matches matches) {
  // The checks run in a fixed order and the first match wins, so a folder that is both a mount
  // point and a system folder is refused as a root folder. cleanPath drops trailing slashes so a
  // mount point compares equal to the written form.
  if (matches(QStringLiteral("/"))) return FolderRefusal::RootFolder;
  for (const platform::DriveInfo& drive : platform::driveTable().drives()) {
    if (matches(QDir::cleanPath(drive.mountPoint))) return FolderRefusal::RootFolder;
  }
  for (const QString& system : platform::systemFolders()) {
    if (matches(system)) return FolderRefusal::SystemFolder;
  }
  if (matches(QDir::cleanPath(platform::homeFolder()))) return FolderRefusal::HomeFolder;
  return FolderRefusal::None;
}

}  // namespace

// The absolute path is compared as text first, which needs no file system lookups.
FolderRefusal folderRefusal(const QString& folder) {
  const QString written = platform::absolutePath(folder);
  const FolderRefusal byText = refusalOf([&](const QString& refused) { return refused == written; });
  if (byText != FolderRefusal::None) return byText;
  // Whatever path reaches a refused folder (a link, a bind mount, another letter case) meets
  // the same refusal.
  platform::FolderPlace place;
  // A folder whose place cannot be found, such as one that does not exist, is not refused.
  if (!platform::folderPlaceOf(written, &place)) return FolderRefusal::None;
  // Each refused folder is looked up again on every call. A refused path that cannot be looked up
  // matches nothing.
  return refusalOf([&](const QString& refused) {
    platform::FolderPlace other;
    return platform::folderPlaceOf(refused, &other) && other.identity == place.identity;
  });
}

// None, and any value not listed here, give an empty text.
QString folderRefusalText(FolderRefusal refusal) {
  switch (refusal) {
    case FolderRefusal::RootFolder:
      return QCoreApplication::translate(
          "FolderRefusals",
          "Cannot delete the root folder! To delete a folder including all files and sub-folders double click on the "
          "desired folder shown in the left panel.");
    case FolderRefusal::SystemFolder:
      return QCoreApplication::translate("FolderRefusals", "You cannot delete a system folder using Tessaly 99");
    case FolderRefusal::HomeFolder:
      return QCoreApplication::translate("FolderRefusals", "You cannot delete your home folder using Tessaly 99");
    case FolderRefusal::None: break;
  }
  return {};
}

// An empty result means the folder may be handed to a run.
QString folderDeletionRefusal(const QString& folder) { return folderRefusalText(folderRefusal(folder)); }

}  // namespace tessaly
