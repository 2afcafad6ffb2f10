// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/standby_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/safeharbor/protection_check.h"
#include "ui/common/help_topic.h"

namespace tessaly {

// Customised hints with only the title hint give a title bar without close, minimise or maximise
// buttons.
TfrmStandBy::TfrmStandBy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmStandBy"));
  setWindowTitle(tr("Loading Files"));
  setHelpTopic(this, QStringLiteral("standby.html"));
  setFixedSize(427, 94);
  auto* layout = new QVBoxLayout(this);
  auto* line = new QLabel(tr("Loading files ... standby"), this);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(27);
  line->setFont(font);
  line->setStyleSheet(QStringLiteral("color: blue"));
  line->setAlignment(Qt::AlignCenter);
  // The caller drives the bar as a percentage, from 0 to 100.
  bar = new QProgressBar(this);
  bar->setObjectName(QStringLiteral("bar"));
  bar->setRange(0, 100);
  layout->addWidget(line);
  layout->addWidget(bar);
}

void TfrmStandBy::showEvent(QShowEvent* event) {
  // Cleared on show and again on hide, so a cached result never carries from one loading run into
  // the next; the check may be unset.
  if (check_) check_->forgetLastChecked();
  QDialog::showEvent(event);
}

void TfrmStandBy::hideEvent(QHideEvent* event) {
  if (check_) check_->forgetLastChecked();
  QDialog::hideEvent(event);
}

}  // namespace tessaly
