// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_run.h"

#include <QCoreApplication>

#include "core/common/dialogs.h"
#include "core/common/removal_totals.h"
#include "core/common/text_routines.h"
#include "core/deletion/folder_walk.h"
#include "core/deletion/removal_report.h"
#include "platform/folder_removal.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

using platform::EntryStatus;
using platform::RemovalResult;

// The warning names at most this many protected entries; the rest are counted.
constexpr qsizetype kNamedEntries = 12;

// These only mark the texts for extraction; each use translates them under the same "FolderRun"
// context.
const char* const kCouldNotRemoveFolder = QT_TRANSLATE_NOOP("FolderRun", "Couldn't remove folder - ");
const char* const kCouldNotOpenFolder = QT_TRANSLATE_NOOP("FolderRun", "Couldn't open folder - ");

// For example, "Couldn't remove folder - /a" with the reason "Permission denied" becomes two
// lines. An empty reason leaves the text unchanged.
QString withReason(const QString& text, const QString& reason) {
  return reason.isEmpty() ? text : text + u'\n' + reason;
}

// The text keeps the path as the user reads it; the system's reason follows.
QString pathFailure(const QString& text, const QString& path, const QString& reason = {}) {
  return withReason(text + platform::displayPath(path), reason);
}

// Everything comes from the request except the trash, which belongs to the services.
RemovalOptions removalOptions(const FolderRunRequest& request, FolderRunServices& services) {
  RemovalOptions options;
  options.method = request.kind;
  options.archive = request.archive;
  options.removeArchived = request.deleteAfterZip;
  options.trash = services.trash;
  return options;
}

// The first pass: every file, link and device of the tree, each handed to the removal run
// with what the walk saw of it.
class FileStep final : public FolderWalkVisitor {
 public:
  // run_ is declared after removal_, so removal_ already exists when run_ is built with a
  // reference to it. Moving these members would break that order.
  FileStep(const FolderRunRequest& request, FolderRunServices& services, FolderHarbor& harbor, Progress& progress,
           FolderRunReport& report)
      : request_(request),
        harbor_(harbor),
        progress_(progress),
        report_(report),
        run_(removalOptions(request, services), progress, removal_) {}

  bool stopped() const { return run_.stopped(); }

  // The harbor is checked first, so a protected file is kept in a Zip run too. Only files that
  // reach the removal run count as processed, and complete() later compares that count with
  // removedFiles.
  void entryReached(const ReachedEntry& entry) override {
    if (harbor_.keepsFile(entry.path)) {
      ++report_.kept;
      return;
    }
    // Links, devices and other non-file entries cannot go into the archive, so a Zip run skips
    // them.
    if (request_.kind == RemovalMethod::Zip && entry.status.kind != EntryStatus::File) {
      ++report_.notArchived;
      return;
    }
    // The attribute questions are asked only when files are actually removed. A refusal stops the
    // whole run, not just this entry.
    if (report_.removesFiles() && !attributesAllowed(entry)) {
      run_.stop();
      return;
    }
    ProgressStatus status;
    status.item = entry.path;
    status.itemsDone = ++report_.processed;
    progress_.report(status);
    // The folder handle and name go with the path, so the removal acts on the entry the walk
    // reached.
    run_.remove({entry.folder, QByteArray(entry.name), entry.path, entry.status.snapshot()});
  }

  void otherMountReached(const QString& path) override { report_.otherMounts.append(path); }

  // A folder that could not be opened makes the run incomplete and is named in the progress
  // failures.
  void folderNotOpened(const QString& path, const QString& reason) override {
    ++report_.foldersNotOpened;
    progress_.failure(pathFailure(QCoreApplication::translate("FolderRun", kCouldNotOpenFolder), path, reason));
  }

  // What waits for the archive is saved, unless the run was stopped: then it simply stays.
  void finish() {
    // failed is added to rather than set, so it keeps any count already in the report. aborted is
    // combined by or, so an earlier cancel stays.
    run_.finish();
    report_.removedFiles = removal_.removedFiles;
    report_.removedBytes = removal_.removedBytes;
    report_.freedBytes = removal_.freedBytes;
    report_.changed = removal_.changed;
    report_.failed += removal_.failed.size();
    report_.aborted = report_.aborted || stopped();
  }

