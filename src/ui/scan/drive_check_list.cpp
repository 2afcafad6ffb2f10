// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/drive_check_list.h"

#include <QIcon>
#include <QStyle>

namespace tessaly {
namespace {

// Shows drives and added folders as a checkable list. setItems keeps the DriveListItem values in
// items_ and adds one row per item with an icon and a tick, and items() returns them with the
// ticks read back from the rows, so row i always matches items_[i]. Changes made in code run with
// signals blocked and then emit ticksChanged once, while a user click reaches ticksChanged through
// itemChanged. Added folders get the folder icon and drives an icon by kind, with fixed and RAM
// disks falling back to the hard disk icon. fillDriveList rebuilds the list from driveListItems.
QIcon pictureOf(const QStyle* style, const DriveListItem& item) {
  using platform::DriveKind;
  if (item.addedFolder) return style->standardIcon(QStyle::SP_DirIcon);
  switch (item.kind) {
    case DriveKind::Removable: return style->standardIcon(QStyle::SP_DriveFDIcon);
    case DriveKind::CdRom: return style->standardIcon(QStyle::SP_DriveCDIcon);
    case DriveKind::Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
    case DriveKind::Fixed:
    case DriveKind::RamDisk: break;
  }
  return style->standardIcon(QStyle::SP_DriveHDIcon);
}

}  // namespace

DriveCheckList::DriveCheckList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("pckDrive"));
  setAccessibleName(tr("Drives and folders"));
  // Forwards every item change, such as a user clicking a tick, as ticksChanged.
  connect(this, &QListWidget::itemChanged, this, [this] { Q_EMIT ticksChanged(); });
}

void DriveCheckList::setItems(const QList<DriveListItem>& items) {
  {
    // Blocking keeps clear() and each new row from firing itemChanged; a single ticksChanged
    // follows once the block ends.
    const QSignalBlocker quiet(this);
    clear();
    items_ = items;
    for (const DriveListItem& item : items) {
      auto* line = new QListWidgetItem(pictureOf(style(), item), item.text, this);
      line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      line->setCheckState(item.ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  Q_EMIT ticksChanged();
}

QList<DriveListItem> DriveCheckList::items() const {
  QList<DriveListItem> now = items_;
  // Relies on the rows keeping the order of items_. For example, with three items and only the
  // second row clicked on, now[1].ticked becomes true and the others keep false.
  for (int row = 0; row < count(); ++row) now[row].ticked = item(row)->checkState() == Qt::Checked;
  return now;
}

// Roots come in row order, top to bottom.
QList<WalkRoot> DriveCheckList::tickedRoots() const {
  QList<WalkRoot> roots;
  for (const DriveListItem& line : items())
    if (line.ticked) roots.append(line.root());
  return roots;
}

bool DriveCheckList::anyTicked() const {
  for (int row = 0; row < count(); ++row)
    if (item(row)->checkState() == Qt::Checked) return true;
  return false;
}

// Setting five rows sends one ticksChanged instead of five.
void DriveCheckList::setAllTicked(bool ticked) {
  {
    const QSignalBlocker quiet(this);
    for (int row = 0; row < count(); ++row) item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  Q_EMIT ticksChanged();
}

void fillDriveList(DriveCheckList& list, DriveListUse use, bool withAddedFolders) {
  list.setItems(driveListItems(use, withAddedFolders));
}

}  // namespace tessaly
