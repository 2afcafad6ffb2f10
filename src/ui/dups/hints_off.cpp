// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/hints_off.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace tessaly {

// Hides any hint already up, then filters the whole application's events, because a ToolTip event
// goes to the widget under the pointer and not to the window.
HintsOff::HintsOff(QWidget* window) : window_(window) {
  QToolTip::hideText();
  QCoreApplication::instance()->installEventFilter(this);
}

HintsOff::~HintsOff() { QCoreApplication::instance()->removeEventFilter(this); }

// Returning true swallows a ToolTip only for widgets whose top-level window is window_; every
// other event passes.
bool HintsOff::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget && widget->window() == window_;
}

}  // namespace tessaly
