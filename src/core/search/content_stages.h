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
// read the files in the order a ReadingOrder gives, each run of one folder through one descriptor
// of the folder.

// The collection's files (each collected once) that take part, in groups of one size, two or
// more to a size. Empty files are apart: they are equal without reading.
struct SizeClasses {
  std::vector<CandidateGroup> groups;
  std::vector<quint32> empties;  // collection indexes
};
SizeClasses groupBySize(const FileCollection& collection, const std::vector<bool>& taking, PhaseRunner& runner);

// Each file's first block, read whole when the file is no larger; a group of a few files no
// larger than the block passes unread, to be compared byte by byte.
std::vector<CandidateGroup> narrowByFirstBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                               ReadingOrder& order, PhaseRunner& runner);
// Each file's last block, for files larger than the first block.
std::vector<CandidateGroup> narrowByLastBlock(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner);
// The middle between the two blocks, for groups of more than a few files: a few go straight
// to the byte comparison, which reads their middles once instead of twice.
std::vector<CandidateGroup> narrowByWholeFile(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                              ReadingOrder& order, PhaseRunner& runner);
// Every byte of every file, the files of a group read side by side: only files equal to the
// last byte stay together. Groups finished before a cancel stay proven.
std::vector<CandidateGroup> confirmByBytes(std::vector<CandidateGroup> groups, const CandidateFiles& files,
                                           PhaseRunner& runner);

}  // namespace tessaly
