// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tessaly {
namespace {

// What the label asks of its window, in average characters.
constexpr int kLeastCharacters = 12;

}  // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Plain text and no wrapping keep the label on one line, matching what elidedText measures. The
  // Ignored width lets the layout shrink or stretch it freely; the height stays fixed.
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const {
  // The width is 12 average characters plus the left and right contents margins. With a 7 px
  // average character and no margins, that is 84 px. The height is QLabel's own.
  const QMargins frame = contentsMargins();
  return {fontMetrics().averageCharWidth() * kLeastCharacters + frame.left() + frame.right(),
          QLabel::minimumSizeHint().height()};
}

// The preferred size is the minimum, so a long text never widens the window.
QSize ElidedLabel::sizeHint() const { return minimumSizeHint(); }

QString ElidedLabel::shownText() const {
  // The room is the contents width less the margin and the indent on both sides; a negative indent
  // counts as zero.
  return fontMetrics().elidedText(text(), Qt::ElideMiddle,
                                  contentsRect().width() - 2 * margin() - 2 * qMax(0, indent()));
}

bool ElidedLabel::event(QEvent* event) {
  // The full-text tooltip only replaces the usual one when the shown text is elided; otherwise
  // QLabel handles the event.
  if (event->type() == QEvent::ToolTip && shownText() != text()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
  }
  return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // The elided text is drawn, never text(). The frame goes first, then the text inside the
  // contents rect inset by the margin, greyed when disabled.
  style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

}  // namespace tessaly
