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

// Option names shared by the command's table and the lookups in removalOf and runRemove.
const QString kDeleteOption = QStringLiteral("delete");
const QString kTrashOption = QStringLiteral("trash");
const QString kZipOption = QStringLiteral("zip");
const QString kLinkOption = QStringLiteral("link");
const QString kHardOption = QStringLiteral("hard");
const QString kTagOption = QStringLiteral("tag");
const QString kFolderOption = QStringLiteral("folder");
const QString kCommentOption = QStringLiteral("comment");
const QString kUnverifiedOption = QStringLiteral("unverified");
const QString kAllCopiesOption = QStringLiteral("all-copies");

std::optional<CommandLineRemoval> removalOf(const Arguments& parser) {
  // Each set switch adds one: "--delete --trash" sums to 2 and giving none sums to 0, both refused
  // with the same message.
  const int methods = int(parser.isSet(kDeleteOption)) + int(parser.isSet(kTrashOption)) +
                      int(parser.isSet(kZipOption)) + int(parser.isSet(kLinkOption));
  if (methods != 1) {
    failUsage(QStringLiteral("Give one of --delete, --trash, --zip and --link."));
    return std::nullopt;
  }
  // --hard is refused with any method but --link, rather than being ignored.
  if (parser.isSet(kHardOption) && !parser.isSet(kLinkOption)) {
    failUsage(QStringLiteral("--hard goes with --link."));
    return std::nullopt;
  }
  CommandLineRemoval removal;
  removal.allCopies = parser.isSet(kAllCopiesOption);
  // Exactly one method is set by now, so the order of these branches does not change which one is
  // taken.
  if (parser.isSet(kDeleteOption)) {
    removal.options.method = RemovalMethod::Delete;
    removal.doneText = QStringLiteral("deleted");
  } else if (parser.isSet(kLinkOption)) {
    removal.options.method = RemovalMethod::Link;
    removal.options.hardLinks = parser.isSet(kHardOption);
    removal.doneText = QStringLiteral("linked to a copy that stays");
  } else if (parser.isSet(kTrashOption)) {
    removal.options.method = RemovalMethod::Trash;
    removal.doneText = QStringLiteral("moved to the trash");
  } else {
    removal.options.method = RemovalMethod::Zip;
    ArchiveRunOptions& archive = removal.options.archive;
    archive.tag = parser.value(kTagOption);
    archive.folder = parser.value(kFolderOption);
    archive.comment = parser.value(kCommentOption);
    // The time, tag and folder are filled in before archivePathFor is called, so the path named in
    // doneText is built from them.
    archive.when = QDateTime::currentDateTime();
    // Only --folder is required; an empty tag or comment is passed on as given.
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
  // "-" reads the plan from standard input; any other name is made absolute and opened through the
  // platform layer, which fills reason on failure.
  const bool opened = name == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                   : platform::openForReading(platform::absolutePath(name), &file, &reason);
  if (!opened) {
    fail(QStringLiteral("Cannot read the plan ") + platform::displayPath(name) + u'\n' + reason);
    return std::nullopt;
  }
  // The whole file is read at once; a plan that does not parse prints readPlan's reason and yields
  // nullopt, which runRemove treats as a refusal.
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
  // Files A (group 3, marked), B (group 3), C (group 5) and D (group 0, marked) give marked A and
  // D and one group, 3, holding A and B; group 5 has no marked file and is dropped, and D belongs
  // to no group.
  PlannedRemoval planned;
  QHash<qint64, CopyGroup> groups;
  QHash<qint64, bool> groupMarked;
  for (const PlanFile& file : plan.files) {
    const KnownFile known{file.path, file.snapshot, file.diskBytes};
    if (file.marked) planned.marked.push_back(known);
    if (file.group == 0) continue;
    CopyGroup& group = groups[file.group];
    // Every group takes its sameContents from the plan as a whole, not from its own files.
    group.sameContents = plan.verified;
    group.copies.push_back(known);
    // value() gives false for a group not seen yet, so the flag becomes true once any file of the
    // group is marked and stays so.
    groupMarked[file.group] = groupMarked.value(file.group) || file.marked;
  }
  // QHash gives no defined order, so the kept groups come out in no particular order.
  for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
    if (groupMarked.value(group.key())) planned.groups.push_back(group.value());
  }
  return planned;
}

