// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_phase.h"

#include <QCoreApplication>

#include "core/common/text_routines.h"

namespace tessaly {

// Each phase maps to its translated name under the "ContentPhase" context, which the translations
// must use too.
QString contentPhaseName(ContentPhase phase) {
  switch (phase) {
    case ContentPhase::Sizes: return QCoreApplication::translate("ContentPhase", "Comparing sizes");
    case ContentPhase::FirstBlocks: return QCoreApplication::translate("ContentPhase", "Comparing first blocks");
    case ContentPhase::LastBlocks: return QCoreApplication::translate("ContentPhase", "Comparing last blocks");
    case ContentPhase::WholeFiles: return QCoreApplication::translate("ContentPhase", "Comparing whole files");
    case ContentPhase::Bytes: return QCoreApplication::translate("ContentPhase", "Comparing byte by byte");
  }
  // Reached only for a value outside the enumeration, which gets an empty name.
  return {};
}

// The files of the phase become the items of the general report; the bytes pass through unchanged.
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
  // The five arguments fill %1 to %5 in order: the phase name, the files done, the files in total,
  // the bytes done, and the bytes in total. The counts are grouped by formatThousands.
  return QCoreApplication::translate("ContentPhase", "%1: %2 of %3 files, %4 of %5 bytes")
      .arg(status.phase, formatThousands(status.itemsDone), formatThousands(status.itemsTotal),
           formatThousands(status.bytesDone), formatThousands(status.bytesTotal));
}

}  // namespace tessaly
