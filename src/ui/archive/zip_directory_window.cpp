// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/archive/zip_directory_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/archive/archive_naming.h"
#include "core/common/dialogs.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"
#include "ui/archive/archive_help.h"
#include "ui/archive/folder_name_window.h"
#include "ui/archive/folder_picker.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"

namespace tessaly {

TfrmZipDirectory::TfrmZipDirectory(const QString& archivePath, QWidget* parent)
    : QDialog(parent), archivePath_(archivePath) {
  setObjectName(QStringLiteral("frmZipDirectory"));
  setWindowTitle(tr("Destination folder"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("All files within the selected archive zip file "), this), 0, 0, 1, 2);
  // The archive path is passed through displayPath before being shown.
  lblZip = wrappedText(platform::displayPath(archivePath), this);
  layout->addWidget(lblZip, 1, 0, 1, 2);
  layout->addWidget(new QLabel(tr("Will be restored into the following folder:"), this), 2, 0, 1, 2);
  DirLabel = wrappedText(QString(), this);
  layout->addWidget(DirLabel, 3, 0, 1, 2);
  DLB = new FolderPicker(this);
  DLB->folderList->setObjectName(QStringLiteral("DLB"));
  DLB->lblFolder->hide();  // DirLabel above names the folder
  layout->addWidget(DLB, 4, 0);
  auto* buttons = new QVBoxLayout;
  Button1 = new QPushButton(tr("OK"), this);
  // Enter elsewhere presses OK. In the folder list, the picker takes Enter to open a folder
  // instead.
  Button1->setDefault(true);
  Button2 = new QPushButton(tr("Cancel"), this);
  Button3 = new QPushButton(tr("&Create sub-folder..."), this);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  buttons->addStretch();
  layout->addLayout(buttons, 4, 1);
  // Under the lists, across the whole width, so the text wraps instead of being cut.
  layout->addWidget(wrappedText(tr("All files contained in the selected zip file will be extracted into "
                                   "the folder that you pick on the left. "),
                                this),
                    5, 0, 1, 2);
  layout->addWidget(wrappedText(tr("It is recommended that you select the ROOT folder \"/\" to restore the "
                                   "files into their original places."),
                                this),
                    6, 0, 1, 2);
  // Row 4 and column 0, the folder list, take all extra space when the dialog grows.
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(0, 1);
  resize(520, 480);
  setHelpTopic(this, kUnzipHelpPage);

  // DirLabel follows each successful folder change, so it stays empty until FormShow has entered
  // the start folder.
  connect(DLB, &FolderPicker::folderChanged, this,
          [this](const QString& folder) { DirLabel->setText(platform::displayPath(folder)); });
  connect(Button1, &QPushButton::clicked, this, &TfrmZipDirectory::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button3, &QPushButton::clicked, this, &TfrmZipDirectory::Button3Click);
  // By default the name dialog runs modally, and only an accepted dialog goes on to create a
  // folder.
  runFolderNameDialog = [](TfrmGetFolderName& dialog) { return dialog.exec() == QDialog::Accepted; };
}

// FormShow must run before the dialog is shown. It sets the start folder, the label and
// originalRootKnown_.
bool TfrmZipDirectory::FormShow() {
  // Every archive of this host was made from "/": its drive part is "root".
  originalRootKnown_ =
      archiveDrivePart(archivePath_).compare(QString::fromUtf16(kHostDrivePart), Qt::CaseInsensitive) == 0;
  // The start folder is "/" whatever the archive's drive part.
  startFolder_ = QStringLiteral("/");
  if (!DLB->setFolder(startFolder_)) {
    showError(tr("Cannot open the folder ") + startFolder_);
    return false;
  }
  DLB->folderList->setFocus();
  return true;
}

QString TfrmZipDirectory::chosenFolder() const { return DLB->folder(); }

void TfrmZipDirectory::Button1Click() {
  // OK closes without a question only for an archive whose drive part matches and a folder still
  // at "/". For example, an archive with another drive part is asked about even at "/".
  if (originalRootKnown_ && DLB->folder() == startFolder_) {
    accept();
    return;
  }
  // The question defaults to Yes. A No answer leaves the dialog open on the same folder.
  const Answer answer = dialogs().ask(MessageStyle::Question, windowTitle(),
                                      tr("You are not restoring into the original root folder.  The files "
                                         "will not be restored to their original locations. Is this OK?"),
                                      AnswerSet::YesNo, Answer::Yes);
  if (answer == Answer::Yes) accept();
}

// The new folder is made below the one shown and then entered, ready to be chosen.
void TfrmZipDirectory::Button3Click() {
  TfrmGetFolderName nameDialog(this);
  nameDialog.setWindowTitle(tr("Create Sub-folder"));
  if (!runFolderNameDialog(nameDialog)) return;
  // Surrounding spaces are dropped, so a blank or all-space name does nothing.
  const QString name = nameDialog.Edit1->text().trimmed();
  if (name.isEmpty()) return;
  const QString target = platform::joinPath(DLB->folder(), name);
  QString reason;
  if (!platform::makeFolders(target, &reason)) {
    showError(tr("Cannot create the folder ") + platform::displayPath(target) + u'\n' + reason);
    // After a failed attempt the folder list is read again, so it matches the disk.
    DLB->refresh();
    return;
  }
  // If the new folder cannot be read, setFolder returns false and the picker stays where it was.
  DLB->setFolder(target);
}

}  // namespace tessaly
