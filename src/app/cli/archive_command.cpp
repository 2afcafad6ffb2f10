// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "core/deletion/removal_run.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");

int runZipDelete(const Arguments& parser) {
  ArchiveRunOptions options;
  options.when = QDateTime::currentDateTime();
  options.tag = parser.value(kTagOption);
  options.folder = parser.value(kFolderOption);
  options.comment = parser.value(kCommentOption);
  QStringList files;
  for (const QString& argument : parser.operands()) files.append(platform::absolutePath(argument));
  if (options.folder.isEmpty()) return failUsage(QStringLiteral("Give the archive folder with --folder."));
  if (files.isEmpty()) return failUsage(QStringLiteral("No file given."));
  MessagesToStderr messages;
  QuietRun observer;
  const RunOutcome outcome =
      archivePlannedFiles(planRemovals(filesFreeToRemove(files)), options, systemRemover(), observer);
  // An archive that was never written is never named.
  if (outcome.removedFiles > 0)
    printOut(QStringLiteral("%1 files (%2 bytes) archived into %3 and deleted\n")
                 .arg(outcome.removedFiles)
                 .arg(outcome.removedBytes)
                 .arg(archivePathFor(options)));
  else
    printOut(QStringLiteral("No file was archived\n"));
  return outcome.removedFiles == files.size() ? 0 : 1;
}

CliCommand zipDeleteCommand() {
  return {
      {QStringLiteral("zip-delete"),
       QStringLiteral("--tag TAG --folder DIR [--comment TEXT] FILE..."),
       QStringLiteral("Archives the files into the run's zip archive, then deletes them."),
       QStringLiteral("The archive is named as the windows name it: the folder, the tag, the date and time. A file the "
                      "safe harbor protects is reported on standard error and neither archived nor deleted."),
       {valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("The tool's part of the archive name.")),
        valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("The archive folder."), Completion::Folder),
        valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("The archive's comment."))},
       {QStringLiteral("FILE..."), QStringLiteral("The files to archive and delete."), Completion::File, true}},
      runZipDelete};
}

const bool registered = registerCommand(zipDeleteCommand);

}  // namespace
}  // namespace tessaly::cli
