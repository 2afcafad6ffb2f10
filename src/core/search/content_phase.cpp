// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_phase.h"

#include "core/common/text_routines.h"

namespace tessaly {

QString contentPhaseName(ContentPhase phase) {
  switch (phase) {
    case ContentPhase::Sizes: return QStringLiteral("Comparing sizes");
    case ContentPhase::FirstBlocks: return QStringLiteral("Comparing first blocks");
    case ContentPhase::LastBlocks: return QStringLiteral("Comparing last blocks");
    case ContentPhase::WholeFiles: return QStringLiteral("Comparing whole files");
    case ContentPhase::Bytes: return QStringLiteral("Comparing byte by byte");
  }
  return {};
}

ProgressStatus progressStatus(const ContentProgress& progress) {
  ProgressStatus status;
  status.phase = contentPhaseName(progress.phase);
  status.itemsDone = progress.filesDone;
  status.itemsTotal = progress.filesTotal;
  status.bytesDone = progress.bytesDone;
  status.bytesTotal = progress.bytesTotal;
  return status;
}

QString contentProgressText(const ProgressStatus& status) {
  return QStringLiteral("%1: %2 of %3 files, %4 of %5 bytes")
      .arg(status.phase, formatThousands(status.itemsDone), formatThousands(status.itemsTotal),
           formatThousands(status.bytesDone), formatThousands(status.bytesTotal));
}

}  // namespace tessaly