 private:
  // One question per attribute the entry has, read-only, hidden, system in this order; any
  // answer but Yes stops the run and leaves the entry alone.
  static bool attributesAllowed(const ReachedEntry& entry) {
    // A hidden read-only file gets two questions, the read-only one first. An answer of No, Cancel
    // or the default No ends the run at the first question refused.
    QStringList attributes;
    if (!entry.status.ownerWritable) attributes.append(QCoreApplication::translate("FolderRun", " is read-only, "));
    // A name starting with a dot counts as hidden.
    if (entry.name[0] == '.') attributes.append(QCoreApplication::translate("FolderRun", " is hidden, "));
    if (entry.status.kind == EntryStatus::Other)
      attributes.append(QCoreApplication::translate("FolderRun", " is a system file, "));
    for (const QString& attribute : std::as_const(attributes)) {
      const QString question =
          platform::displayPath(entry.path) + attribute +
          QCoreApplication::translate("FolderRun", "Delete this file and continue deleting the remaining files? ");
      if (dialogs().ask(MessageStyle::Question, folderDeletionCaption(), question, AnswerSet::YesNoCancel,
                        Answer::No) != Answer::Yes)
        return false;
    }
    return true;
  }

  const FolderRunRequest& request_;
  FolderHarbor& harbor_;
  Progress& progress_;
  FolderRunReport& report_;
  RemovalReport removal_;
  RemovalRun run_;
};

// The second pass: the folders the first one emptied, deepest first. A folder that still holds
// something (kept, failed, another mount) stays without a word.
class FolderStep final : public FolderWalkVisitor {
 public:
  // Only folderDone does work in this pass; files, mounts and unopened folders were already
  // handled by the first pass.
  FolderStep(FolderHarbor& harbor, Progress& progress, FolderRunReport& report)
      : harbor_(harbor), progress_(progress), report_(report) {}

  void entryReached(const ReachedEntry&) override {}
  void otherMountReached(const QString&) override {}
  void folderNotOpened(const QString&, const QString&) override {}

  // A protected folder is left in place, and so is every folder above it, because those still hold
  // it when their turn comes.
  void folderDone(const ReachedEntry& folder) override {
    if (harbor_.keepsFolder(folder.path)) return;
    removeFolder(*folder.folder, folder.name, folder.path);
  }

  qint64 foldersFreed = 0;  // the blocks of the folders removed

  // The folder's status is read before removal, while it can still be read; if the read fails,
  // nothing is counted as freed. Only a Failed result is reported, so a folder that is not empty
  // stays without a message.
  void removeFolder(const platform::OpenFolder& parent, const char* name, const QString& path) {
    QString reason;
    EntryStatus status;
    if (!parent.entryStatus(name, &status)) status.allocatedBytes = 0;
    const RemovalResult result = platform::removeEntryAt(parent, name, true, &reason);
    if (result == RemovalResult::Removed) {
      // Removing the run's own folder is what later lets the report leave out its "left in place"
      // line.
      if (path == report_.folder) report_.folderRemoved = true;
      report_.freedBytes += status.allocatedBytes;
      foldersFreed += status.allocatedBytes;
    }
    if (result != RemovalResult::Failed) return;
    ++report_.failed;
    progress_.failure(pathFailure(QCoreApplication::translate("FolderRun", kCouldNotRemoveFolder), path, reason));
  }

 private:
  FolderHarbor& harbor_;
  Progress& progress_;
  FolderRunReport& report_;
};

}  // namespace

// A run is complete only if it started, was not aborted, and every processed file was removed with
// no failures and no unopened folders. A run that removes files must also have skipped no entries
// for the archive.
bool FolderRunReport::complete() const {
  const bool everyFileWent = processed == removedFiles && failed == 0 && foldersNotOpened == 0;
  return started && !aborted && everyFileWent && (!removesFiles() || notArchived == 0);
}

// With no protection on the folder and none inside it there is no warning, and so no question. The
// reason shown is the folder's own if it has one, otherwise the first inside entry's.
QString protectedFolderWarning(int reason, const QList<InnerEntry>& inside) {
  if (reason == NotProtected && inside.isEmpty()) return {};
  const int shown = reason != NotProtected ? reason : inside.first().reason;
  const QString warning =
      QCoreApplication::translate(
          "FolderRun",
          "Warning: the folder or a sub-folder of the one to delete is marked NOT to be deleted because it is ") +
      exceptionReasonText(shown) +
      QCoreApplication::translate("FolderRun", ".  You may not want to delete it at this time.");
  const QString question = QCoreApplication::translate("FolderRun", "Really delete?");
  if (inside.isEmpty()) return warning + QStringLiteral("  ") + question;
  QString text =
      warning +
      QCoreApplication::translate(
          "FolderRun",
          "\n\nThese folders inside it are on the Safe Harbor List and are kept in place, with what they protect:");
  // At most kNamedEntries entries are named; with 15 entries, 12 are listed and then "and 3 more".
  for (qsizetype i = 0; i < std::min(inside.size(), kNamedEntries); ++i)
    text += u'\n' + platform::displayPath(inside[i].entry) + QStringLiteral(" (") +
            exceptionReasonText(inside[i].reason) + u')';
  if (inside.size() > kNamedEntries)
    text += QCoreApplication::translate("FolderRun", "\nand %1 more").arg(inside.size() - kNamedEntries);
  return text + QStringLiteral("\n\n") + question;
}

