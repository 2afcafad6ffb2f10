// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// This function-local static is built on first use and lives for the rest of the run. Every find
// dialog and every viewer window shares it.
FindSettings& findSettings() {
  static FindSettings settings;
  return settings;
}

TFindDlg::TFindDlg(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("FindDlg"));
  setWindowTitle(tr("Find"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("&Search Text"), this);
  edSearchText = new QLineEdit(this);
  label->setBuddy(edSearchText);
  layout->addWidget(label);
  layout->addWidget(edSearchText);

  auto* options = new QGroupBox(tr("Search &Options"), this);
  auto* optionsLayout = new QGridLayout(options);
  rbForward = new QRadioButton(tr("Search &Forward"), options);
  rbBackward = new QRadioButton(tr("Search &Backward"), options);
  cbMatchCase = new QCheckBox(tr("&Match Case"), options);
  cbGlobal = new QCheckBox(tr("&Global Search"), options);
  optionsLayout->addWidget(rbForward, 0, 0);
  optionsLayout->addWidget(rbBackward, 1, 0);
  optionsLayout->addWidget(cbMatchCase, 0, 1);
  optionsLayout->addWidget(cbGlobal, 1, 1);
  layout->addWidget(options);
  layout->addLayout(okCancelRow(this, &btOK, &btCancel));
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The dialog opens with the last settings. The text is selected, so typing replaces it.
  const FindSettings& settings = findSettings();
  edSearchText->setText(settings.text);
  edSearchText->selectAll();
  (settings.backward ? rbBackward : rbForward)->setChecked(true);
  cbMatchCase->setChecked(settings.matchCase);
  cbGlobal->setChecked(settings.global);
  setHelpTopic(this, QStringLiteral("file-viewer.html"));
  // The dialog is fixed at its natural size and cannot be resized.
  setFixedSize(sizeHint());
}

void TFindDlg::accept() {
  // The settings are stored only on OK, so Cancel leaves the shared settings unchanged. The values
  // follow the field order of FindSettings: text, backward, matchCase, global.
  findSettings() = {edSearchText->text(), rbBackward->isChecked(), cbMatchCase->isChecked(), cbGlobal->isChecked()};
  QDialog::accept();
}

}  // namespace tessaly
