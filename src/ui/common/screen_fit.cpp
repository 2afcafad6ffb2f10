// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/window_placement.h"

namespace tessaly {
namespace {

// Room for the window manager's title bar and borders while the window has no frame yet.
constexpr QMargins kFrameAllowance(4, 32, 4, 4);

QScrollArea* scrollingArea(QWidget* content) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  return area;
}

// Controls placed by hand move, at their places, onto a content of the size the window was made for.
QWidget* handPlacedContent(QWidget& window) {
  auto* content = new QWidget;
  content->setFixedSize(window.minimumSize().expandedTo(window.size()));
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const bool hidden = child->isHidden();
    const QRect place = child->geometry();
    child->setParent(content);
    child->setGeometry(place);
    child->setVisible(!hidden);
  }
  return content;
}

// Moves the window's content into a scrolling area; false when there is none to move.
bool scrollContent(QWidget& window) {
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    if (!main->centralWidget()) return false;
    main->setCentralWidget(scrollingArea(main->takeCentralWidget()));
    return true;
  }
  QWidget* content = nullptr;
  if (QLayout* layout = window.layout()) {
    content = new QWidget;
    // Takes the layout from the window, its widgets with it.
    content->setLayout(layout);
  } else {
    content = handPlacedContent(window);
  }
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(QMargins());
  outer->addWidget(scrollingArea(content));
  return true;
}

// What the window's content needs: its layout's least size, or for controls placed by hand the
// least size the window was given.
QSize leastContentSize(const QWidget& window) {
  return window.layout() ? window.minimumSizeHint() : window.minimumSize();
}

bool isOrdinaryWindow(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  if (frame == client) return kFrameAllowance;
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QSize roomOnScreen(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QMargins frame = frameMarginsOf(window);
  return screen->availableGeometry().size().shrunkBy(frame);
}

void fitLeastSizeInto(QWidget& window, const QSize& room) {
  if (room.isEmpty()) return;
  const QSize least = leastContentSize(window);
  const bool contentAsksMore = least.width() > room.width() || least.height() > room.height();
  if (!contentAsksMore || scrollContent(window)) window.setMinimumSize(window.minimumSize().boundedTo(room));
  window.resize(window.size().boundedTo(room));
}

// Where the window should be: one the program placed is kept within the screen's free area; one
// the desktop placed moves back only as far as it reaches beyond the screen.
QRect placeOnScreen(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return window.geometry();
  const QRect area = screen->availableGeometry();
  if (window.testAttribute(Qt::WA_Moved)) return fittedInto(window.geometry(), area, frameMarginsOf(window));
  const QRect frame = window.frameGeometry();
  const int left = std::min(std::max(0, frame.right() - area.right()), std::max(0, frame.left() - area.left()));
  const int up = std::min(std::max(0, frame.bottom() - area.bottom()), std::max(0, frame.top() - area.top()));
  return window.geometry().translated(-left, -up);
}

void fitToScreen(QWidget& window) {
  fitLeastSizeInto(window, roomOnScreen(window));
  const QRect place = placeOnScreen(window);
  if (place != window.geometry()) window.setGeometry(place);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (isOrdinaryWindow(*window)) {
      const QSize room = roomOnScreen(*window);
      const bool beyondScreen = window->width() > room.width() || window->height() > room.height() ||
                                placeOnScreen(*window) != window->geometry();
      if (type == QEvent::Show) fitToScreen(*window);
      // Windows that size themselves as they show, or grow later, are fitted once more after
      // the size they chose.
      if (type == QEvent::Show || beyondScreen)
        QMetaObject::invokeMethod(
            window, [window] { fitToScreen(*window); }, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tessaly
