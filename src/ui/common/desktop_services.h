// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include "core/deletion/deletion_request.h"
#include "core/deletion/folder_run.h"

class QWidget;

namespace tessaly {

class TfrmZipOptions;

// What the browse window is opened on from another window.
struct BrowseRequest {
  QString folder;   // its current folder
  QString pattern;  // its file pattern; "*.*" when empty
  QString file;     // the file named to it

  bool operator==(const BrowseRequest&) const = default;
};

// What the folder deletion window did.
struct FolderDeletionOutcome {
  bool finished = false;  // a run took place and was not cancelled
  FolderRunReport report;
};

// Everything a window asks of the desktop beyond itself: a file's program, the windows shared by
// every tool (viewer, details, browse) and the deletion windows with their zip options. The
// program installs the real one; tests install a recording one, so that no test opens another
// program or a window it did not ask for.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // The file with the desktop's program for its type; false when none could be started.
  virtual bool openFile(const QString& path) = 0;
  // A web page in the desktop's browser; false when none could be started.
  virtual bool openWebPage(const QUrl& page) = 0;
  // The file viewer and the file details windows, modal over owner.
  virtual void viewFile(const QString& path, QWidget* owner) = 0;
  virtual void showFileDetails(const QString& path, QWidget* owner) = 0;
  // The browse window, modal over owner.
  virtual void browseFolder(const BrowseRequest& request, QWidget* owner) = 0;
  // The deletion window, modal over owner; false when it closed without an action.
  virtual bool runDeletion(const DeletionRequest& request, QWidget* owner) = 0;
  // The folder deletion window, modal over owner, on a folder the caller has checked (not a
  // root, not a system folder).
  virtual FolderDeletionOutcome runFolderDeletion(const QString& folder, QWidget* owner) = 0;
  // The zip options a deletion window shows before archiving; false when cancelled.
  virtual bool runZipOptions(TfrmZipOptions& options) = 0;
};

// The services in use. Without an installed one nothing is opened and every window asked for
// counts as closed without an action, so that code run without a user never blocks.
DesktopServices& desktopServices();
// The caller keeps ownership; nullptr uninstalls.
void setDesktopServices(DesktopServices* implementation);

// "Open": the file with its program, or an error box, "Couldn't open " and the path, when none
// could be started.
void openFileOrReport(const QString& path);

}  // namespace tessaly
