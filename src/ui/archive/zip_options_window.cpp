// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/archive/zip_options_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/archive/archive_settings.h"
#include "core/common/dialogs.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// Only a reference is kept. The caller's string must outlive the dialog, because readSettings and
// writeSettings both assign to it.
TfrmZipOptions::TfrmZipOptions(QString& defaultZipPath, QWidget* parent)
    : QDialog(parent), defaultZipPath_(defaultZipPath) {
  setObjectName(QStringLiteral("frmZipOptions"));
  setWindowTitle(tr("Archive Zip File Options"));
  setHelpTopic(this, QStringLiteral("zip-options.html"));
  auto* layout = new QGridLayout(this);
  auto* heading = new QLabel(tr("Archive Zip File options"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading, 0, 0, 1, 2);
  auto* folderLabel = new QLabel(tr("&Store Zip Archive Files in this folder:"), this);
  layout->addWidget(folderLabel, 1, 0, 1, 2);
  Edit1 = new QLineEdit(this);
  folderLabel->setBuddy(Edit1);
  // The folder can be changed only through the Browse button, which fills this field.
  Edit1->setReadOnly(true);
  Edit1->setToolTip(tr("Click on the button on the right to change"));
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setText(tr("&Browse..."));
  layout->addWidget(Edit1, 2, 0);
  layout->addWidget(SpeedButton1, 2, 1);
  layout->addWidget(new QLabel(tr("Note: the zip folder can be on the network on a different machine!"), this), 3, 0, 1,
                    2);
  auto* commentLabel = new QLabel(tr("&Comment to be inserted into Archive Zip file:"), this);
  layout->addWidget(commentLabel, 4, 0, 1, 2);
  Edit2 = new QLineEdit(this);
  commentLabel->setBuddy(Edit2);
  // Typed comments are cut off at kArchiveCommentLimit characters.
  Edit2->setMaxLength(kArchiveCommentLimit);
  layout->addWidget(Edit2, 5, 0, 1, 2);
  layout->addWidget(new QLabel(tr("Note: Comments make it much easier to identify archive zip files later."), this), 6,
                    0, 1, 2);
  QHBoxLayout* buttons = okCancelRow(this, &btOK, &btCancel);
  layout->addLayout(buttons, 7, 0, 1, 2);
  // The size is fixed to the layout's size hint, widened to at least 440 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(440, 0)));

  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmZipOptions::SpeedButton1Click);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  // This runs after every widget exists. It already overwrites the caller's archive folder with
  // the stored one, before the dialog is closed.
  readSettings();
  Edit2->setFocus();
}

void TfrmZipOptions::readSettings() {
  defaultZipPath_ = readArchiveFolder();
  Edit1->setText(defaultZipPath_);
  Edit2->setText(readArchiveComment());
}

void TfrmZipOptions::writeSettings() {
  // The fields are stored first, then copied into the caller's folder string and into comment_,
  // which comment() returns after exec.
  writeArchiveOptions(Edit1->text(), Edit2->text());
  defaultZipPath_ = Edit1->text();
  comment_ = Edit2->text();
}

void TfrmZipOptions::SpeedButton1Click() {
  const QString chosen = dialogs().chooseFolder(tr("Location of archive zip files"), Edit1->text());
  // An empty result, as when the chooser is cancelled, keeps the folder that was shown.
  if (!chosen.isEmpty()) Edit1->setText(chosen);
}

// Every way of closing (OK, Cancel, Escape, the title bar) ends here.
void TfrmZipOptions::done(int result) {
  // The settings are written before the result is set, so they are saved for Accepted and Rejected
  // alike.
  writeSettings();
  QDialog::done(result);
}

}  // namespace tessaly
