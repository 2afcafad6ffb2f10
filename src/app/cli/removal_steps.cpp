// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/removal_steps.h"

#include "app/cli/cli_command.h"
#include "core/common/text_routines.h"
#include "core/deletion/known_file_removal.h"
#include "core/deletion/last_copy_guard.h"
#include "core/deletion/partition.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

void printLeft(const QString& why, const QStringList& paths) {
  for (const QString& path : paths)
    printError(QStringLiteral("Left in place, ") + why + QStringLiteral(" - ") + platform::displayPath(path));
}

}  // namespace

int refusedWithoutSafeHarbor() {
  safeHarbor().load();
  if (!safeHarbor().missing()) return kExitDone;
  return fail(QStringLiteral(
      "The Safe Harbor list of folders/files not to delete has not been created yet.  Run tessaly-cli safe-harbor "
      "--build to initialize."));
}

int removeFromCommandLine(const std::vector<KnownFile>& files, const CommandLineRemoval& removal,
                          const Arguments& arguments) {
  // There is no safe harbor panel to move files off here: each protected file stays.
  const Partition partition = partitionFiles(files, protectionCheck(), {});
  for (const KnownFile& kept : partition.protectedFiles)
    printError(QStringLiteral("Kept, it is on the Safe Harbor List - ") + platform::displayPath(kept.path) +
               QStringLiteral(" (") + exceptionReasonText(protectionReasonOf(kept.path, protectionCheck())) + u')');
  const std::vector<KnownFile>& removing = partition.toDelete;
  const std::vector<size_t> losing = groupsLeftWithoutCopy(removal.groups, removing);
  if (!losing.empty() && !removal.allCopies) {
    return fail(
        QStringLiteral("Nothing was removed: every file of these duplicate groups would go, and not one copy of "
                       "them would be left:\n") +
        groupLines(removal.groups, losing) + QStringLiteral("\nGive --all-copies to remove them all the same."));
  }
  CliProgress progress(arguments);
  const RemovalReport report =
      removeKnownFiles(removing, withEveryCopyAccepted(removal.groups, losing), removal.options, progress);
  printLeft(QStringLiteral("it changed since it was listed"), report.changed);
  printLeft(QStringLiteral("no copy of it that stays holds its contents any more"), report.noMatchingCopy);
  printOut(QStringLiteral("%1 files (%2 bytes) %3\n")
               .arg(formatThousands(report.removedFiles), formatThousands(report.removedBytes), removal.doneText));
  const bool everyFileWent = partition.protectedFiles.empty() && report.leftInPlace() == 0 && !report.stopped;
  return everyFileWent && !progress.failed() ? kExitDone : kExitIncomplete;
}

}  // namespace tessaly::cli
