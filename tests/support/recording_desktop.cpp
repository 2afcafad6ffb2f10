// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/recording_desktop.h"

namespace tessaly::testkit {

// Installing in the constructor makes this recorder answer every desktop request from the moment
// it is declared. The destructor installs nullptr again, so the recorder must outlive any code
// under test that still reaches the desktop.
RecordingDesktop::RecordingDesktop() { setDesktopServices(this); }

RecordingDesktop::~RecordingDesktop() { setDesktopServices(nullptr); }

bool RecordingDesktop::openFile(const QString& path) {
  opened.append(path);
  return openSucceeds;
}

bool RecordingDesktop::openWebPage(const QUrl& page) {
  webPages.append(page);
  return openSucceeds;
}

void RecordingDesktop::viewFile(const QString& path, QWidget*) { viewed.append(path); }

void RecordingDesktop::showFileDetails(const QString& path, QWidget*) { detailed.append(path); }

void RecordingDesktop::browseFolder(const BrowseRequest& request, QWidget*) { browsed.append(request); }

bool RecordingDesktop::runDeletion(const DeletionRequest& request, QWidget* owner) {
  deletions.push_back(request);
  // An unset answerDeletion counts as a refusal: the request is still recorded, but false is
  // returned.
  return answerDeletion && answerDeletion(request, owner);
}

FolderDeletionOutcome RecordingDesktop::runFolderDeletion(const QString& folder, QWidget* owner) {
  folderDeletions.append(folder);
  // Without a callback the outcome is a value-initialised FolderDeletionOutcome; the folder is
  // recorded either way.
  return answerFolderDeletion ? answerFolderDeletion(folder, owner) : FolderDeletionOutcome{};
}

bool RecordingDesktop::runZipOptions(TfrmZipOptions& options) {
  ++zipOptionsShown;
  // The count rises even when no answer is set, and in that case false is returned.
  return answerZipOptions && answerZipOptions(options);
}

}  // namespace tessaly::testkit
