// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/search/content_candidates.h"
#include "core/search/content_reading.h"
#include "core/search/content_reading_order.h"
#include "core/search/content_runner.h"
#include "core/search/file_collection.h"

namespace tessaly {

// The phases of the "Same contents" search, each a narrowing of the groups before it: a file
// stays with the others of its group only while everything read so far is equal. Files that
// cannot be read or change on the way are left out (the runner notes them); the rest of their
// group goes on. After a cancel a phase returns at once with nothing proven. The hash phases
// read the files in the order a ReadingOrder gives; every phase opens a file through its
// folder's descriptor, kept open for the search.

// The collection's files (each collected once) that take part, in groups of one size, two or
// more to a size. Empty files are apart: they are equal without reading.
struct SizeClasses {
  std::vector<CandidateGroup> groups;
  std::vector<quint32> empties;  // collection indexes
};
SizeClasses groupBySize(const FileCollection& collection, const std::vector<bool>& taking, PhaseRunner& runner);

// The hash phases narrow groups of more than a few files, so that the byte comparison never
// meets more than a few different contents. A group of a few files passes them unread: the
// comparison reads each of its bytes once, the first and last blocks before the middle. Only on
// a spinning disk are the ends of a few large files hashed first, in the order of the disk.

// Each file's first block, read whole when the file is no larger.
std::vector<CandidateGroup> narrowByFirstBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                               ReadingOrder& order, PhaseRunner& runner);
// Each file's last block, for files larger than the first block.
std::vector<CandidateGroup> narrowByLastBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner);
// The middle between the two blocks.
std::vector<CandidateGroup> narrowByWholeFile(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner);
// Every byte of every file, the files of a group read side by side, the first and last blocks
// before the middle: only files equal to the last byte stay together. Groups finished before a
// cancel stay proven.
std::vector<CandidateGroup> confirmByBytes(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                           PhaseRunner& runner);

}  // namespace tessaly
