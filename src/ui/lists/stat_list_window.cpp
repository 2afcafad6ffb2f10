// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/stat_list_window.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/safeharbor/pattern_lines.h"
#include "ui/common/accessible_names.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/lists/pattern_list_view.h"

namespace tessaly {
// section_ names where the list is read from and stored. The fixed size keeps the window from
// being resized. Unlike the pattern editors, only btCloseClick stores the list. Leaving by the
// window's close box goes through reject and writes nothing.
TfrmStatList::TfrmStatList(QWidget* parent, const QString& section) : QDialog(parent), section_(section) {
  nameControlsFromCaptions(this);
  setWindowTitle(tr("File types"));
  setHelpTopic(this, QStringLiteral("file-types.html"));
  setFixedSize(367, 348);

  auto* heading = new QLabel(tr("File Types"), this);
  QFont headingFont = heading->font();
  headingFont.setPointSize(headingFont.pointSize() + 8);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  // The effect is parented to the heading and then installed on it. It draws a shadow offset 2
  // pixels right and down with a blur radius of 2.
  auto* shadow = new QGraphicsDropShadowEffect(heading);
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(2);
  heading->setGraphicsEffect(shadow);

  lblCount = new QLabel(this);
  auto* hint = new QLabel(tr("Hint: Drag mouse or use ctrl-click to select multiple file types."), this);
  hint->setWordWrap(true);
  PickList1 = new PatternListView(this);

  btAdd = hintedButton(tr("&Add"), tr("Add a file extension to this list"), this);
  btDelete = hintedButton(tr("&Delete"), tr("Delete a file extension"), this);
  btClear = hintedButton(tr("&Clear all"), tr("Clear all extensions"), this);
  btClose = hintedButton(tr("Close"), tr("Close window"), this);
  connect(btAdd, &QPushButton::clicked, this, &TfrmStatList::btAddClick);
  connect(btDelete, &QPushButton::clicked, this, &TfrmStatList::btDeleteClick);
  connect(btClear, &QPushButton::clicked, this, &TfrmStatList::btClearClick);
  connect(btClose, &QPushButton::clicked, this, &TfrmStatList::btCloseClick);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btAdd, btDelete, btClear}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btClose);
  auto* layout = new QGridLayout(this);
  // In the grid, the heading and the count span both columns in rows 0 and 1. The list and the
  // button column share row 2, and the hint spans row 3.
  layout->addWidget(heading, 0, 0, 1, 2);
  layout->addWidget(lblCount, 1, 0, 1, 2);
  layout->addWidget(PickList1, 2, 0);
  layout->addLayout(buttons, 2, 1);
  layout->addWidget(hint, 3, 0, 1, 2);

  QStringList lines;
  // The lines arrive through the out-parameter. setLines then sorts them before display.
  ReadStatFilesFromDisk(lines, section_);
  PickList1->lines().setLines(lines);
  // The count is shown from the start, before any edit.
  updateCount();
}

void TfrmStatList::updateCount() {
  // The count is taken from the model's lines, so 12 lines read "12 available".
  lblCount->setText(QString::number(PickList1->lineTexts().size()) + tr(" available"));
}

void TfrmStatList::btAddClick() {
  // The count is refreshed even when the picker was cancelled, so the label always matches the
  // list.
  PickList1->addFromPicker();
  updateCount();
}

void TfrmStatList::btDeleteClick() {
  // The count is refreshed even if the delete question was answered No, since nothing then
  // changed.
  PickList1->deleteSelected();
  updateCount();
}

void TfrmStatList::btClearClick() {
  // clearAll may leave the list untouched when the answer is not Yes, and the refresh shows the
  // count either way.
  PickList1->clearAll();
  updateCount();
}

void TfrmStatList::btCloseClick() {
  // The list is written before accept ends exec, so the stored list is current by the time the
  // caller resumes.
  WriteStatFilesToDisk(PickList1->lineTexts(), section_);
  accept();
}

void TfrmStatList::keyPressEvent(QKeyEvent* event) {
  // Esc is the "Close" button here, not a cancel.
  if (event->key() == Qt::Key_Escape) {
    btCloseClick();
    return;
  }
  // Every other key keeps QDialog's own handling.
  QDialog::keyPressEvent(event);
}

}  // namespace tessaly
