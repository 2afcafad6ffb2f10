// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/common/desktop_services.h"

namespace tessaly::testkit {

// Installs a desktop, such as the program's real one in a test that walks the program end to
// end, for its own lifetime.
class InstalledDesktop {
 public:
  explicit InstalledDesktop(DesktopServices& desktop) { setDesktopServices(&desktop); }
  ~InstalledDesktop() { setDesktopServices(nullptr); }
  InstalledDesktop(const InstalledDesktop&) = delete;
  InstalledDesktop& operator=(const InstalledDesktop&) = delete;
};

// Records every request the code under test makes of the desktop and answers as the test
// chose. Nothing is shown: unless told otherwise a file counts as opened and every window as
// closed without an action, so no test starts another program or waits on a window it did not
// ask for.
class RecordingDesktop final : public DesktopServices {
 public:
  RecordingDesktop();            // installs itself
  ~RecordingDesktop() override;  // uninstalls itself

  // The requests, in order.
  QStringList opened;
  QList<QUrl> webPages;
  QStringList viewed;
  QStringList detailed;
  QList<BrowseRequest> browsed;
  std::vector<DeletionRequest> deletions;
  QStringList folderDeletions;
  int zipOptionsShown = 0;

  // The answers. A test that wants a real window opens it here, with its own fakes.
  bool openSucceeds = true;  // files and web pages
  std::function<bool(const DeletionRequest&, QWidget* owner)> answerDeletion;
  std::function<FolderDeletionOutcome(const QString& folder, QWidget* owner)> answerFolderDeletion;
  std::function<bool(TfrmZipOptions&)> answerZipOptions;

  bool openFile(const QString& path) override;
  bool openWebPage(const QUrl& page) override;
  void viewFile(const QString& path, QWidget* owner) override;
  void showFileDetails(const QString& path, QWidget* owner) override;
  void browseFolder(const BrowseRequest& request, QWidget* owner) override;
  bool runDeletion(const DeletionRequest& request, QWidget* owner) override;
  FolderDeletionOutcome runFolderDeletion(const QString& folder, QWidget* owner) override;
  bool runZipOptions(TfrmZipOptions& options) override;
};

}  // namespace tessaly::testkit
