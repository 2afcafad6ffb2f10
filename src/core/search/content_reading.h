// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/search/content_candidates.h"
#include "core/search/content_folders.h"
#include "core/search/content_runner.h"
#include "core/search/file_collection.h"
#include "platform/directory_reader.h"
#include "platform/read_only_file.h"

namespace tessaly {

// Large files are read in blocks of this size: a block stays in the processor's cache from
// its read to its comparison, and an abort is seen soon.
inline constexpr qint64 kLargeBlockSize = 128 * 1024;

// The collection's files as the phases open them. Every opening must find the very file the
// walk listed (device and inode), unchanged (size and write time) and, after the first, with the
// status-change time the first found; otherwise the candidate is marked and left out.
class CandidateFiles {
 public:
  CandidateFiles(const FileCollection& collection, CandidateFolders& folders)
      : collection_(collection), folders_(folders) {}

  qint64 size(const ContentCandidate& candidate) const { return found(candidate).size; }
  quint32 folder(const ContentCandidate& candidate) const { return found(candidate).folder; }
  quint64 device(const ContentCandidate& candidate) const { return collection_.device(found(candidate)); }
  // How many files the collection holds: the bound of a candidate's index.
  size_t count() const { return collection_.files().size(); }

  // Opens a candidate through its folder's descriptor, so the name is the whole lookup. Where
  // the folder is not open (renamed, removed, or past the budget), the path tells what became of
  // the file. False, with the candidate's state telling why, when it cannot be read.
  bool open(ContentCandidate& candidate, platform::ReadOnlyFile& file) const;
  // Opens a candidate as open does, only to look at it, its state left alone: false when that
  // fails or finds another file than the walk listed.
  bool openListed(const ContentCandidate& candidate, platform::ReadOnlyFile& file) const;
  // After the last reading of a phase: false, and the candidate marked changed, when the file
  // changed while it was read.
  bool stillUnchanged(ContentCandidate& candidate, const platform::ReadOnlyFile& file) const;

 private:
  const FoundFile& found(const ContentCandidate& candidate) const { return collection_.files()[candidate.file]; }
  bool openFile(const ContentCandidate& candidate, platform::ReadOnlyFile& file) const;
  bool checkOpened(ContentCandidate& candidate, const platform::ReadOnlyFile& file) const;

  const FileCollection& collection_;
  CandidateFolders& folders_;
};

// The XXH3 hash of the bytes [from, to), read a large block at a time; each block is counted
// in the runner's progress. False when a read fails (the candidate's state set) or on abort.
bool hashPart(ContentCandidate& candidate, const platform::ReadOnlyFile& file, qint64 from, qint64 to,
              PhaseRunner& runner, quint64* hash);

// One block read for comparing. A block inside a hole of a sparse file is not read: it is
// all zeros.
struct ReadBlock {
  const char* bytes = nullptr;  // nullptr: zeros
  qint64 length = 0;
};
// Reads [offset, offset + length) into buffer, which holds at least length bytes. False, with
// the candidate's state set, after a read error or when the file ends early.
bool readBlock(ContentCandidate& candidate, const platform::ReadOnlyFile& file, qint64 offset, qint64 length,
               char* buffer, ReadBlock* block);
bool sameBytes(const ReadBlock& a, const ReadBlock& b);

}  // namespace tessaly
