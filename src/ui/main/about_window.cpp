// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/about_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "ui/common/desktop_services.h"
#include "ui/common/help_topic.h"
#include "ui/main/main_decor.h"
#include "ui/main/maker_details.h"

namespace tessaly {

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
  setWindowTitle(tr("How to contact us"));
  // Links the dialog to its own help page rather than to the main window's contents page.
  setHelpTopic(this, QStringLiteral("about.html"));

  auto* product = new QLabel(tr("Tessaly 99"), this);
  product->setFont(serifFont(34));
  auto* version = new QLabel(tr("Version 3.1"), this);
  auto* makerName = new QLabel(maker::name(), this);
  // The label's own font is copied and only its weight is changed, so the size and family stay
  // those the dialog inherits.
  QFont bold = makerName->font();
  bold.setBold(true);
  makerName->setFont(bold);
  auto* address = new QLabel(maker::postalAddress(), this);

  auto* contacts = new QGridLayout;
  contacts->addWidget(new QLabel(tr("Voice:"), this), 0, 0);
  contacts->addWidget(new QLabel(maker::voice(), this), 0, 1);
  contacts->addWidget(new QLabel(tr("Fax:"), this), 1, 0);
  contacts->addWidget(new QLabel(maker::fax(), this), 1, 1);
  contacts->addWidget(new QLabel(tr("Web:"), this), 2, 0);
  // The web address is a clickable label, coloured blue through its palette's WindowText role so
  // it reads as a link. It opens the same page as the button.
  auto* web = new ClickableLabel(maker::webAddress(), this);
  web->setObjectName(QStringLiteral("lblWeb"));
  QPalette link = web->palette();
  link.setColor(QPalette::WindowText, QColor(0, 0, 200));
  web->setPalette(link);
  contacts->addWidget(web, 2, 1);
  // Column 1 takes all the spare width, which keeps the captions in column 0 narrow.
  contacts->setColumnStretch(1, 1);

  btOK = new QPushButton(tr("OK"), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setDefault(true);
  btWebPage = new QPushButton(tr("Quornel &Web Page"), this);
  btWebPage->setObjectName(QStringLiteral("btWebPage"));
  btWebPage->setToolTip(tr("Launch your browser to Quornel Home Page"));
  // The web button does not become the default when it gets focus, so Enter stays with OK.
  btWebPage->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btOK);
  buttons->addWidget(btWebPage);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  layout->addWidget(product, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  layout->addSpacing(12);
  layout->addWidget(makerName);
  layout->addWidget(address);
  layout->addLayout(contacts);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The button and the blue address both run the same slot.
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btWebPage, &QPushButton::clicked, this, &TfrmAbout::openWebPage);
  connect(web, &ClickableLabel::clicked, this, &TfrmAbout::openWebPage);
}

// A false return from the desktop service means no browser could be started. The user gets an
// error box, and the dialog stays open.
void TfrmAbout::openWebPage() {
  if (!desktopServices().openWebPage(QUrl(maker::webPage())))
    showError(tr("Unable to start web browser. Make sure you have it properly set-up on your system."));
}

}  // namespace tessaly
