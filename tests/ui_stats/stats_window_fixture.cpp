// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats_window_fixture.h"

#include <QTabWidget>

namespace tessaly::testkit {

namespace {

// Adds "/" to the fake drive table and returns true, so that the call can run from the initialiser
// of rootDriveAdded, ahead of window's initialiser.
bool addRootDrive(FakeDriveTable& drives) {
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, QStringLiteral("root"), 40e9, 100e9, 4096);
  return true;
}

}  // namespace

StatsWindowTest::StatsWindowTest()
    : rootDriveAdded(addRootDrive(drives)),
      window(
          nullptr, [this](QWidget*) { return choice; },
          [this](QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
            preview(owner, printer, paint);
          }) {}

void StatsWindowTest::collect(const QList<WalkRoot>& roots, const TypeFilter& filter) {
  // choice has to be set before btOKClick, because that call asks the picker, which reads choice.
  choice = StatisticsChoice{roots, filter};
  window.btOKClick();
}

WalkRoot StatsWindowTest::root(const QString& relative, const QString& text) const {
  // An empty relative path stands for the tree root itself, not for a child of it.
  return {relative.isEmpty() ? tree.root() : tree.path(relative), text};
}

QString StatsWindowTest::pdfOutput(const QString& name) {
  const QString file = tree.path(name);
  window.printer().setOutputFormat(QPrinter::PdfFormat);
  window.printer().setOutputFileName(file);
  return file;
}

void StatsWindowTest::showPage(int page) { window.OvcNotebook1->setCurrentIndex(page); }

}  // namespace tessaly::testkit
