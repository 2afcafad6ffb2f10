// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/which_drive_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/safeharbor/pattern_lines.h"
#include "ui/common/accessible_names.h"
#include "ui/common/help_topic.h"
#include "ui/lists/stat_list_window.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly {
namespace {

// The "TfrmWhichDrive" context gives these free helpers the same translation context as the tr()
// calls in the dialog's methods.
QPushButton* previousButton(QWidget* page) {
  return new QPushButton(QCoreApplication::translate("TfrmWhichDrive", "<< &Previous"), page);
}

// "Select All" / "Deselect All" on a right click, and whatever the caller adds after them.
QMenu* selectAllMenu(QWidget* list, const std::function<void(bool)>& selectAll) {
  // The menu is parented to the list, so it is deleted with the list. selectAll is captured by
  // value, so the caller's callback stays alive for as long as the menu does.
  auto* menu = new QMenu(list);
  QObject::connect(menu->addAction(QCoreApplication::translate("TfrmWhichDrive", "Select All")), &QAction::triggered,
                   list, [selectAll] { selectAll(true); });
  QObject::connect(menu->addAction(QCoreApplication::translate("TfrmWhichDrive", "Deselect All")), &QAction::triggered,
                   list, [selectAll] { selectAll(false); });
  // With CustomContextMenu, a right click emits customContextMenuRequested with a position in the
  // widget's own coordinates. mapToGlobal converts it for popup.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                   [menu, list](const QPoint& at) { menu->popup(list->mapToGlobal(at)); });
  return menu;
}

// This default editor opens the statistics type list editor modally on the given section.
void openStatList(QWidget* parent, const QString& section) {
  TfrmStatList editor(parent, section);
  editor.exec();
}

}  // namespace

// An empty editTypeList falls back to openStatList. The pages are added as index 0 (drives), 1
// (mode) and 2 (types), and every navigation method relies on these indices.
TfrmWhichDrive::TfrmWhichDrive(QWidget* parent, TypeListEditor editTypeList)
    : QDialog(parent), editTypeList_(editTypeList ? std::move(editTypeList) : openStatList) {
  nameControlsFromCaptions(this);
  setWindowTitle(tr("Which drives and file types?"));
  setHelpTopic(this, QStringLiteral("which-drives.html"));
  pages_ = new QStackedWidget(this);
  pages_->addWidget(drivesPage());
  pages_->addWidget(modePage());
  pages_->addWidget(typesPage());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(pages_);

  // The drive list is filled before updateNext1 so that Next matches the initial ticks. Because
  // rbAll starts checked, typeSection gives "Exclude", and that list is loaded first.
  fillDriveList(*pckDrive, DriveListUse::Statistics, true);
  loadTypeList();
  updateNext1();
}

