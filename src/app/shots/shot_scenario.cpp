// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shots/shot_scenario.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace tessaly::shots {
namespace {

// Each wait pass handles events for up to 20 ms, then sleeps 10 ms.
constexpr int kEventSliceMilliseconds = 20;

// A function-local static, so static initialisers in other files can register before or after this
// file's own initialisation without finding an unbuilt vector.
std::vector<Shot>& registry() {
  static std::vector<Shot> all;
  return all;
}

}  // namespace

void ShotContext::settle(int milliseconds) {
  // A condition that never holds makes this a plain wait for the whole time.
  waitUntil([] { return false; }, milliseconds);
}

bool ShotContext::waitUntil(const std::function<bool()>& condition, int timeoutMilliseconds) {
  const QDeadlineTimer deadline(timeoutMilliseconds);
  // The condition is tested before the deadline, so one that already holds returns true even with
  // a timeout of 0.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMilliseconds);
    QThread::msleep(kEventSliceMilliseconds / 2);
  }
  return true;
}

bool registerShot(Shot shot) {
  // Shots stay in registration order, which across files follows the order of static
  // initialisation.
  registry().push_back(std::move(shot));
  return true;
}

const std::vector<Shot>& shots() { return registry(); }

}  // namespace tessaly::shots
