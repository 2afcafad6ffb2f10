// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_cleaning.h"

#include <QCoreApplication>

#include "core/deletion/folder_refusals.h"

namespace tessaly {
namespace {

// Kept untranslated and translated at each use, so the label cleanedSizeLabel writes into the Size
// cell is the same text cleanDecision compares against.
const char* const kDeleted = QT_TRANSLATE_NOOP("FolderCleaning", "DELETED");
const char* const kTrashed = QT_TRANSLATE_NOOP("FolderCleaning", "TRASHED");
// Folder hogs' own words for a drive's root; the other refusals read as everywhere.
const char* const kRootRefusal =
    QT_TRANSLATE_NOOP("FolderCleaning", "You cannot delete the root folder using Tessaly 99");

}  // namespace

CleanDecision cleanDecision(const QString& sizeCell, const QString& folder) {
  // A row without a size or a folder yields the default decision, Nothing.
  if (sizeCell.isEmpty() || folder.isEmpty()) return {};
  // Only the whole-folder labels refuse; a cell reading "ZIPPED" or "PARTLY DELETED" lets the
  // folder be cleaned again.
  if (sizeCell == QCoreApplication::translate("FolderCleaning", kDeleted) ||
      sizeCell == QCoreApplication::translate("FolderCleaning", kTrashed))
    return {CleanDecision::Refuse,
            QCoreApplication::translate("FolderCleaning", "Folder already deleted or sent to the trash")};
  const FolderRefusal refusal = folderRefusal(folder);
  if (refusal == FolderRefusal::RootFolder)
    return {CleanDecision::Refuse, QCoreApplication::translate("FolderCleaning", kRootRefusal)};
  if (refusal != FolderRefusal::None) return {CleanDecision::Refuse, folderRefusalText(refusal)};
  return {CleanDecision::Clean, {}};
}

std::optional<QString> cleanedSizeLabel(const FolderRunReport& report) {
  const bool trash = report.kind == RemovalMethod::Trash;
  // A run that never started leaves the cell as it was, whatever the method.
  if (!report.started) return std::nullopt;
  if (report.folderRemoved)
    return trash ? QCoreApplication::translate("FolderCleaning", kTrashed)
                 : QCoreApplication::translate("FolderCleaning", kDeleted);
  // The folder remained and no file was removed, so no label.
  if (report.removedFiles == 0) return std::nullopt;
  if (!report.removesFiles()) return QCoreApplication::translate("FolderCleaning", "ZIPPED");
  return QCoreApplication::translate("FolderCleaning", "PARTLY ") +
         (trash ? QCoreApplication::translate("FolderCleaning", kTrashed)
                : QCoreApplication::translate("FolderCleaning", kDeleted));
}

}  // namespace tessaly
