// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Must not compile: the build takes the string-based SIGNAL/SLOT macros away.
#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTimer timer;
  QObject::connect(&timer, SIGNAL(timeout()), &app, SLOT(quit()));
  return 0;
}
