// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/removal_steps.h"

#include "app/cli/cli_command.h"
#include "core/common/text_routines.h"
#include "core/deletion/known_file_removal.h"
#include "core/deletion/last_copy_guard.h"
#include "core/deletion/partition.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

// Each path gets its own stderr line of the form "Left in place, <why> - <path>"; an empty list
// prints nothing.
void printLeft(const QString& why, const QStringList& paths) {
  for (const QString& path : paths)
    printError(QStringLiteral("Left in place, ") + why + QStringLiteral(" - ") + platform::displayPath(path));
}

}  // namespace

int refusedWithoutSafeHarbor() {
  // The list is loaded on every call, so a list built after start-up is seen; a non-missing list
  // returns 0, which callers test as "not refused".
  safeHarbor().load();
  if (!safeHarbor().missing()) return kExitDone;
  return fail(QStringLiteral(
      "The Safe Harbor list of folders/files not to delete has not been created yet.  Run tessaly-cli safe-harbor "
      "--build to initialize."));
}

Option dryRunOption() {
  return switchOption(QStringLiteral("dry-run"), QStringLiteral("Lists what would go and its bytes; touches nothing."));
}

// The name must match the one dryRunOption registers, or the switch would parse but never be seen.
bool dryRunAsked(const Arguments& arguments) { return arguments.isSet(QStringLiteral("dry-run")); }

namespace {

bool stillAsListed(const KnownFile& file) {
  // A path that no longer exists, has become a folder or link, or whose snapshot differs in any
  // field counts as changed.
  platform::EntryStatus status;
  return platform::pathStatus(file.path, &status) && status.kind == platform::EntryStatus::File &&
         status.snapshot() == file.snapshot;
}

// What the run would remove, looked at now: each file with its bytes, those already changed
// since they were listed named apart.
int listWhatWouldGo(const std::vector<KnownFile>& removing, RemovalMethod method) {
  // Totals count only files still as listed; a changed file is named on stderr and left out of
  // both counts.
  qint64 files = 0, bytes = 0;
  bool changed = false;
  for (const KnownFile& file : removing) {
    if (!stillAsListed(file)) {
      printError(QStringLiteral("Would be left in place, it changed since it was listed - ") +
                 platform::displayPath(file.path));
      changed = true;
      continue;
    }
    printOut(platform::displayPath(file.path) + u'\t' + QString::number(file.snapshot.size) + u'\n');
    ++files;
    bytes += file.snapshot.size;
  }
  const QString act = method == RemovalMethod::Link ? QStringLiteral("linked") : QStringLiteral("removed");
  printOut(
      QStringLiteral("%1 files (%2 bytes) would be %3\n").arg(formatThousands(files), formatThousands(bytes), act));
  // Three files with one changed since listing print two lines, "2 files (N bytes) would be
  // removed" and exit incomplete, matching what a real run would leave behind.
  return changed ? kExitIncomplete : kExitDone;
}

}  // namespace

int removeFromCommandLine(const std::vector<KnownFile>& files, const CommandLineRemoval& removal,
                          const Arguments& arguments) {
  // There is no safe harbor panel to move files off here: each protected file stays.
  const Partition partition = partitionFiles(files, protectionCheck(), {});
  // With no third argument to partitionFiles nothing is moved off the list, so each protected file
  // is named with its reason and kept out of toDelete.
  for (const KnownFile& kept : partition.protectedFiles)
    printError(QStringLiteral("Kept, it is on the Safe Harbor List - ") + platform::displayPath(kept.path) +
               QStringLiteral(" (") + exceptionReasonText(protectionReasonOf(kept.path, protectionCheck())) + u')');
  const std::vector<KnownFile>& removing = partition.toDelete;
  // A link run loses no copy: a group whose every file is marked keeps its first.
  const std::vector<size_t> losing = removal.options.method == RemovalMethod::Link
                                         ? std::vector<size_t>()
                                         : groupsLeftWithoutCopy(removal.groups, removing);
  // With --all-copies unset, any group that would be emptied stops the whole run before a file is
  // touched; a link run never reaches this, as its losing list is always empty.
  if (!losing.empty() && !removal.allCopies) {
    return fail(
        QStringLiteral("Nothing was removed: every file of these duplicate groups would go, and not one copy of "
                       "them would be left:\n") +
        groupLines(removal.groups, losing) + QStringLiteral("\nGive --all-copies to remove them all the same."));
  }
  // A dry link run lists what filesLinked picks from the removal set and the groups, and passes
  // the method on so the summary says "linked".
  if (removal.dryRun)
    return listWhatWouldGo(
        removal.options.method == RemovalMethod::Link ? filesLinked(removing, removal.groups) : removing,
        removal.options.method);
  CliProgress progress(arguments);
  // The groups go to the removal with the indexes that would lose every copy; those are non-empty
  // here only when --all-copies was given.
  const RemovalReport report =
      removeKnownFiles(removing, withEveryCopyAccepted(removal.groups, losing), removal.options, progress);
  printLeft(QStringLiteral("it changed since it was listed"), report.changed);
  printLeft(QStringLiteral("no copy of it that stays holds its contents any more"), report.noMatchingCopy);
  printOut(QStringLiteral("%1 files (%2 bytes) %3\n")
               .arg(formatThousands(report.removedFiles), formatThousands(report.removedBytes), removal.doneText));
  // A protected file, a file left in place, a stopped run or a failed progress each make the exit
  // incomplete, even when every other file went.
  const bool everyFileWent = partition.protectedFiles.empty() && report.leftInPlace() == 0 && !report.stopped;
  return everyFileWent && !progress.failed() ? kExitDone : kExitIncomplete;
}

}  // namespace tessaly::cli
