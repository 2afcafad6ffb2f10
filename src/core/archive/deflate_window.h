// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

#include "core/archive/deflate_pool.h"
#include "core/common/progress.h"
#include "platform/file_snapshot.h"

namespace tessaly {

// The files of one save, read in their order a window ahead of the archive: each is read in
// pieces of a mebibyte, the pieces are deflated by the pool, and the archive takes each
// file's data back in order. At most a few pieces per thread are in memory at once, so a
// file of any size goes through in bounded memory. All reading happens on the caller's
// thread. The progress hears the share of the files' bytes taken by the archive so far as
// itemPercent, and a cancel stops the window at its next piece or while it waits.
// The reason given for a file whose length, time or identity changed while it was read.
QString fileChangedText();

// Reads the whole of a small open file, which must still be the snapshot once read; false
// with the reason when it cannot be read or changed.
bool readWhole(QFile& file, const platform::FileSnapshot& snapshot, QByteArray* data, QString* reason);

class DeflateWindow {
 public:
  struct File {
    QFile* file = nullptr;  // null for a file read whole when it was queued
    // What the open file was when it was queued; once read it must still be that.
    platform::FileSnapshot snapshot;
    QByteArray held;  // the whole of a file read when it was queued
  };

  DeflateWindow(std::vector<File> files, DeflatePool& pool, Progress* progress);
  ~DeflateWindow();
  DeflateWindow(const DeflateWindow&) = delete;
  DeflateWindow& operator=(const DeflateWindow&) = delete;

  // Whether the file is stored deflated, decided by its first piece (a file whose first
  // mebibyte deflate cannot shrink is stored as it is). False when it cannot be read or the
  // run was cancelled.
  bool method(int index, bool* deflated);
  // The next bytes of the file as the archive holds them; empty at its end. False when it
  // cannot be read or the run was cancelled.
  bool next(int index, QByteArray* data);
  // The CRC of every byte given out for the file so far (all of them once next gave empty).
  quint32 crc(int index) const { return entries_[size_t(index)].crc; }
  bool ended(int index) const { return entries_[size_t(index)].ended; }
  // Why the file could not be read; empty when it could.
  const QString& failure(int index) const { return entries_[size_t(index)].failure; }
  bool aborted() const { return aborted_; }

 private:
  struct Piece {
    int index = 0;
    bool last = false;
    std::shared_ptr<DeflateJob> job;
  };
  struct Entry {
    File file;
    enum class Method { Unknown, Deflated, Stored } method = Method::Unknown;
    quint32 crc = 0;
    bool ended = false;
    QString failure;
    std::shared_ptr<std::atomic<bool>> worthDeflating = std::make_shared<std::atomic<bool>>(true);
  };

  void fill();
  void readPiece();
  void readFrom(int index);
  void fail(int index, const QString& reason);
  bool headOf(int index, Piece** piece);
  bool wait(const DeflateJob& job);
  bool reportDone(qint64 bytes);
  void dropFront();
  void dropBack();

  std::vector<Entry> entries_;
  DeflatePool& pool_;
  Progress* progress_;
  std::deque<Piece> pieces_;  // read and handed to the pool, in file order
  qsizetype bytesInFlight_ = 0;
  int reading_ = 0;           // the file being read
  qint64 readOffset_ = 0;     // how far into it
  QByteArray previousPiece_;  // its piece before, for the next one's dictionary
  bool aborted_ = false;
  qint64 totalBytes_ = 0;
  qint64 doneBytes_ = 0;
  int percent_ = -1;
};

}  // namespace tessaly
