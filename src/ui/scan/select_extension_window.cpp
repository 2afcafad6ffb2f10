// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/select_extension_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/common/file_types.h"
#include "ui/common/accessible_names.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// Any typed text gives an accepted choice. For example, "doc" has neither '*' nor '.', so it gives
// "*.doc"; ".doc" starts with '.' and has no '*', so it also gives "*.doc"; "*.txt" stays as it
// is; a text such as "a*b" falls through to the last branch and is kept as typed.
ExtensionChoice choiceFromTypedText(const QString& typed) {
  ExtensionChoice choice;
  choice.accepted = true;
  // The three all-files forms return at once, accepted and with pattern and description left at
  // their defaults.
  if (typed == QStringLiteral("*.*") || typed == QStringLiteral(".*") || typed == QStringLiteral("*")) return choice;
  if (typed.startsWith(QStringLiteral("*."))) {
    choice.pattern = typed;
  } else if (!typed.contains(u'*') && !typed.contains(u'.')) {
    choice.pattern = QStringLiteral("*.") + typed;
  } else if (!typed.contains(u'*') && typed.startsWith(u'.')) {
    choice.pattern = u'*' + typed;
  } else {
    choice.pattern = typed;
  }
  // The description is looked up from the final pattern's extension, so "doc", ".doc" and "*.doc"
  // all get the same one.
  choice.description = fileTypeDescription(extensionOf(choice.pattern));
  return choice;
}

TfrmSelectExtension::TfrmSelectExtension(QWidget* parent) : QDialog(parent) {
  nameControlsFromCaptions(this);
  setWindowTitle(tr("Select a file extension"));
  setHelpTopic(this, QStringLiteral("select-extension.html"));
  auto* prompt = new QLabel(tr("Type in a new file extension or select one or many from the list below:"), this);
  prompt->setWordWrap(true);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  cbWildCard = new QComboBox(this);
  cbWildCard->setObjectName(QStringLiteral("cbWildCard"));
  cbWildCard->setAccessibleName(tr("File extension patterns"));
  cbWildCard->setEditable(true);
  cbWildCard->setInsertPolicy(QComboBox::NoInsert);
  lblWild = new QLabel(this);
  lBox = new QListWidget(this);
  lBox->setObjectName(QStringLiteral("lBox"));
  lBox->setAccessibleName(tr("File extensions"));
  lBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* hint = new QLabel(tr("Hint: Drag mouse or use ctrl-click to select multiple file extensions."), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(Edit1);
  layout->addWidget(cbWildCard);
  layout->addWidget(lblWild);
  layout->addWidget(lBox);
  layout->addWidget(hint);
  layout->addWidget(buttons);

  // The same registered list fills the combo box in full and the list box without "*.*". A list
  // row's index can therefore differ from the matching combo index.
  const QStringList extensions = registeredExtensions(false);
  cbWildCard->addItems(extensions);
  for (const QString& extension : extensions)
    if (extension != QStringLiteral("*.*")) lBox->addItem(patternLine(extension));
  // Edit1 starts with the first registered extension, or stays blank when none is registered.
  Edit1->setText(extensions.value(0));
  // mid(1) drops the first character before the lookup, e.g. "*.doc" becomes ".doc"; the lambda
  // below repeats this for every later text.
  lblWild->setText(fileTypeDescription(cbWildCard->currentText().mid(1)));

  connect(cbWildCard, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { lblWild->setText(fileTypeDescription(text.mid(1))); });
  // A single click copies the row's pattern into Edit1. A double click confirms at once, taking
  // the same path as OK.
  connect(lBox, &QListWidget::itemClicked, this, &TfrmSelectExtension::lBoxClick);
  connect(lBox, &QListWidget::itemDoubleClicked, this, &TfrmSelectExtension::btOKClick);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSelectExtension::btOKClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TfrmSelectExtension::lBoxClick() {
  // currentItem can be null, for instance with an empty list; the click is then ignored.
  if (QListWidgetItem* line = lBox->currentItem()) Edit1->setText(patternOfLine(line->text()));
}

// Two or more selected rows give a choice marked several that carries the rows' text. With zero or
// one row selected, Edit1 decides, and a clicked row has already copied its pattern there.
void TfrmSelectExtension::btOKClick() {
  const QList<QListWidgetItem*> selected = lBox->selectedItems();
  if (selected.size() > 1) {
    choice_ = {};
    choice_.accepted = true;
    choice_.several = true;
    // Walking the rows rather than using the selectedItems list puts the lines into the choice in
    // row order, top to bottom.
    for (int row = 0; row < lBox->count(); ++row)
      if (lBox->item(row)->isSelected()) choice_.lines.append(lBox->item(row)->text());
  } else {
    choice_ = choiceFromTypedText(Edit1->text());
  }
  accept();
}

// choice() returns what btOKClick stored. If OK never ran, for example on Cancel or when the
// window is closed, it returns the default choice.
ExtensionChoice runExtensionPicker(QWidget* parent) {
  TfrmSelectExtension picker(parent);
  picker.exec();
  return picker.choice();
}

}  // namespace tessaly
