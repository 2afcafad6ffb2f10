// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/common/progress.h"
#include "platform/directory_reader.h"

namespace tessaly {

struct ArchiveFailure {
  QString entryName;
  QString reason;
};

// When a batch is worth saving: enough files, enough bytes relative to the archive, or as many
// files held open as a process may spare (a queued file that is not small stays open until
// its commit).
struct BatchLimits {
  int files = 2000;
  qint64 minimumBytes = 64LL << 20;
  int openFiles = std::max(4, platform::folderDescriptorBudget() / 4);
};

// The outcome of saving one batch, by entry name.
struct CommitResult {
  QStringList archived;          // saved, read back and checked: safe to remove
  QList<ArchiveFailure> failed;  // not in the archive; the files must stay
  QStringList abandoned;         // the save was aborted: neither saved nor failed
};

enum class AddResult { Queued, Refused };

class DeflatePool;

// Adds files to one archive in batches. Each commit writes the archive once (libzip saves
// through a temporary file and a rename), syncs it to disk, opens it again and checks the
// size and CRC of every entry of the batch, so a caller removes only files whose copy can
// be read back, whatever happens to the process afterwards. The files are deflated on every
// core while the archive is written (see DeflateWindow).
class ZipWriter {
 public:
  ZipWriter(QString archivePath, QString comment, BatchLimits limits = {});
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  const QString& archivePath() const { return archivePath_; }

  // Queues an open regular file for the next commit under the entry name; status is what the
  // open file is. The archive never reads the file by a path: a small file is read whole now,
  // any other stays open until the commit, which reads it once and fails it if it cannot be
  // read or changed (its length, time or identity is no longer the status's). Refused with
  // the reason when it is not a regular file, or a small one cannot be read or changed.
  AddResult add(std::unique_ptr<QFile> file, const platform::EntryStatus& status, const QString& entryName,
                QString* reason);
  int pendingCount() const { return int(pending_.size()); }
  // Each save copies the archive's earlier entries, so a batch must grow with the archive
  // for that copying to stay a fraction of the run.
  bool batchFull() const;

  // Saves and checks the queued files; the queue is empty afterwards. When the archive's
  // disk is full the batch is saved in smaller parts, so the files that fit are archived; a
  // file that cannot be read is left out and the rest saved again. The progress hears the
  // save's percentage as itemPercent, and its cancel aborts the save.
  CommitResult commit(Progress* progress);

  struct Pending;

 private:
  enum class PartResult { Done, Aborted, DiskFull };
  enum class SaveStatus { Saved, Aborted, DiskFull, Failed };
  PartResult saveInParts(std::vector<Pending*> entries, Progress* progress, CommitResult& result);
  SaveStatus saveOnce(std::vector<Pending*>& entries, Progress* progress, CommitResult& result, QString* reason);
  void checkSaved(const std::vector<Pending*>& entries, CommitResult& result);

  QString archivePath_;
  QString comment_;
  BatchLimits limits_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::unique_ptr<DeflatePool> pool_;  // made at the first commit
  // The archive's size as the last commit left it, looked at once a batch; -1 before that.
  mutable qint64 archiveBytes_ = -1;
  qint64 pendingBytes_ = 0;
  int openFiles_ = 0;
};

}  // namespace tessaly
