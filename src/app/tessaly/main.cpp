// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include "app/tessaly/gui_program.h"
#include "core/common/translations.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/screen_fit.h"
#include "ui/lists/extension_picker.h"
#include "ui/main/main_window.h"
#include "ui/scan/select_extension_window.h"
#include "ui/services/qt_desktop_services.h"

namespace {

constexpr int kExitRefused = 2;

// The arguments after the program's name, each name's bytes kept.
QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(tessaly::platform::decodePath(argv[i], qsizetype(qstrlen(argv[i]))));
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = tessaly::app::answerOnTerminal(argumentsOf(argc, argv))) return *answered;
  tessaly::platform::raiseDescriptorLimit();
  // The application takes the toolkit's own options out of argv; the rest are the program's.
  QApplication app(argc, argv);
  tessaly::installTranslations(QLocale::system());
  const std::optional<QString> folder = tessaly::app::folderToOpen(argumentsOf(argc, argv));
  if (!folder) return kExitRefused;
  tessaly::ScreenFit screenFit;
  app.installEventFilter(&screenFit);
  QApplication::setApplicationDisplayName(QStringLiteral("Tessaly 99"));
  // Lets the desktop match the windows with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(TESSALY_APP_ID));
  // Window managers that ignore the desktop entry take each window's own icon.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.svg")));
  tessaly::QtDialogs dialogs;
  tessaly::setDialogs(&dialogs);
  tessaly::setPrintDialogs(&dialogs);
  tessaly::QtDesktopServices desktop;
  tessaly::setDesktopServices(&desktop);
  tessaly::setExtensionPicker(&tessaly::runExtensionPicker);

  tessaly::TfrmMain frmMain;
  frmMain.show();
  if (!folder->isEmpty()) QTimer::singleShot(0, &frmMain, [&frmMain, &folder] { frmMain.openFolderHogsOn(*folder); });
  return QApplication::exec();
}
