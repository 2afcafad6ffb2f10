// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/pattern_list_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/safeharbor/pattern_lines.h"
#include "ui/common/accessible_names.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/lists/pattern_list_view.h"

namespace tessaly {

// Built on the first call and kept for the rest of the program, with translations looked up at
// that call. Each window holds this object by reference, so it outlives every window.
const PatternListKind& tempFilesKind() {
  // The fields follow the struct's order. The four-pattern list is shown only when nothing was
  // ever stored. The longer list is what D&efaults adds.
  static const PatternListKind kind{
      QCoreApplication::translate("TfrmPatternList", "Temporary file extensions"),
      QCoreApplication::translate("TfrmPatternList", "Temporary File Extensions"),
      {QCoreApplication::translate(
           "TfrmPatternList",
           "Some common temporary file extensions are .TMP, .TEMP, .$$$, .OLD and .BAK.  It is your "
           "responsibility to ensure that you have selected the proper extensions for file deletion."),
       QCoreApplication::translate(
           "TfrmPatternList",
           ".FTS files may deleted if you're really short of space.  They are help file searching "
           "add-ons.  They can be re-generated as needed.")},
      kTempFilesSection,
      {QStringLiteral("*.tmp"), QStringLiteral("*.fts"), QStringLiteral("*.bak"), QStringLiteral("*.$$$")},
      {QStringLiteral("*.bak"), QStringLiteral("*.chk"), QStringLiteral("*.tmp"), QStringLiteral("*.temp"),
       QStringLiteral("*.fts"), QStringLiteral("*.old"), QStringLiteral("*.$$$"), QStringLiteral("*.---"),
       QStringLiteral("*.~mp"), QStringLiteral("*.~*"), QStringLiteral("*.gid"), QStringLiteral("*.ftg"),
       QStringLiteral("*.da0"), QStringLiteral("*.db$")},
      QStringLiteral("temporary-extensions.html")};
  return kind;
}

const PatternListKind& keepFilesKind() {
  // Here both default lists hold the same two patterns.
  static const PatternListKind kind{
      QCoreApplication::translate("TfrmPatternList", "Safe Harbor file extensions"),
      QCoreApplication::translate("TfrmPatternList", "Safe Harbor File Extensions"),
      {QCoreApplication::translate(
          "TfrmPatternList",
          "Files with these extensions will not be deleted.   To select multiple file extensions, press "
          "Shift or Ctrl while pressing the down arrow or clicking the mouse.")},
      kProtectedTypesSection,
      // Kernel modules and boot loaders (EFI programs), where the design kept its system
      // drivers, *.sys and *.drv.
      {QStringLiteral("*.efi"), QStringLiteral("*.ko")},
      {QStringLiteral("*.ko"), QStringLiteral("*.efi")},
      QStringLiteral("keep-list.html")};
  return kind;
}

// kind is held by reference, not copied, so the caller must pass a kind that outlives the window,
// such as the two above.
TfrmPatternList::TfrmPatternList(QWidget* parent, const PatternListKind& kind) : QDialog(parent), kind_(kind) {
  nameControlsFromCaptions(this);
  setWindowTitle(kind.caption);
  setHelpTopic(this, kind.helpPage);
  auto* heading = new QLabel(kind.heading, this);
  QFont headingFont = heading->font();
  // The heading is six points larger than the dialog's font and bold.
  headingFont.setPointSize(headingFont.pointSize() + 6);
  headingFont.setBold(true);
  heading->setFont(headingFont);

  PickList1 = new PatternListView(this);
  PickList1->setToolTip(tr("List of temporary file extensions and types"));

  btAdd = hintedButton(tr("&Add"), tr("Add a file extension to this list"), this);
  btDelete = hintedButton(tr("&Delete"), tr("Delete a file extension"), this);
  btClear = hintedButton(tr("&Clear all"), tr("Clear all extensions"), this);
  btDefaults = hintedButton(tr("D&efaults"), tr("Inserts some default temporary file extensions"), this);
  btClose = hintedButton(tr("Close"), tr("Close window"), this);
  connect(btAdd, &QPushButton::clicked, this, &TfrmPatternList::btAddClick);
  connect(btDelete, &QPushButton::clicked, this, &TfrmPatternList::btDeleteClick);
  connect(btClear, &QPushButton::clicked, this, &TfrmPatternList::btClearClick);
  connect(btDefaults, &QPushButton::clicked, this, &TfrmPatternList::btDefaultsClick);
  // Close goes through accept and so reaches done(), which stores the list.
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QVBoxLayout;
  // The editing buttons sit at the top. The stretch pushes Close to the bottom of the column.
  for (QPushButton* b : {btAdd, btDelete, btClear, btDefaults}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btClose);
  auto* listRow = new QHBoxLayout;
  // Stretch factor 1 here gives the list the spare width, and the 1 below gives it the spare
  // height, so the notes keep their natural size.
  listRow->addWidget(PickList1, 1);
  listRow->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(listRow, 1);
  // Each note becomes its own word-wrapped label under the list, in the kind's order.
  for (const QString& note : kind.notes) {
    auto* text = new QLabel(note, this);
    text->setWordWrap(true);
    layout->addWidget(text);
  }
  resize(420, 380);
  // Read when the window is made rather than when shown, so that no way of closing can store
  // a list that was never read.
  ReadInFromDisk();
}

void TfrmPatternList::btAddClick() { PickList1->addFromPicker(); }
void TfrmPatternList::btDeleteClick() { PickList1->deleteSelected(); }
void TfrmPatternList::btClearClick() { PickList1->clearAll(); }

void TfrmPatternList::btDefaultsClick() {
  // Each default is turned into a line by patternLine and goes through addLine. Pressing the
  // button again therefore adds nothing, and patterns already present in another letter case stay
  // as they were.
  for (const QString& pattern : kind_.defaultsButtonPatterns) PickList1->lines().addLine(patternLine(pattern));
}

void TfrmPatternList::ReadInFromDisk() {
  // The section tells where to read. The fallback list is shown only when that section was never
  // stored. setLines sorts whatever comes back.
  PickList1->lines().setLines(readPatternLines(kind_.section, kind_.neverStoredDefaults));
}

// Stores exactly the lines the list shows, in their sorted order.
void TfrmPatternList::WriteOutToDisk() { writePatternLines(kind_.section, PickList1->lineTexts()); }

void TfrmPatternList::done(int result) {
  // Every way out stores the list: there is no cancel that discards edits.
  WriteOutToDisk();
  // The list is written before QDialog::done hides the window and ends exec, so it is on disk by
  // the time exec returns.
  QDialog::done(result);
}

}  // namespace tessaly
