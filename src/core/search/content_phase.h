// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include "core/common/progress.h"

namespace tessaly {

// The stages of the "Same contents" search, in the order they narrow the candidates.
enum class ContentPhase {
  Sizes,        // files of one size, a file reached twice counted once
  FirstBlocks,  // a hash of each file's first block
  LastBlocks,   // a hash of each file's last block
  WholeFiles,   // a hash of the rest of each file
  Bytes,        // every byte compared before a group is shown
};

// How far one phase has come, in the search's own terms.
struct ContentProgress {
  ContentPhase phase = ContentPhase::Sizes;
  qint64 filesDone = 0;
  qint64 filesTotal = 0;
  qint64 bytesDone = 0;
  qint64 bytesTotal = 0;
};

// "Comparing first blocks".
QString contentPhaseName(ContentPhase phase);
// As a report of the program's progress: the phase's name, the files as items, the bytes.
ProgressStatus progressStatus(const ContentProgress& progress);
// The status line of a phase's report: "Comparing first blocks: 1,200 of 5,000 files,
// 4,915,200 of 20,480,000 bytes".
QString contentProgressText(const ProgressStatus& status);

}  // namespace tessaly
