// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/drive_list.h"

#include "core/common/settings_store.h"

namespace tessaly {
namespace {

// The settings section that readAddedFolders and writeAddedFolders share, so what one writes the
// other reads back.
const QString kAddedFoldersSection = QStringLiteral("NewFolders");

}  // namespace

// Decides from the use alone: scanning tools take every kind but RAM disks, accessed-files lists
// take only removable, fixed and network drives, and statistics take every kind but removable.
bool listsDriveKind(DriveListUse use, platform::DriveKind kind) {
  using platform::DriveKind;
  switch (use) {
    case DriveListUse::ScanningTools: return kind != DriveKind::RamDisk;
    case DriveListUse::FilesAccessed:
      return kind == DriveKind::Removable || kind == DriveKind::Fixed || kind == DriveKind::Network;
    case DriveListUse::Statistics: return kind != DriveKind::Removable;
  }
  // Reached only for a use value outside the enum's three cases.
  return false;
}

QList<DriveListItem> driveListItems(DriveListUse use, bool withAddedFolders) {
  QList<DriveListItem> items;
  for (const platform::DriveInfo& drive : platform::driveTable().drives()) {
    // Drives start as neither added folders nor ticked, in the order the drive table gives them.
    if (listsDriveKind(use, drive.kind)) items.append({drive.itemText(), drive.mountPoint, false, drive.kind, false});
  }
  const QString current = platform::currentDrive().itemText();
  bool ticked = false;
  // Every drive whose text matches the current drive's text is ticked, and ticked records whether
  // any was.
  for (DriveListItem& item : items) ticked |= (item.ticked = item.text == current);
  // The host's counterpart of drive C: the root file system.
  if (!ticked) {
    // Nothing matched, so the item mounted at "/" is ticked; with no such item, nothing is.
    for (DriveListItem& item : items) item.ticked = item.path == QStringLiteral("/");
  }
  if (withAddedFolders) {
    // Added folders follow the drives without passing listsDriveKind, use the folder as both text
    // and path, and are never ticked.
    for (const QString& folder : readAddedFolders())
      items.append({folder, folder, true, platform::DriveKind::Fixed, false});
  }
  return items;
}

// The empty default makes an unstored section read as an empty list.
QStringList readAddedFolders() { return programSettings().readList(kAddedFoldersSection, {}); }

void writeAddedFolders(const QStringList& folders) { programSettings().writeList(kAddedFoldersSection, folders); }

}  // namespace tessaly
