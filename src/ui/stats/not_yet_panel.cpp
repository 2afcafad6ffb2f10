// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/not_yet_panel.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/stats/shadow_label.h"

namespace tessaly {
namespace {

// Point size of the centred message; its shadow is drawn by the label itself.
constexpr int kTextPoints = 18;
// Side in pixels of each checker square; the dark squares of a band repeat every 2 × kTile pixels.
constexpr int kTile = 24;
const QColor kTileLight(236, 233, 216);
const QColor kTileDark(222, 218, 196);

}  // namespace

NotYetPanel::NotYetPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlNotYet"));
  lblNotYet = new ShadowLabel(tr("Statistics haven't been collected yet!"), kTextPoints, this);
  lblNotYet->setObjectName(QStringLiteral("lblNotYet"));
  btAbort = new QPushButton(tr("&Abort"), this);
  btAbort->setObjectName(QStringLiteral("btAbort"));
  // Starts hidden, and showCollecting only swaps the text, so the button's visibility is set from
  // outside this class.
  btAbort->hide();
  auto* layout = new QVBoxLayout(this);
  // The stretches above and below keep the message and button centred vertically at any panel
  // height.
  layout->addStretch();
  layout->addWidget(lblNotYet);
  layout->addWidget(btAbort, 0, Qt::AlignHCenter);
  layout->addStretch();
}

void NotYetPanel::showCollecting(bool collecting) {
  lblNotYet->setText(collecting ? tr("Collecting statistics ... standby.  Press Esc or click Abort to stop.")
                                : tr("Statistics haven't been collected yet!"));
}

void NotYetPanel::paintEvent(QPaintEvent*) {
  // A checkered tile in two quiet shades, drawn rather than stored so it is sharp at any scale.
  QPainter painter(this);
  // The light shade covers everything first, so the gaps between the dark squares show it.
  painter.fillRect(rect(), kTileLight);
  for (int y = 0; y < height(); y += kTile) {
    // Each band starts one tile further right than the last. With kTile 24, band y=0 draws dark
    // squares at x=0, 48, 96…, and band y=24 draws them at x=24, 72…, which makes the
    // checkerboard.
    for (int x = (y / kTile) % 2 * kTile; x < width(); x += 2 * kTile) painter.fillRect(x, y, kTile, kTile, kTileDark);
  }
}

}  // namespace tessaly