// Checks run from the cheapest up: the method flags, one operand, reading the plan, the unverified
// groups, and only then the safe harbor list, so a missing list is reported only for a plan that
// passed the rest.
int runRemove(const Arguments& parser) {
  std::optional<CommandLineRemoval> removal = removalOf(parser);
  if (!removal) return kExitRefused;
  // Exactly one operand is taken; none or several are a usage error.
  if (parser.operands().size() != 1) return failUsage(QStringLiteral("Give one plan."));
  const std::optional<Plan> plan = planOf(parser.operands().first());
  if (!plan) return kExitRefused;
  // Next, unproven groups are refused unless --unverified is given or the method is link, and only
  // when some group holds a marked file; a plan with no groups passes whatever its verified flag.
  const PlannedRemoval planned = plannedRemoval(*plan);
  // A link compares every copy with the one it is linked to, whatever found the groups.
  if (!planned.groups.empty() && !plan->verified && !parser.isSet(kUnverifiedOption) &&
      removal->options.method != RemovalMethod::Link)
    return fail(QStringLiteral(
        "The plan's duplicate groups were not proven by their contents (duplicates --match 7), so their files may "
        "hold different data; nothing was removed. Give --unverified to remove them all the same."));
  // A non-zero result is the refusal's exit code; zero means the list exists and is loaded.
  if (const int refused = refusedWithoutSafeHarbor()) return refused;
  // Kept alive to the end of the function, so whatever it sets up covers the whole removal.
  MessagesToStderr messages;
  // The groups and the dry run flag are filled only now, after removalOf built the rest.
  removal->groups = planned.groups;
  removal->dryRun = dryRunAsked(parser);
  return removeFromCommandLine(planned.marked, *removal, parser);
}

// Help text for the remove command: one plan operand, which Completion::File lets the shell
// complete, with false in the operand's last field.
CliCommand removeCommand() {
  return {{QStringLiteral("remove"),
           QStringLiteral("(--delete | --trash | --zip --tag TAG --folder DIR [--comment TEXT] | --link [--hard]) "
                          "[--dry-run] [--unverified] [--all-copies] PLAN.json"),
           QStringLiteral("Removes the files marked in a plan written with --json."),
           QStringLiteral(
               "Every FILE of the plan with \"marked\": true goes through the program's one removal, only while it "
               "is still as listed (device, inode, bytes and modified_ns, checked through its folder), and only when "
               "the safe harbor does not protect it. A copy of a duplicate group goes only while a copy that stays "
               "(one not marked, still as listed) holds the same bytes, compared at that moment; a plan whose groups "
               "were not proven by their contents is refused unless --unverified is given, and a removal that would "
               "leave a group without any file unless --all-copies is given. With --link each marked copy stays "
               "and becomes a clone of a copy of its group that stays, compared byte for byte just before (its name, "
               "owner, mode, modification time and extended attributes kept), where the file system shares blocks "
               "(btrfs, XFS, bcachefs); with --hard, elsewhere another name of that copy, so that the two are one "
               "file, only for the same owner and mode on the same file system. A group whose every file is marked "
               "keeps its first. Each file left in place is named on "
               "standard error; the exit status is 1 when any was. Refused before the safe harbor list is built "
               "(safe-harbor --build)."),
           {switchOption(kDeleteOption, QStringLiteral("Deletes the marked files.")),
            switchOption(kTrashOption, QStringLiteral("Moves the marked files to the trash.")),
            switchOption(kZipOption, QStringLiteral("Archives the marked files into the run's zip archive, then "
                                                    "deletes them.")),
            switchOption(kLinkOption, QStringLiteral("Replaces each marked copy by a clone of a copy of its group "
                                                     "that stays, sharing its blocks.")),
            switchOption(kHardOption, QStringLiteral("With --link: where blocks cannot be shared, a hard link "
                                                     "instead; the copies then become one file.")),
            valueOption(kTagOption, QStringLiteral("TAG"), QStringLiteral("With --zip: the archive name's tool part.")),
            valueOption(kFolderOption, QStringLiteral("DIR"), QStringLiteral("With --zip: the archive folder."),
                        Completion::Folder),
            valueOption(kCommentOption, QStringLiteral("TEXT"), QStringLiteral("With --zip: the archive's comment.")),
            dryRunOption(),
            switchOption(kUnverifiedOption, QStringLiteral("Accepts duplicate groups not proven by their contents.")),
            switchOption(kAllCopiesOption, QStringLiteral("Removes every file of a duplicate group all the same."))},
           {QStringLiteral("PLAN.json"),
            QStringLiteral("The document tessaly-cli --json wrote; \"-\" reads it from "
                           "standard input."),
            Completion::File, false}},
          runRemove};
}

// Registered during static initialization, as each subcommand is, before main searches the command
// list.
const bool registered = registerCommand(removeCommand);

}  // namespace
}  // namespace tessaly::cli
