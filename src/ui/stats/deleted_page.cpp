// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/deleted_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/stats/deleted_totals_view.h"
#include "ui/stats/shadow_label.h"

namespace tessaly {
namespace {

constexpr int kHeadingPoints = 16;

}  // namespace

DeletedPage::DeletedPage(QWidget* parent) : QWidget(parent) {
  auto* heading = new ShadowLabel(tr("Files processed by Tessaly 99"), kHeadingPoints, this);
  lblSince1 = new QLabel(this);
  lblZipSince = new QLabel(this);
  // Each figure is a read-only line edit named after its field.
  edNdelete = box("edNdelete");
  edSzDelete = box("edSzDelete");
  edNZip = box("edNZip");
  edSzZip = box("edSzZip");
  edNWaste = box("edNWaste");
  edSzWaste = box("edSzWaste");
  edNLink = box("edNLink");
  edSzLink = box("edSzLink");
  edSzFreed = box("edSzFreed");
  edSzFreed->setToolTip(
      tr("What deleting, zipping and linking gave back to the disk: a file with another name "
         "elsewhere frees nothing, the trash frees nothing until it is emptied, and "
         "an archive takes its own size"));
  Button1 = new QPushButton(tr("&Reset these numbers"), this);
  connect(Button1, &QPushButton::clicked, this, &DeletedPage::Button1Click);

  auto* groups = new QGridLayout;
  int row = 0;
  // row is captured by reference, so each call carries on below the last. A group takes two rows:
  // bold caption with an optional since label, then files on the left and bytes on the right; the
  // first group uses rows 0 and 1, the fourth rows 6 and 7, and the freed caption lands on row 8.
  const auto group = [&](const QString& caption, QLabel* since, QLineEdit* files, QLineEdit* bytes) {
    auto* label = new QLabel(caption, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    groups->addWidget(label, row, 0);
    if (since) groups->addWidget(since, row, 1);
    ++row;
    groups->addWidget(files, row, 0);
    groups->addWidget(bytes, row, 1);
    // Screen readers hear, for example, "Deleted files: files" and "Deleted files: bytes".
    files->setAccessibleName(tr("%1: files").arg(caption));
    bytes->setAccessibleName(tr("%1: bytes").arg(caption));
    ++row;
  };
  group(tr("Deleted files"), lblSince1, edNdelete, edSzDelete);
  group(tr("Zipped files"), lblZipSince, edNZip, edSzZip);
  group(tr("Files sent to the trash"), nullptr, edNWaste, edSzWaste);
  group(tr("Linked copies"), nullptr, edNLink, edSzLink);
  auto* freedCaption = new QLabel(tr("Space freed on the disk"), this);
  QFont bold = freedCaption->font();
  bold.setBold(true);
  freedCaption->setFont(bold);
  groups->addWidget(freedCaption, row, 0);
  groups->addWidget(edSzFreed, row, 1);
  // The freed box has no caption of its own, so it takes the caption label's text as its name.
  edSzFreed->setAccessibleName(freedCaption->text());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(groups);
  layout->addStretch();
  layout->addWidget(Button1, 0, Qt::AlignLeft);
}

QLineEdit* DeletedPage::box(const char* name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  return edit;
}

void DeletedPage::showFilesDeleted() {
  // The totals are read afresh from the store on each call, and every field is overwritten.
  const DeletedPageTexts texts = deletedPageTexts(readRemovalTotals());
  lblSince1->setText(texts.deletedSince);
  lblZipSince->setText(texts.zippedSince);
  edNdelete->setText(texts.deleted.files);
  edSzDelete->setText(texts.deleted.bytes);
  edNZip->setText(texts.zipped.files);
  edSzZip->setText(texts.zipped.bytes);
  edNWaste->setText(texts.trashed.files);
  edSzWaste->setText(texts.trashed.bytes);
  edNLink->setText(texts.linked.files);
  edSzLink->setText(texts.linked.bytes);
  edSzFreed->setText(texts.freed);
}

void DeletedPage::Button1Click() {
  // The default answer is No; any answer but Yes leaves the totals untouched.
  if (dialogs().ask(MessageStyle::Information, window()->windowTitle(), tr("Reset cumulative totals?"),
                    AnswerSet::YesNo, Answer::No) != Answer::Yes)
    return;
  resetRemovalTotals();
  // Re-read, so the fields show the reset totals at once.
  showFilesDeleted();
}

}  // namespace tessaly
