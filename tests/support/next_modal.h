// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace tessaly::testkit {

// Long enough for the slowest machine; only a window that never comes waits this long.
inline constexpr std::chrono::seconds kModalDeadline{60};

// Acts on the next modal window of this kind once it shows and takes input, from inside its
// own event loop, so a test can fill in and close a window that the code under test runs with
// exec(); the action must close it. Work before the window opens may pump events (a slow
// machine pumps more often), and some windows first work with their controls disabled, so it
// looks again until the window is there; a window that never comes fails the test.
template <typename Window = QWidget>
void onNextModal(std::function<void(Window&)> action, QDeadlineTimer deadline = QDeadlineTimer(kModalDeadline)) {
  constexpr int kLookAgainMilliseconds = 10;
  QTimer::singleShot(0, [action = std::move(action), deadline]() mutable {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window && window->isEnabled()) {
      action(*window);
    } else if (deadline.hasExpired()) {
      ADD_FAILURE() << "the modal window never showed";
    } else {
      QTimer::singleShot(kLookAgainMilliseconds, [action = std::move(action), deadline]() mutable {
        onNextModal<Window>(std::move(action), deadline);
      });
    }
  });
}

}  // namespace tessaly::testkit
