// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/archive/folder_picker.h"

#include <QCollator>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/directory_reader.h"
#include "platform/drive_table.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

const QString kUp = QStringLiteral("..");
// openItem reads the name from this role, never from the shown text, so the path it joins is the
// folder's real name.
constexpr int kNameRole = Qt::UserRole;  // the folder's own name, which the shown text may escape

}  // namespace

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  driveCombo = new QComboBox(this);
  driveCombo->setObjectName(QStringLiteral("DriveComboBox1"));
  // Each entry keeps its mount point as item data. The activated handler below reads it back and
  // goes to that folder.
  for (const platform::DriveInfo& drive : platform::driveTable().drives())
    driveCombo->addItem(drive.itemText(), drive.mountPoint);
  lblFolder = new QLabel(this);
  lblFolder->setObjectName(QStringLiteral("lblFolder"));
  lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblFolder->setWordWrap(true);
  folderList = new QListWidget(this);
  folderList->setObjectName(QStringLiteral("DirectoryListBox1"));
  folderList->setAccessibleName(tr("Folders"));
  // The filter sees the list's key presses before the list does, which lets eventFilter take Enter
  // and Space.
  folderList->installEventFilter(this);
  layout->addWidget(driveCombo);
  layout->addWidget(lblFolder);
  layout->addWidget(folderList);
  connect(driveCombo, &QComboBox::activated, this,
          [this](int index) { setFolder(driveCombo->itemData(index).toString()); });
  connect(folderList, &QListWidget::itemDoubleClicked, this, &FolderPicker::openItem);
}

// Enter and Space open the folder under the cursor. Taking the key here also keeps Enter
// from reaching a dialog's default button, which would act on the folder shown before.
bool FolderPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == folderList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      openItem(folderList->currentItem());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FolderPicker::openItem(const QListWidgetItem* item) {
  if (!item) return;
  const QString name = item->data(kNameRole).toString();
  // The up entry is recognised by its stored name. For example, in "/home/a" the item ".." goes to
  // parentFolder("/home/a"), and the item "b" goes to joinPath("/home/a", "b").
  setFolder(name == kUp ? platform::parentFolder(folder_) : platform::joinPath(folder_, name));
  // This is emitted whether or not setFolder could read the new folder. The unzip window uses it
  // to recheck its buttons.
  Q_EMIT folderActivated();
}

bool FolderPicker::setFolder(const QString& folder) {
  // The new folder is read before folder_ is touched. A failed read therefore returns with the
  // path, the list and the label all as they were.
  const QString path = platform::absolutePath(folder);
  std::vector<platform::NamedEntry> entries;
  if (!platform::readNamedEntries(platform::OpenFolder::openRoot(path), &entries)) return false;
  folder_ = path;
  QStringList names;
  // A link to a folder is never offered as one.
  for (const platform::NamedEntry& entry : entries) {
    if (entry.kind == platform::EntryStatus::Folder) names.append(entry.name);
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // QCollator orders the names in a locale-aware way with case ignored.
  std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  // ".." is added after sorting so that it stays the first row. It is left out when the absolute
  // path is exactly "/".
  if (folder_ != QStringLiteral("/")) names.prepend(kUp);
  folderList->clear();
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(platform::displayPath(name), folderList);
    item->setData(kNameRole, name);
  }
  // Row 0 is ".." whenever the folder has a parent, and otherwise the first subfolder.
  folderList->setCurrentRow(0);
  lblFolder->setText(platform::displayPath(folder_));
  // findData gives -1 when no drive's mount point matches. The combo then keeps its current
  // choice.
  const int index = driveCombo->findData(platform::driveHolding(folder_).mountPoint);
  if (index >= 0) driveCombo->setCurrentIndex(index);
  // Emitted on every successful read, including a refresh of the same folder. The unzip window
  // refills its archive list from this.
  Q_EMIT folderChanged(folder_);
  return true;
}

}  // namespace tessaly
