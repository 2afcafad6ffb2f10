// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "core/common/translations.h"
#include "ui/common/qt_dialogs.h"
#include "ui/lists/extension_picker.h"
#include "ui/main/main_window.h"
#include "ui/scan/select_extension_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tessaly::installTranslations(QLocale::system());
  QApplication::setApplicationDisplayName(QStringLiteral("Tessaly 99"));
  // Lets the desktop match the windows with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TESSALY_APP_ID));
  // Window managers that ignore the desktop entry take each window's own icon.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.svg")));
  tessaly::QtDialogs dialogs;
  tessaly::setDialogs(&dialogs);
  tessaly::setExtensionPicker(&tessaly::runExtensionPicker);

  tessaly::TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
