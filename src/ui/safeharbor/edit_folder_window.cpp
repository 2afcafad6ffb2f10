// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/safeharbor/edit_folder_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/common/dialogs.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// Builds a modal dialog that edits one safe harbor folder: a line edit filled by typing or by the
// folder chooser, a check box for whether every sub-folder below it is protected too, and a label
// that spells out what the current choice protects. The caller fills Edit1 and cbAll before exec()
// and reads them back after accept. The example text is refreshed when the box is clicked and each
// time the dialog is shown, so it matches values set before showing. Typing in Edit1 does not
// refresh it.
TfrmEditFolder::TfrmEditFolder(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Edit Folder"));
  setHelpTopic(this, QStringLiteral("edit-folder.html"));
  auto* label = new QLabel(tr("&Folder"), this);
  Edit1 = new QLineEdit(this);
  label->setBuddy(Edit1);
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setText(tr("&Browse"));
  cbAll = new QCheckBox(tr("&Protect sub-folders - all sub-folders should NOT be deleted"), this);
  lblExample = new QLabel(this);
  lblExample->setWordWrap(true);
  btOk = new QPushButton(tr("OK"), this);
  btOk->setDefault(true);
  btCancel = new QPushButton(tr("Cancel"), this);
  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmEditFolder::SpeedButton1Click);
  connect(cbAll, &QCheckBox::clicked, this, &TfrmEditFolder::updateExample);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(Edit1, 0, 1);
  layout->addWidget(SpeedButton1, 0, 2);
  layout->addWidget(cbAll, 1, 0, 1, 3);
  layout->addWidget(lblExample, 2, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btOk);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons, 3, 0, 1, 3);
  resize(480, 170);
}

// The chooser starts at the folder already typed. An empty result, as from a cancelled chooser,
// leaves the typed text unchanged.
void TfrmEditFolder::SpeedButton1Click() {
  const QString folder = dialogs().chooseFolder(tr("Select a folder that won't be deleted"), Edit1->text());
  if (!folder.isEmpty()) Edit1->setText(folder);
}

// Four cases: ticked with an empty folder gives the general sentence; ticked with a folder names
// it in quotes; unticked with a folder gives the "Only files" sentence; unticked and empty clears
// the label.
void TfrmEditFolder::updateExample() {
  const QString folder = Edit1->text();
  const QString quoted = u'"' + folder + u'"';
  if (cbAll->isChecked()) {
    lblExample->setText(folder.isEmpty()
                            ? tr("All files and sub-folders below the one you select will NOT be deleted.")
                            : tr("All files and sub-folders below ") + quoted + tr(" will NOT be deleted."));
  } else {
    lblExample->setText(folder.isEmpty() ? QString()
                                         : tr("Only files in this folder ") + quoted + tr(" will NOT be deleted."));
  }
}

// Running before the base show picks up values the caller set after construction, because
// setChecked on cbAll emits no clicked signal.
void TfrmEditFolder::showEvent(QShowEvent* event) {
  updateExample();
  QDialog::showEvent(event);
}

}  // namespace tessaly
