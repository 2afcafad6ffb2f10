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

const QString kUsage = QStringLiteral("zip-delete --tag TAG --folder DIR [--comment TEXT] FILE...");
const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");

void declareOptions(QCommandLineParser& parser) {
  parser.addOption(
      valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("The tool's part of the archive name.")));
  parser.addOption(valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("The archive folder.")));
  parser.addOption(valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("The archive's comment.")));
}

// A typed file is known as it is when the command starts: what is archived and removed later
// must still be that file. One that is not there, or is no regular file, stays with a reason.
std::vector<KnownFile> typedFiles(const QStringList& arguments, bool* allThere) {
  std::vector<KnownFile> files;
  for (const QString& argument : arguments) {
    const QString path = platform::absolutePath(argument);
    platform::EntryStatus status;
    QString reason;
    if (!platform::pathStatus(path, &status, &reason)) {
      fail(QStringLiteral("Couldn't zip up file - ") + platform::displayPath(path) + u'\n' + reason);
      *allThere = false;
    } else if (status.kind != platform::EntryStatus::File) {
      fail(QStringLiteral("Couldn't zip up file - ") + platform::displayPath(path) +
           QStringLiteral("\nIt is not a regular file."));
      *allThere = false;
    } else {
      files.push_back({path, status.snapshot(), status.allocatedBytes});
    }
  }
  return files;
}

int runZipDelete(const QCommandLineParser& parser) {
  CommandLineRemoval removal;
  removal.options.method = RemovalMethod::Zip;
  ArchiveRunOptions& archive = removal.options.archive;
  archive.when = QDateTime::currentDateTime();
  archive.tag = parser.value(kTagOption);
  archive.folder = parser.value(kFolderOption);
  archive.comment = parser.value(kCommentOption);
  if (archive.folder.isEmpty() || parser.positionalArguments().isEmpty())
    return failUsage(QStringLiteral("Give the archive folder and at least one file."), kUsage);
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  bool allThere = true;
  const std::vector<KnownFile> files = typedFiles(parser.positionalArguments(), &allThere);
  MessagesToStderr messages;
  removal.doneText = QStringLiteral("archived into %1 and deleted").arg(platform::displayPath(archivePathFor(archive)));
  const int code = removeFromCommandLine(files, removal);
  return code == 0 && !allThere ? 1 : code;
}

const bool registered = registerCommand(
    {QStringLiteral("zip-delete"), kUsage,
     QStringLiteral("archive the files into the run's zip archive, then delete them; each file only while it is still "
                    "as it was when the command started"),
     declareOptions, runZipDelete});

}  // namespace
}  // namespace tessaly::cli
