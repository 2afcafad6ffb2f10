// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

namespace tessaly {

// The window manager's title bar and borders around the window, or a typical allowance while
// the window has no frame yet.
QMargins frameMarginsOf(const QWidget& window);

// What the window itself may take of its screen's free area, its frame left out.
QSize roomOnScreen(const QWidget& window);

// A window whose least size is larger than the room (a high scale on a small screen) shows its
// content in a scrolling area and lowers its least size to the room, so every control stays
// within reach; a window that fits is left as it is.
void fitLeastSizeInto(QWidget& window, const QSize& room);

// The least size fitted to the room, and a window the program placed kept on its screen.
void fitToScreen(QWidget& window);

// Watches every window the application shows and fits it to its screen before it appears.
class ScreenFit final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tessaly
