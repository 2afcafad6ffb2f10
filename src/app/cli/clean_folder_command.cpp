// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/removal_steps.h"
#include "core/archive/archive_settings.h"
#include "core/common/text_routines.h"
#include "core/deletion/folder_harbor.h"
#include "core/deletion/folder_refusals.h"
#include "core/deletion/folder_run.h"
#include "core/safeharbor/safe_harbor.h"
#include "core/walk/freed_space.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

// Exactly one of delete, trash and zip must be given. keep-files is accepted only with zip.
const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kZipOption = QStringLiteral("zip");
const QString kKeepOption = QStringLiteral("keep-files");
const QString kYesOption = QStringLiteral("yes");

// What the run would do, touching nothing: what the safe harbor keeps inside, and the space the
// folder gives back.
int previewFolderRun(const FolderRunRequest& request, const Arguments& parser) {
  // The harbor is built from both the folder as given and its resolved path, together with the
  // stored lists.
  const FolderHarbor harbor(request.folder, platform::resolvedPath(request.folder), storedHarborLists());
  for (const InnerEntry& kept : harbor.entriesInside())
    printError(QStringLiteral("Would be kept, it is on the Safe Harbor List - ") + platform::displayPath(kept.entry));
  CliProgress progress(parser);
  // The freed total comes from a walk that reports through progress. A failure during the walk
  // makes the preview incomplete.
  const qint64 freed = diskBytesFreedByRemovingFolder(request.folder, progress);
  const QString folder = platform::displayPath(request.folder);
  switch (request.kind) {
    case RemovalMethod::Trash:
      printOut(
          QStringLiteral("%1 would go to the trash, which frees nothing until it is emptied (then up to %2 bytes)\n")
              .arg(folder, formatThousands(freed)));
      break;
    case RemovalMethod::Zip:
      // With --keep-files nothing is removed, so no byte count is printed.
      if (!request.deleteAfterZip) {
        printOut(QStringLiteral("%1 would be zipped and left in place\n").arg(folder));
        break;
      }
      printOut(QStringLiteral("%1 would be zipped and deleted, freeing up to %2 bytes less the archive's size\n")
                   .arg(folder, formatThousands(freed)));
      break;
    case RemovalMethod::Delete:
      printOut(QStringLiteral("%1 would be deleted, freeing up to %2 bytes\n").arg(folder, formatThousands(freed)));
      break;
    case RemovalMethod::Link: break;  // only copies of a duplicate group are linked, never a folder
  }
  // A preview whose walk failed ends as incomplete.
  return progress.failed() ? kExitIncomplete : kExitDone;
}

int runCleanFolder(const Arguments& parser) {
  // Each set option counts as 1. For example, --delete --trash gives 2, and no option gives 0, and
  // both are usage errors.
  const int kinds = int(parser.isSet(kDeleteOption)) + int(parser.isSet(kTrashOption)) + int(parser.isSet(kZipOption));
  if (kinds != 1) return failUsage(QStringLiteral("Give one of --delete, --trash and --zip."));
  if (parser.isSet(kKeepOption) && !parser.isSet(kZipOption))
    return failUsage(QStringLiteral("--keep-files goes with --zip."));
  if (parser.operands().size() != 1) return failUsage(QStringLiteral("Give one folder."));

  FolderRunRequest request;
  request.folder = platform::absolutePath(parser.operands().first());
  // The folder refusal is checked before the safe harbor refusal, so a root, system or home folder
  // is named even before the list has been built.
  const QString refusal = folderDeletionRefusal(request.folder);
  if (!refusal.isEmpty()) return fail(refusal);
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  // By this point only one of the three options can be set. Zip is taken when neither of the
  // others is.
  request.kind = parser.isSet(kDeleteOption)  ? RemovalMethod::Delete
                 : parser.isSet(kTrashOption) ? RemovalMethod::Trash
                                              : RemovalMethod::Zip;
  request.deleteAfterZip = !parser.isSet(kKeepOption);
  // The archive settings take the stored folder and comment, the fixed folder tag and the current
  // time. The last field is left empty.
  request.archive = {readArchiveFolder(), kFolderArchiveTag, readArchiveComment(), QDateTime::currentDateTime(), {}};

  // A dry run returns before the messages, services and run exist, so nothing is asked or touched.
  if (dryRunAsked(parser)) return previewFolderRun(request, parser);

  // The yes flag decides the answer given to each question printed on standard error.
  MessagesToStderr messages(parser.isSet(kYesOption));
  // The run receives the protection check, the stored harbor lists and the desktop trash.
  FolderRunServices services{&protectionCheck(), storedHarborLists(), &platform::desktopTrash()};
  CliProgress progress(parser);
  const FolderRunReport report = runFolderDeletion(request, services, progress);
  const QString text = folderRunReportText(report);
  if (!text.isEmpty()) printOut(text + u'\n');
  // The run is done only if the report is complete and neither a question nor the progress failed.
  // Otherwise it is incomplete.
  return report.complete() && !messages.failed() && !progress.failed() ? kExitDone : kExitIncomplete;
}

CliCommand cleanFolderCommand() {
  return {
      {QStringLiteral("clean-folder"),
       QStringLiteral("(--delete | --trash | --zip [--keep-files]) [--yes] [--dry-run] FOLDER"),
       QStringLiteral("Deletes a folder tree, sends its files to the trash, or zips them."),
       QStringLiteral("Each question of the folder deletion window is printed on standard error with the answer "
                      "given: No (or Cancel) unless --yes is given. The report goes to standard output. A root "
                      "folder, a system folder or the home folder is refused, and so is every run before the safe "
                      "harbor list is built (safe-harbor --build). Each file is removed only while it is still as the "
                      "run saw it a moment before; one that changed stays and the report names it. The stored "
                      "archive folder and comment are used."),
       {switchOption(kDeleteOption, QStringLiteral("Deletes every file and folder.")),
        switchOption(kTrashOption, QStringLiteral("Sends the files to the trash and removes the emptied folders.")),
        switchOption(kZipOption, QStringLiteral("Zips the files into the archive folder, then deletes them.")),
        switchOption(kKeepOption, QStringLiteral("With --zip: leaves the files in place.")),
        switchOption(kYesOption, QStringLiteral("Answers Yes to the safe harbor warning and the questions.")),
        dryRunOption()},
       {QStringLiteral("FOLDER"), QStringLiteral("The folder to clean."), Completion::Folder, true}},
      runCleanFolder};
}

// The command is registered when this constant is initialized. Its value is not read here.
const bool registered = registerCommand(cleanFolderCommand);

}  // namespace
}  // namespace tessaly::cli
