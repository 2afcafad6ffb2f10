// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_reading.h"

#include <xxhash.h>

#include <cstring>
#include <memory>
#include <vector>

namespace tessaly {
namespace {

// What a hole reads as.
const char* zeros() {
  // Built once, on first use, as one large block of zeros. It is hashed in place of a hole and
  // compared against data that faces a hole.
  static const std::vector<char> block(size_t(kLargeBlockSize), 0);
  return block.data();
}

bool allZero(const char* bytes, qint64 length) {
  // The data is compared in pieces no longer than the zero block. For example, 300 KiB is compared
  // as 128, 128 and 44 KiB.
  for (qint64 offset = 0; offset < length; offset += kLargeBlockSize) {
    const qint64 part = std::min(kLargeBlockSize, length - offset);
    if (std::memcmp(bytes + offset, zeros(), size_t(part)) != 0) return false;
  }
  return true;
}

struct HashStateDeleter {
  void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

}  // namespace

bool CandidateFiles::open(ContentCandidate& candidate, platform::ReadOnlyFile& file) const {
  // The result of openFile is not used here. checkOpened looks at whether the file is open and
  // sets the state for either kind of failure.
  openFile(candidate, file);
  return checkOpened(candidate, file);
}

bool CandidateFiles::openListed(const ContentCandidate& candidate, platform::ReadOnlyFile& file) const {
  // Compares only the identity and size snapshot; the candidate's state and status-change time are
  // not touched.
  return openFile(candidate, file) && file.openedSnapshot() == collection_.snapshot(found(candidate));
}

bool CandidateFiles::openFile(const ContentCandidate& candidate, platform::ReadOnlyFile& file) const {
  // Asking for the folder may open it, and its parents, as a side effect, spending the folder
  // budget.
  const platform::OpenFolder& folder = folders_.folder(found(candidate).folder);
  if (folder.isOpen()) return file.openIn(folder, found(candidate).name());
  return file.open(collection_.fullPath(found(candidate)));
}

bool CandidateFiles::checkOpened(ContentCandidate& candidate, const platform::ReadOnlyFile& file) const {
  if (!file.isOpen()) {
    // A file that is gone, or was replaced by something that is no file, changed.
    candidate.state = file.foundNoFile() ? CandidateState::Changed : CandidateState::Unreadable;
    return false;
  }
  // The first opening with a matching snapshot records its status-change time. Every later opening
  // must find that same time, or the file counts as changed.
  const qint64 statusChanged = file.openedVersion().changed;
  if (file.openedSnapshot() != collection_.snapshot(found(candidate))) {
    candidate.state = CandidateState::Changed;
  } else if (candidate.state == CandidateState::Unopened) {
    candidate.statusChanged = statusChanged;
    candidate.state = CandidateState::Readable;
  } else if (statusChanged != candidate.statusChanged) {
    candidate.state = CandidateState::Changed;
  }
  // A candidate already marked unreadable or changed stays so, and false is returned even when
  // this opening matched.
  return candidate.state == CandidateState::Readable;
}

bool CandidateFiles::stillUnchanged(ContentCandidate& candidate, const platform::ReadOnlyFile& file) const {
  platform::ReadOnlyFile::Version now;
  const FoundFile& listed = found(candidate);
  // The file's present size, write time and status-change time must all equal what the walk listed
  // and the first opening found. A version that cannot be read counts as a change.
  if (file.version(&now) &&
      now == platform::ReadOnlyFile::Version{listed.size, listed.modifiedNanoseconds, candidate.statusChanged})
    return true;
  candidate.state = CandidateState::Changed;
  return false;
}

bool readBlock(ContentCandidate& candidate, const platform::ReadOnlyFile& file, qint64 offset, qint64 length,
               char* buffer, ReadBlock* block) {
  block->length = length;
  // When the file reports its first data at or beyond the end of this block, the whole block lies
  // in a hole. It is taken as zeros without reading.
  if (file.dataFrom(offset) >= offset + length) {
    block->bytes = nullptr;
    return true;
  }
  const qint64 got = file.readAt(offset, buffer, length);
  if (got != length) {
    // A negative count is a read error. A short but non-negative count means the file ended early,
    // so it changed.
    candidate.state = got < 0 ? CandidateState::Unreadable : CandidateState::Changed;
    return false;
  }
  block->bytes = buffer;
  return true;
}

bool sameBytes(const ReadBlock& a, const ReadBlock& b) {
  if (a.length != b.length) return false;
  // Two holes of equal length are equal. A hole against read bytes compares those bytes with
  // zeros, so a sparse file can match a dense one.
  if (!a.bytes && !b.bytes) return true;
  if (!a.bytes) return allZero(b.bytes, b.length);
  if (!b.bytes) return allZero(a.bytes, a.length);
  return std::memcmp(a.bytes, b.bytes, size_t(a.length)) == 0;
}

bool hashPart(ContentCandidate& candidate, const platform::ReadOnlyFile& file, qint64 from, qint64 to,
              PhaseRunner& runner, quint64* hash) {
  // The buffer and the hash state are kept for each reader thread and reused by every call on it.
  // The buffer only grows. An empty range skips the loop and gives the hash of no bytes.
  thread_local std::vector<char> buffer;
  thread_local std::unique_ptr<XXH3_state_t, HashStateDeleter> state(XXH3_createState());
  const qint64 blockLength = std::min(kLargeBlockSize, to - from);
  if (qint64(buffer.size()) < blockLength) buffer.resize(size_t(blockLength));
  XXH3_64bits_reset(state.get());
  for (qint64 offset = from; offset < to; offset += kLargeBlockSize) {
    // Cancellation is checked once per block, so an abort is seen within one large block.
    if (runner.cancelled()) return false;
    ReadBlock block;
    if (!readBlock(candidate, file, offset, std::min(kLargeBlockSize, to - offset), buffer.data(), &block))
      return false;
    // A hole is hashed as zeros, so it hashes the same as the equal stored bytes.
    XXH3_64bits_update(state.get(), block.bytes ? block.bytes : zeros(), size_t(block.length));
    // Only bytes are counted here; whoever calls this counts the file.
    runner.counted(0, block.length);
  }
  *hash = XXH3_64bits_digest(state.get());
  return true;
}

}  // namespace tessaly
