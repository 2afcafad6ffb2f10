// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/shadow_label.h"

#include <QPainter>

namespace tessaly {
namespace {

constexpr int kShadowOffset = 2;
const QColor kShadowColour(128, 128, 128);

}  // namespace

ShadowLabel::ShadowLabel(const QString& text, int pointSize, QWidget* parent) : QWidget(parent), text_(text) {
  QFont large = font();
  large.setPointSize(pointSize);
  large.setBold(true);
  setFont(large);
  // The widget paints no background of its own, so whatever the parent draws, such as the
  // checkered panel, shows around the text.
  setAttribute(Qt::WA_TranslucentBackground);
}

void ShadowLabel::setText(const QString& text) {
  text_ = text;
  // sizeHint depends on the text, so layouts are told to ask again before the repaint.
  updateGeometry();
  update();
}

QSize ShadowLabel::sizeHint() const {
  // The text is wrapped at the current width, kept to at least 1 pixel. The offset is added so the
  // shadow's right and bottom edges fit inside the hint.
  const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, qMax(width(), 1), 0), Qt::TextWordWrap, text_);
  return bounds.size() + QSize(kShadowOffset, kShadowOffset);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect().adjusted(0, 0, -kShadowOffset, -kShadowOffset);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  painter.setPen(kShadowColour);
  // The shadow is drawn first, shifted down and right, so the text in the window colour lands on
  // top of it.
  painter.drawText(area.translated(kShadowOffset, kShadowOffset), flags, text_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, flags, text_);
}

}  // namespace tessaly
