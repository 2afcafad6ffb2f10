// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/services/qt_desktop_services.h"

#include <QDesktopServices>

#include "core/safeharbor/safe_harbor.h"
#include "platform/file_url.h"
#include "platform/trash.h"
#include "ui/archive/zip_options_window.h"
#include "ui/browse/browse_window.h"
#include "ui/common/app_state.h"
#include "ui/deletion/del_directory_window.h"
#include "ui/deletion/really_delete_window.h"
#include "ui/inspect/details_window.h"
#include "ui/inspect/view_window.h"

namespace tessaly {

// platform::fileUrl turns the local path into a URL for openUrl. The result is whether the desktop
// accepted opening it.
bool QtDesktopServices::openFile(const QString& path) { return QDesktopServices::openUrl(platform::fileUrl(path)); }

bool QtDesktopServices::openWebPage(const QUrl& page) { return QDesktopServices::openUrl(page); }

// The view and details windows are temporary and modal, so these calls return only after the
// window closes.
void QtDesktopServices::viewFile(const QString& path, QWidget* owner) { TfrmView(path, owner).exec(); }

void QtDesktopServices::showFileDetails(const QString& path, QWidget* owner) { TfrmDetails(path, owner).exec(); }

void QtDesktopServices::browseFolder(const BrowseRequest& request, QWidget* owner) {
  TfrmBrowse::openOn(request, owner);
}

// Any exec result other than Rejected counts as done. The window receives the protection check,
// the default archive path and the desktop trash.
bool QtDesktopServices::runDeletion(const DeletionRequest& request, QWidget* owner) {
  TfrmReallyDelete window(request, {protectionCheck(), appState().defaultZipPath, platform::desktopTrash()}, owner);
  return window.exec() != QDialog::Rejected;
}

// Only Accepted counts as finished. The report is read from the still-living window after exec,
// whether or not it finished.
FolderDeletionOutcome QtDesktopServices::runFolderDeletion(const QString& folder, QWidget* owner) {
  TfrmDelDirectory window(
      folder, {protectionCheck(), storedHarborLists(), appState().defaultZipPath, platform::desktopTrash()}, owner);
  const bool finished = window.exec() == QDialog::Accepted;
  return {finished, window.report()};
}

// The caller's options window is shown modally. True only on Accepted, after which the caller
// reads the settings from the window.
bool QtDesktopServices::runZipOptions(TfrmZipOptions& options) { return options.exec() == QDialog::Accepted; }

}  // namespace tessaly
