// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly {

// One piece of a file to deflate. The pieces of a file are deflated apart and joined: each
// starts from the last 32 KiB of the piece before (as its dictionary) and all but the last end
// on a byte boundary, so their outputs one after the other are the file's one deflate stream.
struct DeflateJob {
  QByteArray input;
  QByteArray previous;  // the piece before, or empty for a file's first piece
  bool last = false;    // the stream ends with this piece
  // Shared by the pieces of one file: cleared once its first piece is found not worth
  // deflating, so later pieces that have not started only take their CRC.
  std::shared_ptr<std::atomic<bool>> worthDeflating;

  // The results, to be read once the pool tells the job is done.
  QByteArray output;  // raw deflate data, or empty when only the CRC was taken
  quint32 crc = 0;    // of the input

 private:
  friend class DeflatePool;
  bool done_ = false;
};

// Threads that deflate pieces of files, as many as the processor has cores. The work is
// only compression: what is read and written, and in which order, stays with the caller.
class DeflatePool {
 public:
  explicit DeflatePool(int workers);
  ~DeflatePool();
  DeflatePool(const DeflatePool&) = delete;
  DeflatePool& operator=(const DeflatePool&) = delete;

  int workers() const { return int(threads_.size()); }
  // The caller keeps its own share of the job until it is done or forgotten: a job's data is
  // made and freed on the caller's thread, never on a worker's.
  void submit(const std::shared_ptr<DeflateJob>& job);
  // True once the job is done; false when it is not after the given time.
  bool waitFor(const DeflateJob& job, std::chrono::milliseconds time);
  // Takes the job back if no thread has started it, or else waits for its end: afterwards no
  // thread of the pool touches it.
  void forget(const DeflateJob& job);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<DeflateJob>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// A first piece whose deflated form is no smaller than itself: the file is stored as it is.
bool deflateShrinks(const DeflateJob& firstPiece);

}  // namespace tessaly
