// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/common/desktop_services.h"

namespace tessaly {

// The desktop as the user meets it: the desktop's program for a file, and the program's own
// windows working on the program's safe harbor, archive folder and the desktop trash.
class QtDesktopServices final : public DesktopServices {
 public:
  bool openFile(const QString& path) override;
  bool openWebPage(const QUrl& page) override;
  void viewFile(const QString& path, QWidget* owner) override;
  void showFileDetails(const QString& path, QWidget* owner) override;
  void browseFolder(const BrowseRequest& request, QWidget* owner) override;
  bool runDeletion(const DeletionRequest& request, QWidget* owner) override;
  FolderDeletionOutcome runFolderDeletion(const QString& folder, QWidget* owner) override;
  bool runZipOptions(TfrmZipOptions& options) override;
};

}  // namespace tessaly
