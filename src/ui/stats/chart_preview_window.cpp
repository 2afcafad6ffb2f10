// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/chart_preview_window.h"

#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"

namespace tessaly {
namespace {

constexpr QSize kPreviewSize(520, 600);

}  // namespace

// The printer is held by reference for both the preview and the real print, so it must outlive the
// dialog; paintPage draws both.
TfrmChartPreview::TfrmChartPreview(QPrinter& printer, PagePainter paintPage, QWidget* parent)
    : QDialog(parent), printer_(printer), paintPage_(std::move(paintPage)) {
  setWindowTitle(tr("Print preview"));
  preview = new QPrintPreviewWidget(&printer_, this);
  preview->fitInView();
  // The preview asks for the page whenever it redraws, and each request paints on the printer it
  // hands over.
  connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) { paintPage_(*target); });
  btPrint = new QPushButton(tr("&Print..."), this);
  btPrint->setToolTip(tr("Choose the printer and print the chart"));
  btPrint->setDefault(true);
  btClose = new QPushButton(tr("Close"), this);
  connect(btPrint, &QPushButton::clicked, this, &TfrmChartPreview::btPrintClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btPrint);
  buttons->addWidget(btClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(preview, 1);
  layout->addLayout(buttons);
  resize(kPreviewSize);
  setHelpTopic(this, QStringLiteral("statistics-printing.html"));
}

void TfrmChartPreview::btPrintClick() {
  // Cancelling the print setup leaves the preview open; otherwise the page is painted on the
  // set-up printer and the dialog closes as accepted.
  if (!printDialogs().setUpPrinter(printer_)) return;
  paintPage_(printer_);
  accept();
}

}  // namespace tessaly
