// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace tessaly {
namespace {

// Smaller than the roughly 600 by 400 pixels each window kind asks for, so every kind must scroll.
const QSize kSmallRoom(300, 200);

// A window of the three kinds the program has, each asking for about 600 x 400 pixels.
struct WindowKind {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

// Each button is at least 280 by 190, so two of them per row and column need about 600 by 400
// pixels.
QPushButton* button(const QString& name, QWidget* parent = nullptr) {
  auto* made = new QPushButton(name, parent);
  made->setObjectName(name);
  made->setMinimumSize(280, 190);
  return made;
}

// at / 2 picks the row and at % 2 the column: b0 (0,0), b1 (0,1), b2 (1,0), b3 (1,1).
std::unique_ptr<QWidget> laidOutDialog() {
  auto window = std::make_unique<QWidget>();
  auto* layout = new QGridLayout(window.get());
  for (int at = 0; at < 4; ++at) layout->addWidget(button(QStringLiteral("b%1").arg(at)), at / 2, at % 2);
  return window;
}

// Buttons at at % 2 * 300 and at / 2 * 200, so b3 sits at 300,200 in a fixed 600 by 400 window;
// one more button is hidden to check that fitting does not show it.
std::unique_ptr<QWidget> handPlacedWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(600, 400);
  for (int at = 0; at < 4; ++at) button(QStringLiteral("b%1").arg(at), window.get())->move(at % 2 * 300, at / 2 * 200);
  button(QStringLiteral("hidden"), window.get())->hide();
  return window;
}

std::unique_ptr<QWidget> mainWindow() {
  auto window = std::make_unique<QMainWindow>();
  // release hands the laid-out dialog to the main window, which owns it from then on.
  window->setCentralWidget(laidOutDialog().release());
  return window;
}

const WindowKind kKinds[] = {
    {"laid out", laidOutDialog}, {"placed by hand", handPlacedWindow}, {"main window", mainWindow}};

TEST(ScreenFit, AWindowLargerThanItsRoomScrollsItsContentAndKeepsEveryControlWorking) {
  for (const WindowKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<QWidget> window = kind.make();
    // Starts each window at its full asked-for size, whichever of minimum size and size hint is
    // larger.
    window->resize(window->minimumSize().expandedTo(window->sizeHint()));
    fitLeastSizeInto(*window, kSmallRoom);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    EXPECT_LE(window->width(), kSmallRoom.width());
    EXPECT_LE(window->height(), kSmallRoom.height());
    // The least height the window reports must now fit the room too, not only its current size.
    EXPECT_LE(window->minimumSizeHint().height(), kSmallRoom.height());
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // Each control is still the window's, at its full size, and answers a click.
    for (int at = 0; at < 4; ++at) {
      auto* control = window->findChild<QPushButton*>(QStringLiteral("b%1").arg(at));
      ASSERT_NE(control, nullptr);
      EXPECT_TRUE(control->isVisible());
      EXPECT_GE(control->height(), 190);
      QSignalSpy clicked(control, &QPushButton::clicked);
      // Scrolls the button into view first, so the click lands on it.
      area->ensureWidgetVisible(control);
      QTest::mouseClick(control, Qt::LeftButton);
      EXPECT_EQ(clicked.count(), 1);
    }
    if (auto* hidden = window->findChild<QPushButton*>(QStringLiteral("hidden"))) {
      EXPECT_FALSE(hidden->isVisible());
    }
  }
}

TEST(ScreenFit, AWindowThatFitsIsLeftAsItIs) {
  for (const WindowKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<QWidget> window = kind.make();
    const QSize before = window->minimumSize();
    // A 1000 by 800 room holds every kind, so no scroll area is added and the minimum size is
    // kept.
    fitLeastSizeInto(*window, QSize(1000, 800));
    EXPECT_EQ(window->findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(window->minimumSize(), before);
  }
}

TEST(ScreenFit, TheApplicationsWatchFitsEveryWindowAsItShowsAndWhenItGrowsLater) {
  ScreenFit watch;
  // Installed on the application so every window is seen as it shows and resizes.
  qApp->installEventFilter(&watch);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  auto* layout = new QGridLayout(&window);
  auto* control = new QPushButton(QStringLiteral("large"));
  // 200 pixels larger than the available screen each way, so the window cannot fit without
  // scrolling.
  control->setMinimumSize(screen.size() + QSize(200, 200));
  layout->addWidget(control);
  window.show();
  const auto fits = [&] { return screen.contains(window.frameGeometry()); };
  EXPECT_TRUE(QTest::qWaitFor(fits, 5000));
  EXPECT_NE(window.findChild<QScrollArea*>(), nullptr);

  // Clears the minimum size so the following resize to twice the screen is not held back.
  window.setMinimumSize(0, 0);
  window.resize(screen.size() * 2);
  EXPECT_TRUE(QTest::qWaitFor(fits, 5000)) << window.width() << "x" << window.height();

  // Placed near the right edge by the program, then wider: moved back onto the screen.
  window.move(screen.right() - 100, screen.top() + 50);
  window.resize(screen.width() / 2, screen.height() / 2);
  EXPECT_TRUE(QTest::qWaitFor(fits, 5000)) << window.x() << "+" << window.width();

  // Placed by the desktop (as a dialog centred by the toolkit is), then wider: moved back as far
  // as it reached beyond the screen.
  window.move(screen.right() - screen.width() / 2 - 10, screen.top() + 50);
  // Clearing WA_Moved makes the window look as if the desktop, not the program, placed it.
  window.setAttribute(Qt::WA_Moved, false);
  window.resize(screen.width() / 2 + 40, screen.height() / 2);
  EXPECT_TRUE(QTest::qWaitFor(fits, 5000)) << window.x() << "+" << window.width();
  qApp->removeEventFilter(&watch);
}

}  // namespace
}  // namespace tessaly
