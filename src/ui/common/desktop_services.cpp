// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/desktop_services.h"

#include <QCoreApplication>

#include "core/common/dialogs.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// The fallback while nothing is installed. It opens nothing and reports every window as closed
// without an action. Folder deletion returns a default outcome whose finished flag is false.
class NoDesktop final : public DesktopServices {
 public:
  bool openFile(const QString&) override { return false; }
  bool openWebPage(const QUrl&) override { return false; }
  void viewFile(const QString&, QWidget*) override {}
  void showFileDetails(const QString&, QWidget*) override {}
  void browseFolder(const BrowseRequest&, QWidget*) override {}
  bool runDeletion(const DeletionRequest&, QWidget*) override { return false; }
  FolderDeletionOutcome runFolderDeletion(const QString&, QWidget*) override { return {}; }
  bool runZipOptions(TfrmZipOptions&) override { return false; }
};

// Only stores the caller's pointer; this file never deletes it.
DesktopServices* installed = nullptr;

}  // namespace

// The fallback is a function-local static, built on first use and shared by every caller.
DesktopServices& desktopServices() {
  static NoDesktop none;
  return installed ? *installed : none;
}

void setDesktopServices(DesktopServices* implementation) { installed = implementation; }

// The error names the path through displayPath rather than as passed in.
void openFileOrReport(const QString& path) {
  if (!desktopServices().openFile(path))
    showError(QCoreApplication::translate("DesktopServices", "Couldn't open ") + platform::displayPath(path));
}

}  // namespace tessaly