QWidget* TfrmWhichDrive::drivesPage() {
  auto* page = new QWidget;
  pckDrive = new DriveCheckList(page);
  btNext1 = new QPushButton(tr("&Next >>"), page);
  auto* cancel = new QPushButton(tr("Cancel"), page);
  QMenu* menu = selectAllMenu(pckDrive, [this](bool ticked) { pckDrive->setAllTicked(ticked); });
  menu->addSeparator();
  // Editing the added folders can change the drives, so the list is rebuilt and Next is checked
  // again against the new ticks.
  connect(menu->addAction(tr("Add a folder to the list of drives")), &QAction::triggered, this, [this] {
    editAddedFolders(this);
    fillDriveList(*pckDrive, DriveListUse::Statistics, true);
    updateNext1();
  });
  connect(pckDrive, &DriveCheckList::ticksChanged, this, &TfrmWhichDrive::updateNext1);
  connect(btNext1, &QPushButton::clicked, this, &TfrmWhichDrive::btNext1Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(btNext1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Which drives/folders?"), page));
  layout->addWidget(pckDrive);
  layout->addLayout(buttons);
  return page;
}

QWidget* TfrmWhichDrive::modePage() {
  auto* page = new QWidget;
  // The three radio buttons share a parent and are auto-exclusive, so exactly one is checked,
  // starting with "All files".
  rbAll = new QRadioButton(tr("&All files"), page);
  rbSelected = new QRadioButton(tr("&Selected file types only"), page);
  rbExcept = new QRadioButton(tr("All files &except selected file types"), page);
  rbAll->setChecked(true);
  btNext2 = new QPushButton(tr("&Next >>"), page);
  QPushButton* previous = previousButton(page);
  connect(btNext2, &QPushButton::clicked, this, &TfrmWhichDrive::btNext2Click);
  connect(previous, &QPushButton::clicked, this, &TfrmWhichDrive::btPreviousClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous);
  buttons->addWidget(btNext2);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Which file types?"), page));
  layout->addWidget(rbAll);
  layout->addWidget(rbSelected);
  layout->addWidget(rbExcept);
  layout->addStretch();
  layout->addLayout(buttons);
  return page;
}

QWidget* TfrmWhichDrive::typesPage() {
  auto* page = new QWidget;
  lblHeading = new QLabel(page);
  lblCount = new QLabel(page);
  PickList1 = new QListWidget(page);
  PickList1->setObjectName(QStringLiteral("PickList1"));
  PickList1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  PickList1->setToolTip(tr("Right click to select/deselect all"));
  btAddDelete = new QPushButton(QStringLiteral("&Add/Delete"), page);
  btAddDelete->setToolTip(tr("Add, delete file types"));
  QPushButton* previous = previousButton(page);
  btOK = new QPushButton(tr("OK"), page);
  // After select all or deselect all, pickListChanged refreshes the count and the OK button.
  selectAllMenu(PickList1, [this](bool selected) {
    if (selected) {
      PickList1->selectAll();
    } else {
      PickList1->clearSelection();
    }
    pickListChanged();
  });
  connect(PickList1, &QListWidget::itemSelectionChanged, this, &TfrmWhichDrive::pickListChanged);
  connect(btAddDelete, &QPushButton::clicked, this, &TfrmWhichDrive::btAddDeleteClick);
  connect(previous, &QPushButton::clicked, this, &TfrmWhichDrive::btPreviousClick);
  connect(btOK, &QPushButton::clicked, this, &TfrmWhichDrive::btOKClick);

  auto* top = new QHBoxLayout;
  top->addWidget(lblHeading);
  top->addStretch();
  top->addWidget(lblCount);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btAddDelete);
  buttons->addStretch();
  buttons->addWidget(previous);
  buttons->addWidget(btOK);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(PickList1);
  layout->addLayout(buttons);
  return page;
}

// Maps the stack index 0..2 to pages 1..3.
int TfrmWhichDrive::currentPage() const { return pages_->currentIndex() + 1; }

QList<WalkRoot> TfrmWhichDrive::tickedRoots() const { return pckDrive->tickedRoots(); }

// Walks the rows so the lines come out in list order, not in the order they were selected.
QStringList TfrmWhichDrive::selectedTypeLines() const {
  QStringList lines;
  for (int row = 0; row < PickList1->count(); ++row)
    if (PickList1->item(row)->isSelected()) lines.append(PickList1->item(row)->text());
  return lines;
}

// Only "Selected file types only" reads "Include". Both "All files" and "All files except" read
// "Exclude".
QString TfrmWhichDrive::typeSection() const {
  return rbSelected->isChecked() ? QStringLiteral("Include") : QStringLiteral("Exclude");
}

// QSignalBlocker keeps clear and addItems from firing itemSelectionChanged into pickListChanged. A
// fresh list has nothing selected, so the count and OK are set directly; for example, 12 lines
// show "0/12" and OK is disabled.
void TfrmWhichDrive::loadTypeList() {
  QStringList lines;
  ReadStatFilesFromDisk(lines, typeSection());
  const QSignalBlocker quiet(PickList1);
  PickList1->clear();
  PickList1->addItems(lines);
  lblCount->setText(QStringLiteral("0/") + QString::number(lines.size()));
  btOK->setEnabled(false);
}

void TfrmWhichDrive::updateNext1() { btNext1->setEnabled(pckDrive->anyTicked()); }

// The guard repeats Next's enabled rule, so a direct call cannot pass page 1 with no drive ticked.
void TfrmWhichDrive::btNext1Click() {
  if (pckDrive->anyTicked()) pages_->setCurrentIndex(1);
}

// "All files" skips page 3 and ends the wizard at once. Otherwise the list of the chosen mode's
// section is reloaded each time, so going back and switching between Selected and Except shows the
// other list.
void TfrmWhichDrive::btNext2Click() {
  if (rbAll->isChecked()) {
    btOKClick();
    return;
  }
  lblHeading->setText(rbSelected->isChecked() ? tr("Selected file types only") : tr("All file types except ..."));
  loadTypeList();
  pages_->setCurrentIndex(2);
}

// qMax keeps page 1 from going below index 0.
void TfrmWhichDrive::btPreviousClick() { pages_->setCurrentIndex(qMax(0, pages_->currentIndex() - 1)); }

// The list is reloaded afterwards because the editor may have changed the section. The reload also
// disables OK until a new selection is made.
void TfrmWhichDrive::btAddDeleteClick() {
  if (editTypeList_) editTypeList_(this, typeSection());
  loadTypeList();  // any selection is lost
}

// OK needs at least one selected type and at least one ticked drive; for example, 3 of 10 selected
// shows "3/10".
void TfrmWhichDrive::pickListChanged() {
  const qsizetype selected = PickList1->selectedItems().size();
  lblCount->setText(QString::number(selected) + u'/' + QString::number(PickList1->count()));
  btOK->setEnabled(selected > 0 && pckDrive->anyTicked());
}

// The mode is recorded from the radio buttons. selectedOnly_ is false for both All and Except, and
// allFiles_ tells them apart.
void TfrmWhichDrive::btOKClick() {
  allFiles_ = rbAll->isChecked();
  selectedOnly_ = rbSelected->isChecked();
  accept();
}

}  // namespace tessaly
