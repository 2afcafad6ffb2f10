// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/deflate_window.h"

#include <zlib.h>

#include <QCoreApplication>
#include <algorithm>

#include "platform/directory_reader.h"

namespace tessaly {
namespace {

constexpr qint64 kPieceBytes = 1 << 20;
// How far the reading runs ahead of the archive: enough pieces to keep every thread busy
// while the archive takes the one at the head, and many small files at once.
constexpr qsizetype kBytesPerWorker = 4 * kPieceBytes;
constexpr qsizetype kPiecesPerWorker = 64;
// However many cores: the pieces read and their deflated forms stay within about twice this.
constexpr qsizetype kMostBytesInFlight = 64 * kPieceBytes;
// How often a wait for a piece lets the window handle its events.
constexpr std::chrono::milliseconds kPumpInterval{10};
constexpr int kFullPercent = 100;

const char* const kChangedWhileRead = QT_TRANSLATE_NOOP("ZipWriter", "The file changed while it was archived.");

// Reads up to length bytes, asking for one more: a file that grew is told by it.
bool readExactly(QFile& file, qint64 length, const platform::FileSnapshot& snapshot, bool toTheEnd, QByteArray* data,
                 QString* reason) {
  data->resize(length + (toTheEnd ? 1 : 0));
  const qint64 got = file.read(data->data(), data->size());
  if (got < 0) {
    *reason = file.errorString();
    return false;
  }
  platform::EntryStatus now;
  if (got != length || (toTheEnd && (!platform::descriptorStatus(file.handle(), &now) || now.snapshot() != snapshot))) {
    *reason = fileChangedText();
    return false;
  }
  data->resize(got);
  return true;
}

}  // namespace

QString fileChangedText() { return QCoreApplication::translate("ZipWriter", kChangedWhileRead); }

bool readWhole(QFile& file, const platform::FileSnapshot& snapshot, QByteArray* data, QString* reason) {
  return readExactly(file, snapshot.size, snapshot, true, data, reason);
}

DeflateWindow::DeflateWindow(std::vector<File> files, DeflatePool& pool, Progress* progress)
    : pool_(pool), progress_(progress) {
  entries_.reserve(files.size());
  for (const File& file : files) {
    entries_.push_back(Entry{file});
    totalBytes_ += file.snapshot.size;
  }
  reportDone(0);
  fill();
}

DeflateWindow::~DeflateWindow() {
  while (!pieces_.empty()) dropFront();
}

// A piece given up before it is done is taken back from the pool first.
void DeflateWindow::dropFront() {
  pool_.forget(*pieces_.front().job);
  bytesInFlight_ -= pieces_.front().job->input.size();
  pieces_.pop_front();
}

void DeflateWindow::dropBack() {
  pool_.forget(*pieces_.back().job);
  bytesInFlight_ -= pieces_.back().job->input.size();
  pieces_.pop_back();
}

bool DeflateWindow::method(int index, bool* deflated) {
  Entry& entry = entries_[size_t(index)];
  if (entry.method == Entry::Method::Unknown) {
    Piece* head = nullptr;
    if (!headOf(index, &head) || !wait(*head->job)) return false;
    entry.method = deflateShrinks(*head->job) ? Entry::Method::Deflated : Entry::Method::Stored;
  }
  *deflated = entry.method == Entry::Method::Deflated;
  return true;
}

bool DeflateWindow::next(int index, QByteArray* data) {
  Entry& entry = entries_[size_t(index)];
  data->clear();
  if (entry.ended) return true;
  bool deflated = false;
  Piece* head = nullptr;
  if (!method(index, &deflated) || !headOf(index, &head) || !wait(*head->job)) return false;
  const DeflateJob& job = *head->job;
  entry.crc = quint32(crc32_combine(entry.crc, job.crc, z_off_t(job.input.size())));
  *data = deflated ? job.output : job.input;
  entry.ended = head->last;
  const qint64 bytes = job.input.size();
  dropFront();
  if (!reportDone(bytes)) return false;
  fill();
  return true;
}

// Tells the percentage once per whole percent; false when the run was cancelled.
bool DeflateWindow::reportDone(qint64 bytes) {
  if (!progress_) return true;
  doneBytes_ += bytes;
  const int percent = totalBytes_ > 0 ? int(doneBytes_ * kFullPercent / totalBytes_) : kFullPercent;
  if (percent != percent_) {
    percent_ = percent;
    ProgressStatus status;
    status.itemPercent = percent;
    progress_->report(status);
  }
  progress_->pump();
  if (progress_->cancelled()) aborted_ = true;
  return !aborted_;
}

void DeflateWindow::fill() {
  const qsizetype workers = pool_.workers();
  while (reading_ < int(entries_.size()) && qsizetype(pieces_.size()) < workers * kPiecesPerWorker &&
         bytesInFlight_ < std::min(workers * kBytesPerWorker, kMostBytesInFlight))
    readPiece();
}

void DeflateWindow::readPiece() {
  Entry& entry = entries_[size_t(reading_)];
  const qint64 left = entry.file.snapshot.size - readOffset_;
  const bool last = left <= kPieceBytes;
  QByteArray input = entry.file.held;
  if (QFile* file = entry.file.file) {
    QString reason;
    // A save tried again reads its files again from their start.
    if (readOffset_ == 0 && !file->seek(0)) return fail(reading_, file->errorString());
    if (!readExactly(*file, last ? left : kPieceBytes, entry.file.snapshot, last, &input, &reason))
      return fail(reading_, reason);
  }
  const qint64 got = input.size();
  auto job = std::make_shared<DeflateJob>();
  job->input = input;
  job->previous = previousPiece_;
  job->last = last;
  job->worthDeflating = entry.worthDeflating;
  pool_.submit(job);
  pieces_.push_back({reading_, last, job});
  bytesInFlight_ += got;
  if (last) {
    readFrom(reading_ + 1);
  } else {
    readOffset_ += got;
    previousPiece_ = input;
  }
}

void DeflateWindow::readFrom(int index) {
  reading_ = index;
  readOffset_ = 0;
  previousPiece_.clear();
}

// A file that fails while it is read gives up the pieces already read of it.
void DeflateWindow::fail(int index, const QString& reason) {
  entries_[size_t(index)].failure = reason;
  while (!pieces_.empty() && pieces_.back().index == index) dropBack();
  readFrom(index + 1);
}

// Pieces of files before the one asked for are dropped (the archive left them out), and
// reading goes on from it if it had not come that far.
bool DeflateWindow::headOf(int index, Piece** piece) {
  if (aborted_ || !entries_[size_t(index)].failure.isEmpty()) return false;
  while (!pieces_.empty() && pieces_.front().index < index) dropFront();
  if (reading_ < index) readFrom(index);
  fill();
  if (pieces_.empty() || pieces_.front().index != index) return false;
  *piece = &pieces_.front();
  return true;
}

bool DeflateWindow::wait(const DeflateJob& job) {
  while (!pool_.waitFor(job, kPumpInterval)) {
    if (!progress_) continue;
    progress_->pump();
    if (progress_->cancelled()) {
      aborted_ = true;
      return false;
    }
  }
  return true;
}

}  // namespace tessaly
