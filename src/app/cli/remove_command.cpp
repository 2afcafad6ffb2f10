// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>
#include <QFile>
#include <QHash>

#include "app/cli/cli_command.h"
#include "app/cli/removal_steps.h"
#include "core/common/text_routines.h"
#include "core/deletion/partition.h"
#include "core/plan/plan_reader.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kZipOption = QStringLiteral("zip");
const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");
const QString kDryRunOption = QStringLiteral("dry-run");
const QString kUnverifiedOption = QStringLiteral("unverified");
const QString kAllCopiesOption = QStringLiteral("all-copies");

std::optional<CommandLineRemoval> removalOf(const Arguments& parser) {
  const int methods =
      int(parser.isSet(kDeleteOption)) + int(parser.isSet(kTrashOption)) + int(parser.isSet(kZipOption));
  if (methods != 1) {
    failUsage(QStringLiteral("Give one of --delete, --trash and --zip."));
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
      failUsage(QStringLiteral("--zip needs --folder."));
      return std::nullopt;
    }
    removal.doneText =
        QStringLiteral("archived into %1 and deleted").arg(platform::displayPath(archivePathFor(archive)));
  }
  return removal;
}

std::optional<Plan> planOf(const QString& name) {
  QFile file;
  QString reason;
  const bool opened = name == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                   : platform::openForReading(platform::absolutePath(name), &file, &reason);
  if (!opened) {
    fail(QStringLiteral("Cannot read the plan ") + platform::displayPath(name) + u'\n' + reason);
    return std::nullopt;
  }
  std::optional<Plan> plan = readPlan(file.readAll(), &reason);
  if (!plan) fail(reason);
  return plan;
}

// The plan's marked files, and its duplicate groups that hold one, each with every copy.
struct PlannedRemoval {
  std::vector<KnownFile> marked;
  std::vector<CopyGroup> groups;
};

PlannedRemoval plannedRemoval(const Plan& plan) {
  PlannedRemoval planned;
  QHash<qint64, CopyGroup> groups;
  QHash<qint64, bool> groupMarked;
  for (const PlanFile& file : plan.files) {
    const KnownFile known{file.path, file.snapshot, file.diskBytes};
    if (file.marked) planned.marked.push_back(known);
    if (file.group == 0) continue;
    CopyGroup& group = groups[file.group];
    group.sameContents = plan.verified;
    group.copies.push_back(known);
    groupMarked[file.group] = groupMarked.value(file.group) || file.marked;
  }
  for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
    if (groupMarked.value(group.key())) planned.groups.push_back(group.value());
  }
  return planned;
}

bool stillAsListed(const KnownFile& file) {
  platform::EntryStatus status;
  return platform::pathStatus(file.path, &status) && status.kind == platform::EntryStatus::File &&
         status.snapshot() == file.snapshot;
}

// What a run would remove, looked at now and touching nothing: the files the safe harbor lets
// go, each with its bytes, those already changed since they were listed named apart.
int dryRun(const std::vector<KnownFile>& marked) {
  const Partition partition = partitionFiles(marked, protectionCheck(), {});
  for (const KnownFile& kept : partition.protectedFiles)
    printError(QStringLiteral("Kept, it is on the Safe Harbor List - ") + platform::displayPath(kept.path));
  qint64 files = 0, bytes = 0;
  bool changed = false;
  for (const KnownFile& file : partition.toDelete) {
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
  printOut(
      QStringLiteral("%1 files (%2 bytes) would be removed\n").arg(formatThousands(files), formatThousands(bytes)));
  return changed ? kExitIncomplete : kExitDone;
}

int runRemove(const Arguments& parser) {
  std::optional<CommandLineRemoval> removal = removalOf(parser);
  if (!removal) return kExitRefused;
  if (parser.operands().size() != 1) return failUsage(QStringLiteral("Give one plan."));
  const std::optional<Plan> plan = planOf(parser.operands().first());
  if (!plan) return kExitRefused;
  const PlannedRemoval planned = plannedRemoval(*plan);
  if (!planned.groups.empty() && !plan->verified && !parser.isSet(kUnverifiedOption))
    return fail(QStringLiteral(
        "The plan's duplicate groups were not proven by their contents (duplicates --match 7), so their files may "
        "hold different data; nothing was removed. Give --unverified to remove them all the same."));
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  if (parser.isSet(kDryRunOption)) return dryRun(planned.marked);
  MessagesToStderr messages;
  removal->groups = planned.groups;
  return removeFromCommandLine(planned.marked, *removal, parser);
}

CliCommand removeCommand() {
  return {{QStringLiteral("remove"),
           QStringLiteral("(--delete | --trash | --zip --tag TAG --folder DIR [--comment TEXT]) [--dry-run] "
                          "[--unverified] [--all-copies] PLAN.json"),
           QStringLiteral("Removes the files marked in a plan written with --json."),
           QStringLiteral(
               "Every FILE of the plan with \"marked\": true goes through the program's one removal, only while it "
               "is still as listed (device, inode, bytes and modified_ns, checked through its folder), and only when "
               "the safe harbor does not protect it. A copy of a duplicate group goes only while a copy that stays "
               "(one not marked, still as listed) holds the same bytes, compared at that moment; a plan whose groups "
               "were not proven by their contents is refused unless --unverified is given, and a removal that would "
               "leave a group without any file unless --all-copies is given. Each file left in place is named on "
               "standard error; the exit status is 1 when any was. Refused before the safe harbor list is built "
               "(safe-harbor --build)."),
           {switchOption(kDeleteOption, QStringLiteral("Deletes the marked files.")),
            switchOption(kTrashOption, QStringLiteral("Moves the marked files to the trash.")),
            switchOption(kZipOption, QStringLiteral("Archives the marked files into the run's zip archive, then "
                                                    "deletes them.")),
            valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("With --zip: the archive name's tool part.")),
            valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("With --zip: the archive folder."),
                        Completion::Folder),
            valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("With --zip: the archive's comment.")),
            switchOption(kDryRunOption, QStringLiteral("Lists what would go and its bytes; touches nothing.")),
            switchOption(kUnverifiedOption, QStringLiteral("Accepts duplicate groups not proven by their contents.")),
            switchOption(kAllCopiesOption, QStringLiteral("Removes every file of a duplicate group all the same."))},
           {QStringLiteral("PLAN.json"),
            QStringLiteral("The document tessaly-cli --json wrote; \"-\" reads it from "
                           "standard input."),
            Completion::File, false}},
          runRemove};
}

const bool registered = registerCommand(removeCommand);

}  // namespace
}  // namespace tessaly::cli
