// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/wild_card_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/file_types.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// The drop-down list is not filled here; FormShow fills it on each show, so the pattern the caller
// puts in before exec is kept.
TfrmWildCard::TfrmWildCard(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Wildcard pattern"));
  setHelpTopic(this, QStringLiteral("wildcard.html"));
  auto* box = new QGroupBox(tr("Change the wildcard matching pattern:"), this);
  cbWildCard = new QComboBox(box);
  cbWildCard->setObjectName(QStringLiteral("cbWildCard"));
  cbWildCard->setEditable(true);
  cbWildCard->setInsertPolicy(QComboBox::NoInsert);
  lblWild = new QLabel(box);
  lblType = new QLabel(box);
  auto* inBox = new QVBoxLayout(box);
  inBox->addWidget(cbWildCard);
  inBox->addWidget(lblWild);
  inBox->addWidget(lblType);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(cbWildCard, &QComboBox::currentTextChanged, this, &TfrmWildCard::updateLabels);
}

// The base handler runs first, then the list is rebuilt, so every opening reads the current
// registered extensions.
void TfrmWildCard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TfrmWildCard::FormShow() {
  // The caller's pattern stays in the edit field while the drop-down list is rebuilt.
  const QString pattern = cbWildCard->currentText();
  {
    // Signals are blocked so that clear, addItems and setEditText do not call updateLabels with
    // in-between text. updateLabels then runs once with the final text.
    const QSignalBlocker quiet(cbWildCard);
    cbWildCard->clear();
    cbWildCard->addItems(registeredExtensions(true));
    cbWildCard->setEditText(pattern);
  }
  updateLabels();
}

void TfrmWildCard::updateLabels() {
  const QString text = cbWildCard->currentText();
  // lblWild is filled only for exactly "*.*". lblType looks up the text without its first
  // character, e.g. "*.txt" becomes ".txt".
  lblWild->setText(text == QStringLiteral("*.*") ? tr("All files") : QString());
  lblType->setText(fileTypeDescription(text.mid(1)));
}

}  // namespace tessaly