namespace {

// The folder a run removes, held through its parent: each pass opens it afresh by its name
// there (a listing is read once per descriptor), and must find the very folder it began with.
class RunFolder {
 public:
  // The parent is opened first because every later open goes through it by name. The status from
  // this first open is the identity that later opens must match.
  RunFolder(const QString& path, QString* reason)
      : parent_(platform::openFolderPath(platform::parentFolder(path), reason)),
        name_(platform::encodePath(platform::fileNameOf(path))) {
    const SharedFolder first = open(reason);
    if (first) first->status(&status_);
  }
  // An inode of zero counts as not open, which covers a parent or folder that failed to open.
  bool isOpen() const { return status_.inode != 0; }
  const platform::OpenFolder& parent() const { return parent_; }
  const char* name() const { return name_.constData(); }

  // Null when the folder is gone or is another one now.
  SharedFolder open(QString* reason) const {
    // Without a parent there is nothing to open, and reason is left as it was.
    if (!parent_.isOpen()) return {};
    auto folder = std::make_shared<platform::OpenFolder>(platform::openSubFolder(parent_, name(), reason));
    EntryStatus now;
    if (!folder->isOpen() || !folder->status(&now)) return {};
    // The identity check applies only once status_ holds an inode, so the first open in the
    // constructor always passes it.
    if (isOpen() && (now.device != status_.device || now.inode != status_.inode)) {
      if (reason) *reason = QCoreApplication::translate("FolderRun", "it changed during the run");
      return {};
    }
    return folder;
  }

 private:
  platform::OpenFolder parent_;
  QByteArray name_;
  EntryStatus status_;
};

// The second pass over the folders the files left empty, and the folder itself.
void removeEmptiedFolders(const RunFolder& folder, FolderStep& folders, Progress& progress, FolderRunReport& report) {
  // Failing to reopen the top folder counts as one failure, and no folder is removed.
  QString why;
  const SharedFolder top = folder.open(&why);
  if (!top) {
    ++report.failed;
    progress.failure(pathFailure(QCoreApplication::translate("FolderRun", kCouldNotOpenFolder), report.folder, why));
    return;
  }
  FolderWalk(
      folders, [&] { progress.pump(); }, [&] { return progress.cancelled(); })
      .run(top, report.folder);
  // The folder itself goes last, through its parent, because the walk only reaches the folders
  // below it. A cancel skips that step.
  if (progress.cancelled())
    report.aborted = true;
  else
    folders.removeFolder(folder.parent(), folder.name(), report.folder);
}

}  // namespace

// The steps run in order: the warning, opening the folder, a direct try at removing it while
// empty, the file pass, and then the folder pass, which runs only when files are removed and
// nothing aborted.
FolderRunReport runFolderDeletion(const FolderRunRequest& request, FolderRunServices& services, Progress& progress) {
  FolderRunReport report;
  report.folder = request.folder;
  report.kind = request.kind;
  report.deleteAfterZip = request.deleteAfterZip;
  if (request.kind == RemovalMethod::Zip) report.archivePath = archivePathFor(request.archive);
  FolderHarbor harbor(request.folder, platform::resolvedPath(request.folder), services.harbor);
  int reason = NotProtected;
  // The program's full protection list judges the folder's own entry; the harbor built above only
  // knows the entries inside it.
  services.protection->isInExceptionList(request.folder, false, &reason);
  const QString warning = protectedFolderWarning(reason, harbor.entriesInside());
  if (!warning.isEmpty() && dialogs().ask(MessageStyle::Warning, folderDeletionCaption(), warning, AnswerSet::YesNo,
                                          Answer::No) != Answer::Yes)
    return report;

  QString why;
  const RunFolder folder(request.folder, &why);
  if (!folder.isOpen()) {
    progress.failure(
        pathFailure(QCoreApplication::translate("FolderRun", "Cannot open the folder "), request.folder, why));
    return report;
  }
  // started is set only here, so returns before this point give an empty report text.
  report.started = true;
  // An empty folder simply goes, with nothing to count or report.
  if (request.kind != RemovalMethod::Zip &&
      platform::removeEntryAt(folder.parent(), folder.name(), true, nullptr) == RemovalResult::Removed) {
    // A Zip run skips this shortcut because an empty folder has nothing to archive and must stay.
    report.folderRemoved = true;
    return report;
  }

  const auto pump = [&] { progress.pump(); };
  FileStep files(request, services, harbor, progress, report);
  // If the folder changed or vanished since the first open, the file pass is skipped, but finish
  // still records the totals.
  if (const SharedFolder top = folder.open(&why))
    FolderWalk(files, pump, [&] { return files.stopped(); }).run(top, request.folder);
  files.finish();
  // A Zip run that keeps its files, or a stopped run, leaves every folder in place.
  if (report.aborted || !report.removesFiles()) return report;

  // This pass records only the blocks of the folders it removes.
  FolderStep folders(harbor, progress, report);
  removeEmptiedFolders(folder, folders, progress, report);
  // The files' blocks were recorded by their removal run.
  recordFreed(folders.foldersFreed);
  return report;
}

