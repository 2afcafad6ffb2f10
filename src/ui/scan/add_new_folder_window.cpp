// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/add_new_folder_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/walk/drive_list.h"
#include "ui/common/accessible_names.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// Keeps the user's list of added folders in a sorted, multi-select list widget, read with
// readAddedFolders on open and written with writeAddedFolders whenever the dialog closes. Add
// picks a folder with the chooser and skips exact duplicates; Del removes the selected rows,
// asking first only when more than one is selected. editAddedFolders runs the dialog modally.
// addFolderToDriveList follows it by refilling a DriveCheckList with added folders included, so
// the scanning window sees the edits at once.
TfrmAddNewFolder::TfrmAddNewFolder(QWidget* parent) : QDialog(parent) {
  nameControlsFromCaptions(this);
  setWindowTitle(tr("Add new folders"));
  setHelpTopic(this, QStringLiteral("add-folders.html"));
  auto* title = new QLabel(tr("Add new folders to drives"), this);
  title->setFrameStyle(QFrame::Panel | QFrame::Raised);
  title->setAlignment(Qt::AlignCenter);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // With sorting on, new folders fall into their sorted place rather than at the end.
  ListBox1->setSortingEnabled(true);
  btAdd = new QPushButton(tr("&Add"), this);
  btDel = new QPushButton(tr("&Del"), this);
  btClose = new QPushButton(tr("Close"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btAdd);
  buttons->addWidget(btDel);
  buttons->addStretch();
  buttons->addWidget(btClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(ListBox1);
  layout->addLayout(buttons);

  connect(btAdd, &QPushButton::clicked, this, &TfrmAddNewFolder::btAddClick);
  connect(btDel, &QPushButton::clicked, this, &TfrmAddNewFolder::btDelClick);
  connect(btClose, &QPushButton::clicked, this, &TfrmAddNewFolder::btCloseClick);
  ListBox1->addItems(readAddedFolders());
}

void TfrmAddNewFolder::btAddClick() {
  const QString folder = dialogs().chooseFolder(tr("Select a folder"), QStringLiteral("/"));
  if (folder.isEmpty()) return;
  // Paths are case-significant here: /data/music and /data/Music are two folders.
  if (folders().contains(folder)) return;
  ListBox1->addItem(folder);
}

// A single selected row is deleted without asking. With more than one, only Yes deletes; No,
// Cancel or closing the box keeps them all.
void TfrmAddNewFolder::btDelClick() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty()) {
    showError(tr("To delete one or more folder(s), first highlight the selected folders then click delete."));
    return;
  }
  if (selected.size() > 1) {
    const QString question = tr("Really delete ") + QString::number(selected.size()) + tr(" folders?");
    if (dialogs().ask(MessageStyle::Question, windowTitle(), question, AnswerSet::YesNoCancel, Answer::No) !=
        Answer::Yes)
      return;
  }
  // Deleting a QListWidgetItem also removes it from its list widget.
  qDeleteAll(selected);
}

// accept() goes through done(), so Close stores the list too.
void TfrmAddNewFolder::btCloseClick() { accept(); }

void TfrmAddNewFolder::done(int result) {
  // Every way out stores the list, Escape and the title bar as well, as in the other editors.
  writeAddedFolders(folders());
  QDialog::done(result);
}

// Collects the text of each row from top to bottom, which is sorted order because sorting is on.
QStringList TfrmAddNewFolder::folders() const {
  QStringList all;
  for (int row = 0; row < ListBox1->count(); ++row) all.append(ListBox1->item(row)->text());
  return all;
}

void editAddedFolders(QWidget* parent) {
  TfrmAddNewFolder window(parent);
  window.exec();
}

// list.window() is the top-level window that holds the list. The list is refilled even when
// nothing was changed, with the added folders included.
void addFolderToDriveList(DriveCheckList& list, DriveListUse use) {
  editAddedFolders(list.window());
  fillDriveList(list, use, true);
}

}  // namespace tessaly
