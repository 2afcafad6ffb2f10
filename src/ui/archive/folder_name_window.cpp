// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/archive/folder_name_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/archive/archive_help.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// A dialog holding one line edit, Edit1, in which the typed name stays after the dialog closes.
TfrmGetFolderName::TfrmGetFolderName(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGetFolderName"));
  auto* layout = new QVBoxLayout(this);
  Edit1 = new QLineEdit(this);
  // The "&" makes N the mnemonic, and setBuddy lets Alt+N move the focus into the edit.
  auto* caption = new QLabel(tr("&Name of the new folder:"), this);
  caption->setBuddy(Edit1);
  layout->addWidget(caption);
  layout->addWidget(Edit1);
  // okCancelRow is handed the addresses of btOK and btCancel, which the connects below then use.
  QHBoxLayout* buttons = okCancelRow(this, &btOK, &btCancel);
  layout->addLayout(buttons);
  setHelpTopic(this, kUnzipHelpPage);
  // OK accepts without checking the name, so an empty name is accepted as well.
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace tessaly
