// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

// The option names are shared by the option table in zipDeleteCommand and the lookups in
// runZipDelete, so both always use the same spelling.
const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");
// Every refused operand's message begins with this text, followed by the path shown for display
// and then the reason on the next line.
const QString kCouldNotZip = QStringLiteral("Couldn't zip up file - ");

// A typed file is known as it is when the command starts: what is archived and removed later
// must still be that file. One that is not there, or is no regular file, stays with a reason.
std::vector<KnownFile> typedFiles(const QStringList& operands, bool* allThere) {
  std::vector<KnownFile> files;
  // A single resolver turns each typed operand into an absolute path before its status is read.
  platform::PathResolver paths;
  for (const QString& operand : operands) {
    const QString path = paths.absolutePath(operand);
    platform::EntryStatus status;
    QString reason;
    // A path whose status cannot be read is reported with the reason given back. The loop still
    // goes on, so one run names every missing operand rather than only the first.
    if (!platform::pathStatus(path, &status, &reason)) {
      printError(kCouldNotZip + platform::displayPath(path) + u'\n' + reason);
      *allThere = false;
    } else if (status.kind != platform::EntryStatus::File) {
      printError(kCouldNotZip + platform::displayPath(path) + QStringLiteral("\nIt is not a regular file."));
      *allThere = false;
    } else {
      // The snapshot and allocated size are taken now, and later steps are handed this record of
      // the file.
      files.push_back({path, status.snapshot(), status.allocatedBytes});
    }
  }
  // The list holds only the regular files that were found. The caller learns about the refused
  // ones through allThere alone.
  return files;
}

int runZipDelete(const Arguments& parser) {
  CommandLineRemoval removal;
  removal.options.method = RemovalMethod::Zip;
  ArchiveRunOptions& archive = removal.options.archive;
  // The time is read once, so the archive path in doneText and the run itself use the same date
  // and time.
  archive.when = QDateTime::currentDateTime();
  archive.tag = parser.value(kTagOption);
  archive.folder = parser.value(kFolderOption);
  archive.comment = parser.value(kCommentOption);
  // Usage errors come before the safe harbor refusal, so a malformed command line is reported even
  // before the list has been built.
  if (archive.folder.isEmpty()) return failUsage(QStringLiteral("Give the archive folder with --folder."));
  if (parser.operands().isEmpty()) return failUsage(QStringLiteral("No file given."));
  // A non-zero value is the exit code of a refusal and ends the run. Zero lets it go on.
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  bool allThere = true;
  const std::vector<KnownFile> files = typedFiles(parser.operands(), &allThere);
  MessagesToStderr messages;
  // The archive's path comes from the folder, the tag and the time set above.
  removal.doneText = QStringLiteral("archived into %1 and deleted").arg(platform::displayPath(archivePathFor(archive)));
  removal.dryRun = dryRunAsked(parser);
  const int code = removeFromCommandLine(files, removal, parser);
  // A run that finished still reports incomplete when any operand was refused. For example, with
  // one missing file and one archived file, kExitDone becomes kExitIncomplete. Any other code
  // passes through unchanged.
  return code == kExitDone && !allThere ? kExitIncomplete : code;
}

CliCommand zipDeleteCommand() {
  return {
      {QStringLiteral("zip-delete"),
       QStringLiteral("--tag TAG --folder DIR [--comment TEXT] [--dry-run] FILE..."),
       QStringLiteral("Archives the files into the run's zip archive, then deletes them."),
       QStringLiteral("The archive is named as the windows name it: the folder, the tag, the date and time. Each file "
                      "is known as it is when the command starts, and is archived and deleted only while it is still "
                      "that file; one that changed stays and is named on standard error. A file the safe harbor "
                      "protects is reported on standard error and neither archived nor deleted. Refused before the "
                      "safe harbor list is built (safe-harbor --build)."),
       {valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("The tool's part of the archive name.")),
        valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("The archive folder."), Completion::Folder),
        valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("The archive's comment.")), dryRunOption()},
       {QStringLiteral("FILE..."), QStringLiteral("The files to archive and delete."), Completion::File, true}},
      runZipDelete};
}

// The command is registered when this constant is initialized. Its value is not read here.
const bool registered = registerCommand(zipDeleteCommand);

}  // namespace
}  // namespace tessaly::cli