// An unstarted run gives no text.
QString folderRunReportText(const FolderRunReport& report) {
  if (!report.started) return {};
  QStringList lines;
  if (report.kept > 0)
    lines.append(QCoreApplication::translate("FolderRun", "%1 files on the Safe Harbor List were kept in place.")
                     .arg(formatThousands(report.kept)));
  if (report.failed > 0)
    lines.append((report.removesFiles()
                      ? QCoreApplication::translate("FolderRun",
                                                    "%1 files or folders could not be removed and were left in place.")
                      : QCoreApplication::translate("FolderRun", "%1 files could not be zipped up."))
                     .arg(formatThousands(report.failed)));
  if (report.notArchived > 0)
    lines.append(QCoreApplication::translate(
                     "FolderRun", "%1 links or special files cannot be stored in an archive and were left in place.")
                     .arg(formatThousands(report.notArchived)));
  if (!report.changed.isEmpty()) {
    RemovalReport changed;
    changed.changed = report.changed;
    lines.append(leftInPlaceText(changed));
  }
  if (report.foldersNotOpened > 0)
    lines.append(QCoreApplication::translate("FolderRun", "%1 folders could not be opened and were left in place.")
                     .arg(formatThousands(report.foldersNotOpened)));
  for (const QString& mount : report.otherMounts)
    lines.append(QCoreApplication::translate("FolderRun", "The folder ") + platform::displayPath(mount) +
                 QCoreApplication::translate(
                     "FolderRun", " is another mounted file system: it was not entered and keeps its contents."));
  // A run that processed nothing, was not aborted and has nothing to note gives no text either.
  if (report.processed == 0 && !report.aborted && lines.isEmpty()) return {};

  QString summary;
  if (report.kind == RemovalMethod::Zip) {
    summary = QCoreApplication::translate("FolderRun", "Zipped up ") + formatThousands(report.removedFiles) +
              QCoreApplication::translate("FolderRun", " files");
    if (report.aborted)
      summary += QCoreApplication::translate("FolderRun", " (Note: Zip operation canceled ... not all files zipped)");
  } else {
    summary = QCoreApplication::translate("FolderRun", "Deleted ") + formatThousands(report.removedFiles) +
              QCoreApplication::translate("FolderRun", " files for a savings of ") +
              formatThousands(report.removedBytes) + QCoreApplication::translate("FolderRun", " bytes.");
    if (report.aborted)
      summary +=
          QCoreApplication::translate("FolderRun", " (Note: Deletion operation canceled ... not all files deleted)");
  }
  // The archive line is prepended before the summary is, so the summary ends up first and the
  // archive path second.
  if (report.kind == RemovalMethod::Zip && report.removedFiles > 0)
    lines.prepend(QCoreApplication::translate("FolderRun", "Stored in the archive \"") +
                  platform::displayPath(report.archivePath) + u'"');
  // Said only when files were meant to be removed; a Zip run that keeps its files never removes
  // the folder.
  if (report.removesFiles() && !report.folderRemoved)
    lines.append(QCoreApplication::translate("FolderRun", "The folder ") + platform::displayPath(report.folder) +
                 QCoreApplication::translate("FolderRun", " was left in place, with what stayed in it."));
  lines.prepend(summary);
  return lines.join(u'\n');
}

}  // namespace tessaly
