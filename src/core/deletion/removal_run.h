// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "core/archive/zip_writer.h"
#include "core/common/progress.h"
#include "core/deletion/removal_report.h"
#include "core/walk/freed_space.h"
#include "platform/trash.h"

namespace tessaly {

using SharedFolder = std::shared_ptr<const platform::OpenFolder>;

// Link replaces each copy of a "Same contents" group by a clone of a copy that stays (or, where
// the file system cannot share blocks and hard links were accepted, by another name of it).
enum class RemovalMethod : quint8 { Delete, Trash, Zip, Link };

struct ArchiveRunOptions {
  QString folder;  // the archive folder
  QString tag;     // the caller's archive tag
  QString comment;
  QDateTime when;  // taken once per run; it names the archive
  BatchLimits batch;
};

struct RemovalOptions {
  RemovalMethod method = RemovalMethod::Delete;
  ArchiveRunOptions archive;         // zip runs
  bool removeArchived = true;        // zip runs: false leaves the files in place once archived
  platform::Trash* trash = nullptr;  // trash runs: the desktop trash when null
  bool hardLinks = false;            // link runs: hard links where blocks cannot be shared
};

// The archive a zip run of these options writes to.
QString archivePathFor(const ArchiveRunOptions& options);

// A copy that stays, found holding the same bytes as a copy on its way out.
struct KeptTwin {
  SharedFolder folder;
  QByteArray name;
  platform::FileSnapshot snapshot;
};

// One file on its way out: the folder that holds it, held open, its name there, and what the
// listing saw of it.
struct RemovalItem {
  SharedFolder folder;
  QByteArray name;
  QString path;  // named to the user and in the report; the archive's entry is named after it
  platform::FileSnapshot snapshot;
  std::optional<KeptTwin> keptTwin = {};  // link runs: what the copy is linked to (see CopyGuard)
};

// The acts of every removal of the program, whoever asks: deleting, trashing and archiving
// reach a file only through its open folder and only while it is still the listed file (see
// platform/listed_entry_acts.h). A file that changed stays and goes into the report; a file
// the host refuses stays, goes into the report and is told to the progress as a failure.
// Archived files are removed only once the archive holding them is saved and read back, and
// only while their folder still holds them unchanged. A link run replaces each copy in place by
// a clone of (or a hard link to) the kept twin the copy guard found; the copy's blocks are what
// it frees.
class RemovalRun {
 public:
  RemovalRun(RemovalOptions options, Progress& progress, RemovalReport& report);
  ~RemovalRun();
  RemovalRun(const RemovalRun&) = delete;
  RemovalRun& operator=(const RemovalRun&) = delete;

  // Deletes or trashes the file now, or queues it, open, for the archive's next batch (saved
  // once the batch is full). The caller asks stopped() before each file.
  void remove(const RemovalItem& item);
  // Saves what waits for the archive unless the run was cancelled (then it simply stays), and
  // adds what was removed to the removal totals.
  void finish();
  // Cancelled, stopped, or the trash refused: nothing more is removed.
  bool stopped() const { return report_.stopped || progress_.cancelled(); }
  // The caller's own stop (a refused question): what waits for the archive stays.
  void stop() { report_.stopped = true; }
  // A file whose folder cannot be opened: it stays, as a failure with the host's reason.
  void unreachable(const QString& path, const QString& reason);

 private:
  void deleteItem(const RemovalItem& item);
  void trashItem(const RemovalItem& item);
  void archiveItem(const RemovalItem& item);
  void linkItem(const RemovalItem& item);
  void saveBatch();
  void removeArchived(const RemovalItem& item);
  void settle(platform::ActResult result, const RemovalItem& item, const QString& failureText, const QString& reason);
  void counted(const RemovalItem& item);
  void failed(const QString& text, const RemovalItem& item, const QString& reason);

  RemovalOptions options_;
  qint64 handed_ = 0;  // files given to remove()
  Progress& progress_;
  RemovalReport& report_;
  std::optional<ZipWriter> writer_;
  QHash<QString, RemovalItem> waiting_;  // by entry name, until their batch is saved
  QSet<const platform::OpenFolder*> heldFolders_;
  int folderBudget_;
  FreedSpace freed_;                // the blocks of the deleted files whose last name went
  qint64 archiveBlocksBefore_ = 0;  // a run may add to an archive an earlier one wrote
};

}  // namespace tessaly
