// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QListWidget>
#include <QTreeView>

#include "app/shots/shot_scenario.h"
#include "core/archive/archive_naming.h"
#include "core/archive/zip_writer.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/path_names.h"
#include "ui/archive/unzip_window.h"
#include "ui/archive/zip_directory_window.h"

namespace tessaly::shots {
namespace {

// A few files archived as a cleanup run would.
QString makeArchive(const QString& work) {
  const QString archives = work + QStringLiteral("/archives");
  platform::makeFolders(archives, nullptr);
  // A fixed archive name, so the picture is the same on every run.
  const QString archivePath = archives + QStringLiteral("/Drive-root-TempClean06Sep970533.zip");
  ZipWriter writer(archivePath, QStringLiteral("Old reports, kept for later"));
  const QStringList names{QStringLiteral("reports/2023/summary.txt"), QStringLiteral("reports/2023/figures.csv"),
                          QStringLiteral("reports/draft.bak"), QStringLiteral("notes.tmp")};
  for (const QString& name : names) {
    // The files sit under home/ann in the work folder, and archiveEntryName turns each full path
    // into its name inside the archive.
    const QString path = work + QStringLiteral("/home/ann/") + name;
    platform::makeFolders(platform::parentFolder(path), nullptr);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("kept for later\n");
    // Closed before the file is opened again for reading, so its bytes are written out first.
    file.close();
    // A new QFile for each entry, moved into the writer when added; when opening or reading its
    // status fails, the entry is left out and the pointer frees it.
    auto opened = std::make_unique<QFile>();
    platform::EntryStatus status;
    QString reason;
    // The status comes from the open handle, so it describes the very file the writer reads.
    if (platform::openForReading(path, opened.get(), &reason) && platform::descriptorStatus(opened->handle(), &status))
      writer.add(std::move(opened), status, archiveEntryName(path), &reason);
  }
  // Commit comes after every add, so the archive holds all entries that could be read.
  writer.commit(nullptr);
  return archivePath;
}

std::vector<QWidget*> unzipWindows(ShotContext& context) {
  const QString archivePath = makeArchive(context.workFolder());
  // Given the folder that holds the archive just made, so row 0 of its list is that archive.
  auto* window = new TfrmUnZipIt(platform::parentFolder(archivePath));
  window->show();
  window->FileListBox1->setCurrentRow(0);
  // The double-click handler is called directly after the row is chosen, opening the archive as a
  // user's double-click would.
  window->FileListBox1DblClick();
  window->Outline->expandAll();  // as a person looking into the archive would
  // A second window for the same archive; FormShow is called on it directly rather than show().
  auto* destination = new TfrmZipDirectory(archivePath);
  destination->FormShow();
  return {window, destination};
}

const bool registered = registerShot(
    {QStringLiteral("unzip"),
     QStringLiteral("The unzip window with an archive open, and its destination folder dialog."), unzipWindows});

}  // namespace
}  // namespace tessaly::shots
