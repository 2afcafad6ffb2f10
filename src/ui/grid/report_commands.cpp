// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/report_commands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <utility>

#include "core/common/dialogs.h"
#include "core/grid/grid_text.h"
#include "platform/host_path.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/report_printer.h"

namespace tessaly {

// ReportCommands owns four actions whose triggers run the print, clipboard and web page handlers.
// Each handler reads the grid, title or name lines from the ReportSource callbacks only when it
// runs, so it always uses the window's table as it is at that moment. webPageSaveRequest builds
// the request for the save dialog that saveWebPage shows.
FileDialogRequest webPageSaveRequest() {
  FileDialogRequest request;
  request.caption = QCoreApplication::translate("ReportCommands", "Save file listing as web page");
  request.defaultName = QStringLiteral("save.htm");
  request.defaultExtension = QStringLiteral(".htm");
  request.filters = QStringList{QCoreApplication::translate("ReportCommands", "HTM files (*.htm)"),
                                QCoreApplication::translate("ReportCommands", "HTML files (*.html)"),
                                QCoreApplication::translate("ReportCommands", "All files (*)")};
  return request;
}

ReportCommands::ReportCommands(ReportSource source, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      print_(new QAction(tr("Print"), this)),
      copyNames_(new QAction(tr("Filenames only"), this)),
      copyGrid_(new QAction(tr("Entire grid separated by tabs"), this)),
      webPage_(new QAction(tr("Web page"), this)) {
  connect(print_, &QAction::triggered, this, &ReportCommands::printReport);
  connect(copyNames_, &QAction::triggered, this, &ReportCommands::copyNames);
  connect(copyGrid_, &QAction::triggered, this, &ReportCommands::copyEntireGrid);
  connect(webPage_, &QAction::triggered, this, &ReportCommands::saveWebPage);
}

void ReportCommands::addTo(QMenu* menu, const QString& namesCaption) {
  // An empty caption brings back the default, so a later call resets a caption set before.
  copyNames_->setText(namesCaption.isEmpty() ? tr("Filenames only") : namesCaption);
  menu->addAction(print_);
  QMenu* clipboard = menu->addMenu(tr("Clipboard"));
  clipboard->addAction(copyNames_);
  clipboard->addAction(copyGrid_);
  menu->addAction(webPage_);
}

void ReportCommands::printReport() {
  // The title is built before the dialog opens, and is built even when the dialog is cancelled.
  const QString title = source_.printTitle();
  // A cancelled dialog prints nothing; printer_ keeps the choices for the next print.
  if (!printDialogs().setUpPrinter(printer_)) return;
  printGrid(printer_, source_.grid(), title);
}

void ReportCommands::copyNames() {
  // Both clipboard texts pass through displayPath before they reach the clipboard.
  QGuiApplication::clipboard()->setText(platform::displayPath(clipboardText(source_.nameLines())));
}

void ReportCommands::copyEntireGrid() {
  QGuiApplication::clipboard()->setText(platform::displayPath(clipboardText(gridAsTabLines(source_.grid()))));
}

void ReportCommands::saveWebPage() {
  const QString fileName = dialogs().saveFileName(webPageSaveRequest());
  // An empty name is a cancel: nothing is written.
  if (fileName.isEmpty()) return;
  // A failed write reports the file name it tried.
  if (!writeWebPage(source_.grid(), fileName)) showError(tr("Couldn't save ") + fileName);
}

}  // namespace tessaly
