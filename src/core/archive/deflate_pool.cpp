// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/deflate_pool.h"

#include <zlib.h>

#include <algorithm>

namespace tessaly {
namespace {

// Raw deflate data, as a zip entry holds it: no zlib header, the largest window.
constexpr int kRawDeflateWindow = -15;
constexpr int kDeflateMemoryLevel = 8;
constexpr qsizetype kDictionaryBytes = 32 * 1024;
// Room for the empty stored block a flush to a byte boundary adds, beyond deflateBound.
constexpr qsizetype kFlushMarkerBytes = 16;

// One thread's deflate stream, reset for each piece: made anew for each small file it would
// cost more than deflating it.
class PieceDeflater {
 public:
  PieceDeflater() {
    deflateInit2(&z_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateWindow, kDeflateMemoryLevel, Z_DEFAULT_STRATEGY);
  }
  ~PieceDeflater() { deflateEnd(&z_); }
  PieceDeflater(const PieceDeflater&) = delete;
  PieceDeflater& operator=(const PieceDeflater&) = delete;

  void run(DeflateJob& job) {
    job.crc = quint32(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(job.input.constData()), uInt(job.input.size())));
    const bool first = job.previous.isEmpty();
    if (!first && job.worthDeflating && !job.worthDeflating->load(std::memory_order_relaxed)) return;
    deflateReset(&z_);
    if (!first) {
      const qsizetype length = std::min(kDictionaryBytes, job.previous.size());
      deflateSetDictionary(&z_, reinterpret_cast<const Bytef*>(job.previous.constData() + job.previous.size() - length),
                           uInt(length));
    }
    job.output.resize(qsizetype(deflateBound(&z_, uLong(job.input.size()))) + kFlushMarkerBytes);
    // constData: the input may be shared with the reader, and data() would copy it.
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(job.input.constData()));
    z_.avail_in = uInt(job.input.size());
    const int flush = job.last ? Z_FINISH : Z_SYNC_FLUSH;
    qsizetype produced = 0;
    for (;;) {
      z_.next_out = reinterpret_cast<Bytef*>(job.output.data() + produced);
      z_.avail_out = uInt(job.output.size() - produced);
      const int status = deflate(&z_, flush);
      produced = job.output.size() - qsizetype(z_.avail_out);
      const bool complete = job.last ? status == Z_STREAM_END : z_.avail_in == 0 && z_.avail_out > 0;
      if (complete) break;
      job.output.resize(job.output.size() * 2);
    }
    job.output.resize(produced);
    if (first && job.worthDeflating && !deflateShrinks(job))
      job.worthDeflating->store(false, std::memory_order_relaxed);
  }

 private:
  z_stream z_{};
};

}  // namespace

bool deflateShrinks(const DeflateJob& firstPiece) { return firstPiece.output.size() < firstPiece.input.size(); }

DeflatePool::DeflatePool(int workers) {
  for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { work(); });
}

DeflatePool::~DeflatePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void DeflatePool::submit(const std::shared_ptr<DeflateJob>& job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  queued_.notify_one();
}

bool DeflatePool::waitFor(const DeflateJob& job, std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  return finished_.wait_for(lock, time, [&job] { return job.done_; });
}

void DeflatePool::forget(const DeflateJob& job) {
  std::unique_lock lock(mutex_);
  const auto queued = std::find_if(queue_.begin(), queue_.end(), [&job](const auto& q) { return q.get() == &job; });
  if (queued != queue_.end()) {
    queue_.erase(queued);
    return;
  }
  finished_.wait(lock, [&job] { return job.done_; });
}

void DeflatePool::work() {
  PieceDeflater deflater;
  for (;;) {
    std::shared_ptr<DeflateJob> job;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    deflater.run(*job);
    {
      // The worker's share goes before the caller can see the job done, so the caller's is
      // always the last.
      std::lock_guard lock(mutex_);
      job->done_ = true;
      job.reset();
    }
    finished_.notify_all();
  }
}

}  // namespace tessaly
