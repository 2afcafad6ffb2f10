// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/panel_scroll_area.h"

#include <QScrollBar>

namespace tessaly {
namespace {

// The least the area asks for: a strip of the panel and a scroll bar beside and below it.
constexpr int kLeastLines = 3;
constexpr int kLeastCharacters = 24;

}  // namespace

PanelScrollArea::PanelScrollArea(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
  setWidget(panel);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);  // Tab goes straight to the panel's controls
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QSize PanelScrollArea::sizeHint() const {
  const QWidget* panel = widget();
  if (!panel || panel->isHidden()) return {0, 0};
  const QMargins frame = contentsMargins();
  return panel->sizeHint().expandedTo(panel->minimumSizeHint()) +
         QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QSize PanelScrollArea::minimumSizeHint() const {
  const int line = fontMetrics().height();
  return {fontMetrics().averageCharWidth() * kLeastCharacters + verticalScrollBar()->sizeHint().width(),
          line * kLeastLines + horizontalScrollBar()->sizeHint().height()};
}

}  // namespace tessaly
