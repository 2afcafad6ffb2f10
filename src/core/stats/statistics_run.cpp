// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/statistics_run.h"

#include <QCoreApplication>

#include "core/common/count_texts.h"
#include "core/common/file_types.h"
#include "core/common/text_routines.h"
#include "core/stats/cluster_overhang.h"

namespace tessaly {

// Only files that pass the filter touch the record. The caller counts filesProcessed for every
// file, so statusText can tell the two numbers apart.
void crunchNumbers(StatisticsRecord& record, const WalkEntry& entry, const TypeFilter& filter, bool overhang,
                   const QDate& today) {
  if (!filter.isThisSelected(entry.name)) return;
  ++record.filesSelected;
  collectFileAttr(record, entry.attributes, entry.size);
  dropIntoHourSlot(record, entry);
  addAge(record.ageAccessedCount, record.ageAccessedBytes, entry.accessStamp, entry.size, today);
  addAge(record.ageCreatedCount, record.ageCreatedBytes, entry.creationStamp, entry.size, today);
  addAge(record.ageModifiedCount, record.ageModifiedBytes, entry.writeStamp, entry.size, today);
  // The type list gets the extension with both the length and the allocated bytes.
  record.types.countFile(extensionIn(entry.name), entry.size, entry.allocatedBytes);
  // Classes 1 to 12 index the arrays directly, so index 0 of sizeCount and sizeBytes stays 0.
  const size_t sizeClassIndex = size_t(sizeClass(entry.size));
  ++record.sizeCount[sizeClassIndex];
  record.sizeBytes[sizeClassIndex] += entry.size;
  addDiskUse(record, entry, overhang);
}

// Folders are never counted. seen_ keys files by device and inode, so a second path to the same
// file is dropped before it reaches the progress check or the counts.
void StatisticsCollector::entryFound(const QString& folder, const WalkEntry& entry) {
  if (entry.isFolder() || !seen_.firstVisit(entry.device, entry.inode)) return;
  // The test runs before filesProcessed grows. The counts 0, 3, 6 … therefore fire on the 1st,
  // 4th, 7th … file.
  if (showProgress && record_.filesProcessed % 3 == 0) showProgress(folder);
  crunchNumbers(record_, entry, filter_, overhang_, today_);
  ++record_.filesProcessed;
}

StatisticsRun::StatisticsRun(QList<WalkRoot> pickList1, TypeFilter filter, bool includeHidden)
    : pickList1_(std::move(pickList1)), filter_(std::move(filter)), includeHidden_(includeHidden) {}

// Each ready entry adds the capacity of its root drive. Two folders on one drive therefore add
// that drive twice.
double StatisticsRun::computePickListTotal() const {
  double total = 0;
  for (const WalkRoot& entry : pickList1_) {
    if (rootDriveReady(entry.path)) total += getDiskSpace(rootDrive(entry.path)).totalBytes;
  }
  return total;
}

// With one entry or none, value(0) gives that entry, or a default one, whose text names the drive.
QString StatisticsRun::startMessage() const {
  if (pickList1_.size() > 1)
    return QCoreApplication::translate(
        "StatisticsRun",
        "Since you selected more than one drive to analyze, the Cluster Overhang tab will be disabled.  You may quit "
        "the analysis at any time by clicking Abort or by pressing ESC.");
  return QCoreApplication::translate("StatisticsRun", "Disk Drive ") + pickList1_.value(0).text +
         QCoreApplication::translate(
             "StatisticsRun",
             " will be scanned.  The analysis may take some time.  You may quit at any time by clicking "
             "Abort or pressing ESC.");
}

// The cancel flag, the record and the texts are reset first, so a second run starts from nothing.
// One SeenFiles spans every entry, so a file reached from two roots counts once for the whole run.
void StatisticsRun::run(Progress& progress, const DriveHooks& hooks) {
  progress.resetCancel();
  scanAborted_ = false;
  driveListText_.clear();
  record_.clearVariables();
  SeenFiles seen;
  StatisticsCollector collector(record_, filter_, overhangEnabled(), seen);
  // currentDrive_ is read when each message is built, so the message names the entry being walked.
  collector.showProgress = [this](const QString& folder) {
    if (showStatus)
      showStatus(QCoreApplication::translate("StatisticsRun", "Processing drive ") + currentDrive_ +
                 QCoreApplication::translate("StatisticsRun", " ... standby : ") + folder);
  };
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  request.enterHiddenFolders = includeHidden_;
  DirectoryWalk walk(request, collector, progress);
  for (const WalkRoot& entry : pickList1_) {
    if (progress.cancelled()) break;
    // The text is added before the readiness check, so an unready entry is still listed in the
    // caption.
    currentDrive_ = entry.text;
    driveListText_ += entry.text + u' ';
    if (!rootDriveReady(entry.path)) continue;
    // The cluster size is set before the starting hook, which relies on it being known.
    clusterSize_ = computeClusterSize(entry.path);
    if (hooks.starting) hooks.starting();
    walk.walkRoots({entry});
    // This is set after each walk and again once the loop ends, so a cancel that stops the loop
    // between entries also marks the run as aborted.
    scanAborted_ = progress.cancelled();
    if (hooks.finished) hooks.finished();
  }
  scanAborted_ = progress.cancelled();
}

QString StatisticsRun::caption() const {
  if (scanAborted_)
    return QCoreApplication::translate("StatisticsRun", "Statistics for drive(s) incomplete ... aborted.");
  return QCoreApplication::translate("StatisticsRun", "Stats done for ") + driveListText_;
}

QString StatisticsRun::statusText() const {
  QString text = QCoreApplication::translate("StatisticsRun", "Finished - ") + fileCountText(record_.filesProcessed) +
                 QCoreApplication::translate("StatisticsRun", " processed");
  // The "found" part appears only when the filter turned some files away.
  if (record_.filesSelected != record_.filesProcessed)
    text += u' ' + fileCountText(record_.filesSelected) + QCoreApplication::translate("StatisticsRun", " found");
  if (scanAborted_) text += QCoreApplication::translate("StatisticsRun", " INCOMPLETE ... ABORTED");
  return text;
}

}  // namespace tessaly
