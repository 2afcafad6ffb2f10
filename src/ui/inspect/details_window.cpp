// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/details_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/inspect/file_details.h"
#include "core/inspect/version_lines.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/report_printer.h"
#include "ui/common/win_place.h"
#include "ui/inspect/icon_file.h"

namespace tessaly {
namespace {

// The dialog's least size while version information shows; without it only the width is kept.
const QSize kClientSize(608, 440);
constexpr int kIconSize = 32;
constexpr int kButtonGap = 10;

// Values can be selected with the mouse so they can be copied.
QLabel* valueLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

TfrmDetails::TfrmDetails(const QString& path, QWidget* owner) : QDialog(owner), path_(path) {
  setObjectName(QStringLiteral("frmDetails"));
  setWindowTitle(tr("File Details"));

  auto* layout = new QGridLayout(this);
  imgIcon = new QLabel(this);
  imgIcon->setFixedSize(kIconSize, kIconSize);
  // The icon spans the first three rows of the leftmost column.
  layout->addWidget(imgIcon, 0, 0, 3, 1, Qt::AlignTop);
  // Puts the caption in column 1 and a new selectable value label in column 2, storing that label
  // through the member pointer it is given.
  const auto addRow = [&](int row, const QString& caption, QLabel** value) {
    layout->addWidget(new QLabel(caption, this), row, 1, Qt::AlignTop);
    *value = valueLabel(this);
    layout->addWidget(*value, row, 2);
  };
  addRow(0, tr("Name of file:"), &lblName);
  lblName->setWordWrap(true);
  addRow(1, tr("Type of file:"), &lblType);
  addRow(2, tr("Size:"), &lblSize);
  // The cluster line has no caption and sits in row 3, under the size.
  lblClusters = valueLabel(this);
  layout->addWidget(lblClusters, 3, 2);
  addRow(4, tr("Creation date:"), &lblCreated);
  addRow(5, tr("Modification date:"), &lblModified);
  addRow(6, tr("Access date:"), &lblAccessed);
  addRow(7, tr("Attributes:"), &lblAttributes);
  memVersion = new QPlainTextEdit(this);
  memVersion->setReadOnly(true);
  memVersion->setLineWrapMode(QPlainTextEdit::NoWrap);
  memVersion->setTabChangesFocus(true);
  memVersion->setAccessibleName(tr("Version information"));
  layout->addWidget(memVersion, 8, 0, 1, 3);
  // Row 8 is the only row that stretches, so the version box takes any extra height.
  layout->setRowStretch(8, 1);
  layout->setColumnStretch(2, 1);

  btLaunch = hintedButton(tr("&Open"), tr("Run/launch associated application"), this);
  btView = hintedButton(tr("&View"), tr("View file"), this);
  btPrint = hintedButton(tr("&Print"), tr("Print file details"), this);
  btClose = hintedButton(tr("Close"), QString(), this);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, kButtonGap, 0, 0);
  buttons->addStretch();
  for (QPushButton* button : {btLaunch, btView, btPrint, btClose}) buttons->addWidget(button);
  layout->addLayout(buttons, 9, 0, 1, 3);

  connect(btLaunch, &QPushButton::clicked, this, &TfrmDetails::btLaunchClick);
  connect(btView, &QPushButton::clicked, this, &TfrmDetails::btViewClick);
  connect(btPrint, &QPushButton::clicked, this, &TfrmDetails::btPrintClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
  setHelpTopic(this, QStringLiteral("file-details.html"));
  // Filling runs in the constructor, so the dialog has its texts and its fixed size before it is
  // shown.
  FormShow();
}

// Fills the window; a file that has gone leaves it empty. Without version information the
// box goes and the window ends just below the buttons.
void TfrmDetails::FormShow() {
  const std::optional<FileDetails> details = readFileDetails(path_);
  // Without details the labels stay empty and version_ stays empty, so the version box is hidden
  // below.
  if (details) {
    imgIcon->setPixmap(iconfile(path_).pixmap(kIconSize, kIconSize));
    // version_ is kept because printing uses it as well.
    version_ = GetVer(path_, true);
    memVersion->setPlainText(version_.join(u'\n'));
    // One tab stop just past the longest label lines the values up.
    const QFontMetrics metrics = memVersion->fontMetrics();
    int widest = 0;
    // Each line's label is the text before its first tab; labels 60 and 90 pixels wide with an
    // average character of 7 give a tab stop at 97.
    for (const QString& line : version_) widest = qMax(widest, metrics.horizontalAdvance(line.section(u'\t', 0, 0)));
    memVersion->setTabStopDistance(widest + metrics.averageCharWidth());
    // The texts are kept so btPrintClick prints the same values that are shown.
    texts_ = detailsTexts(*details, QDateTime::currentDateTime());
    lblName->setText(texts_.name);
    lblType->setText(texts_.type);
    lblSize->setText(texts_.bytes);
    lblClusters->setText(texts_.clusters);
    lblCreated->setText(texts_.created);
    lblModified->setText(texts_.modified);
    lblAccessed->setText(texts_.accessed);
    lblAttributes->setText(texts_.attributes);
  }
  if (version_.isEmpty()) {
    memVersion->hide();
    // Hiding the box and taking away its stretch lets sizeHint shrink to the rows and buttons; the
    // zero height then grows to the hint's height.
    static_cast<QGridLayout*>(layout())->setRowStretch(8, 0);
    setFixedSize(QSize(kClientSize.width(), 0).expandedTo(sizeHint()));
  } else {
    setFixedSize(kClientSize.expandedTo(sizeHint()));
  }
  // Centring comes after the size is fixed, so it uses the final size.
  centreOnScreen(*this);
}

void TfrmDetails::btLaunchClick() { openFileOrReport(path_); }

void TfrmDetails::btViewClick() { desktopServices().viewFile(path_, this); }

void TfrmDetails::btPrintClick() {
  // Prints only once the printer is set up, from the texts and version lines FormShow stored; a
  // file that had gone prints empty details.
  if (printDialogs().setUpPrinter(printer_))
    printLines(printer_, detailsReportLines(texts_, version_), detailsReportTitle(path_));
}

}  // namespace tessaly
