// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>
#include <QFile>

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "core/common/text_routines.h"
#include "core/deletion/partition.h"
#include "core/deletion/removal_plan.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kUsage = QStringLiteral(
    "remove (--delete | --trash | --zip --tag TAG --folder DIR [--comment TEXT]) [--dry-run] [--unverified] "
    "[--all-copies] PLAN.json");
const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kZipOption = QStringLiteral("zip");
const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");
const QString kDryRunOption = QStringLiteral("dry-run");
const QString kUnverifiedOption = QStringLiteral("unverified");
const QString kAllCopiesOption = QStringLiteral("all-copies");
constexpr int kExitLeft = 1;
constexpr int kExitRefused = 2;

void declareOptions(QCommandLineParser& parser) {
  parser.addOptions({
      {kDeleteOption, QStringLiteral("Delete the marked files.")},
      {kTrashOption, QStringLiteral("Move the marked files to the trash.")},
      {kZipOption, QStringLiteral("Archive the marked files into the run's zip archive, then delete them.")},
      {kDryRunOption, QStringLiteral("List what would go and its bytes; touch nothing.")},
      {kUnverifiedOption, QStringLiteral("Accept duplicate groups not proven by their contents.")},
      {kAllCopiesOption, QStringLiteral("Remove every file of a duplicate group all the same.")},
  });
  parser.addOption(
      valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("With --zip: the archive name's tool part.")));
  parser.addOption(
      valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("With --zip: the archive folder.")));
  parser.addOption(valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("With --zip: the comment.")));
  parser.addPositionalArgument(QStringLiteral("PLAN.json"),
                               QStringLiteral("The document tessaly-cli --json wrote, \"-\" for stdin."));
}

std::optional<CommandLineRemoval> removalOf(const QCommandLineParser& parser) {
  const int methods =
      int(parser.isSet(kDeleteOption)) + int(parser.isSet(kTrashOption)) + int(parser.isSet(kZipOption));
  if (methods != 1) {
    failUsage(QStringLiteral("Give one of --delete, --trash and --zip."), kUsage);
    return std::nullopt;
  }
  CommandLineRemoval removal;
  removal.allCopies = parser.isSet(kAllCopiesOption);
  if (parser.isSet(kDeleteOption)) {
    removal.options.method = RemovalMethod::Delete;
    removal.doneText = QStringLiteral("deleted");
  } else if (parser.isSet(kTrashOption)) {
    removal.options.method = RemovalMethod::Trash;
    removal.doneText = QStringLiteral("moved to the trash");
  } else {
    removal.options.method = RemovalMethod::Zip;
    ArchiveRunOptions& archive = removal.options.archive;
    archive.tag = parser.value(kTagOption);
    archive.folder = parser.value(kFolderOption);
    archive.comment = parser.value(kCommentOption);
    archive.when = QDateTime::currentDateTime();
    if (archive.folder.isEmpty()) {
      failUsage(QStringLiteral("--zip needs --folder."), kUsage);
      return std::nullopt;
    }
    removal.doneText =
        QStringLiteral("archived into %1 and deleted").arg(platform::displayPath(archivePathFor(archive)));
  }
  return removal;
}

std::optional<RemovalPlan> planOf(const QString& name) {
  QFile file;
  QString reason;
  const bool opened = name == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                   : platform::openForReading(platform::absolutePath(name), &file, &reason);
  if (!opened) {
    fail(QStringLiteral("Cannot read the plan ") + platform::displayPath(name) + u'\n' + reason);
    return std::nullopt;
  }
  std::optional<RemovalPlan> plan = readRemovalPlan(file.readAll(), &reason);
  if (!plan) fail(reason);
  return plan;
}

bool stillAsListed(const KnownFile& file) {
  platform::EntryStatus status;
  return platform::pathStatus(file.path, &status) && status.kind == platform::EntryStatus::File &&
         status.snapshot() == file.snapshot;
}

// What a run would remove, looked at now and touching nothing: the files the safe harbor lets
// go, each with its bytes, those already changed since they were listed named apart.
int dryRun(const RemovalPlan& plan) {
  const Partition partition = partitionFiles(plan.marked, protectionCheck(), {});
  for (const KnownFile& kept : partition.protectedFiles)
    fail(QStringLiteral("Kept, it is on the Safe Harbor List - ") + platform::displayPath(kept.path));
  qint64 files = 0, bytes = 0;
  bool changed = false;
  for (const KnownFile& file : partition.toDelete) {
    if (!stillAsListed(file)) {
      fail(QStringLiteral("Would be left in place, it changed since it was listed - ") +
           platform::displayPath(file.path));
      changed = true;
      continue;
    }
    printOut(platform::displayPath(file.path) + u'\t' + QString::number(file.snapshot.size) + u'\n');
    ++files;
    bytes += file.snapshot.size;
  }
  printOut(
      QStringLiteral("%1 files (%2 bytes) would be removed\n").arg(formatThousands(files), formatThousands(bytes)));
  return changed ? kExitLeft : 0;
}

int runRemove(const QCommandLineParser& parser) {
  std::optional<CommandLineRemoval> removal = removalOf(parser);
  if (!removal) return kExitRefused;
  if (parser.positionalArguments().size() != 1) return failUsage(QStringLiteral("Give one plan."), kUsage);
  const std::optional<RemovalPlan> plan = planOf(parser.positionalArguments().first());
  if (!plan) return kExitRefused;
  if (!plan->groups.empty() && !plan->verified && !parser.isSet(kUnverifiedOption))
    return fail(QStringLiteral(
        "The plan's duplicate groups were not proven by their contents (duplicates --match 7), so their files may "
        "hold different data; nothing was removed. Give --unverified to remove them all the same."));
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  if (parser.isSet(kDryRunOption)) return dryRun(*plan);
  MessagesToStderr messages;
  removal->groups = plan->groups;
  return removeFromCommandLine(plan->marked, *removal);
}

const bool registered = registerCommand(
    {QStringLiteral("remove"), kUsage,
     QStringLiteral("removes the files marked in a plan (the JSON of --json, narrowed at will) through the program's "
                    "one removal: each file only while it is still as listed (device, inode, bytes, modified_ns), "
                    "the safe harbor keeping what it protects; a copy of a duplicate group only while a copy that "
                    "stays holds the same bytes. Exit 1 when anything was left in place."),
     declareOptions, runRemove});

}  // namespace
}  // namespace tessaly::cli
