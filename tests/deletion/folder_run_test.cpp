// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_run.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>

#include "archive/zip_test_helpers.h"
#include "core/archive/archive_naming.h"
#include "core/archive/zip_reader.h"
#include "core/common/removal_totals.h"
#include "core/walk/freed_space.h"
#include "deletion/removal_fakes.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "support/access_rights.h"
#include "support/fake_protection_check.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::FakeProtectionCheck;
using testkit::FillingTrash;
using testkit::OnceBeforeAct;
using testkit::ProgressRecorder;
using testkit::ScriptedDialogs;
using testkit::TempTree;
using testkit::TempXdg;

// The archive name in archivePath carries this time as 25Dec981702: day 25, Dec, 98, then 17 and
// 02.
const QDateTime kRunTime(QDate(1998, 12, 25), QTime(17, 2));
// Every per-file question ends with this text after the path and its reason.
const QString kQuestionEnd = QStringLiteral("Delete this file and continue deleting the remaining files? ");

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  // An unreadable file gives "<missing>", so a comparison with expected content fails visibly
  // instead of matching an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QFileInfo::exists follows links, so a link whose target is gone reads as missing. isSymLink
// still counts such a link.
bool exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// Also for names that are not UTF-8, which Qt's own look cannot reach.
bool pathExists(const QString& path) {
  platform::EntryStatus status;
  // Only the success of the lookup is used; the status itself is discarded.
  return platform::pathStatus(path, &status);
}

QStringList entriesOf(const QString& archivePath) {
  ZipReader reader;
  // Sorting makes comparisons independent of the order the archive stored its entries.
  // "<unreadable>" stands in when the archive cannot be opened.
  QStringList entries = reader.open(archivePath, nullptr) ? reader.entries() : QStringList{"<unreadable>"};
  entries.sort();
  return entries;
}

class FolderRunTest : public ::testing::Test {
 protected:
  TempXdg xdg;  // a fresh hive (the totals start unrecorded) and a fresh trash
  // tree is declared before archives, whose initializer creates a folder inside it.
  TempTree tree;
  ScriptedDialogs dialogs;
  FakeProtectionCheck check;
  HarborLists lists;
  // Tests that replace the trash do so before calling run, which reads this pointer on each call.
  platform::Trash* trash = &platform::desktopTrash();
  QString archives = tree.folder("archives");
  // Passed into each request. AnAbortHalfWayThroughAZipRun sets files to 2 so that archive writes
  // come in pairs.
  BatchLimits batch;
  ProgressRecorder progress;

  FolderRunReport run(const QString& relative, RemovalMethod kind, ProgressRecorder& recorder,
                      bool deleteAfterZip = true) {
    // The folder, the method and deleteAfterZip come first. The archive settings follow: target
    // folder, tag, an empty list, the fixed run time and batch.
    FolderRunRequest request{
        tree.path(relative), kind, deleteAfterZip, {archives, kFolderArchiveTag, {}, kRunTime, batch}};
    // check, lists and trash are read when run is called, so tests set them up before the call.
    FolderRunServices services{&check, lists, trash};
    return runFolderDeletion(request, services, recorder);
  }
  FolderRunReport run(const QString& relative, RemovalMethod kind, bool deleteAfterZip = true) {
    return run(relative, kind, progress, deleteAfterZip);
  }
  QString archivePath() const { return archives + QStringLiteral("/Drive-root-FolderClean25Dec981702.zip"); }
  // Trashed files land under Trash/files in the data home that the test's XDG setup points at.
  QString trashed(const QString& name) const { return xdg.dataHome() + QStringLiteral("/Trash/files/") + name; }
};

// --- The three runs over a small tree ---

struct KindCase {
  const char* name;
  RemovalMethod kind;
  bool deleteAfterZip;
};

// Zip appears twice: once deleting the files after archiving them and once leaving them in place.
const KindCase kAllRuns[] = {
    {"Delete", RemovalMethod::Delete, true},
    {"Trash", RemovalMethod::Trash, true},
    {"ZipAndDelete", RemovalMethod::Zip, true},
    {"ZipOnly", RemovalMethod::Zip, false},
};

class EachRun : public FolderRunTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  RemovalMethod kind() const { return GetParam().kind; }
  // Only a zip run without deletion leaves the folder and its files on disk.
  bool removes() const { return GetParam().kind != RemovalMethod::Zip || GetParam().deleteAfterZip; }
  FolderRunReport runParam(const QString& relative, ProgressRecorder& recorder) {
    return run(relative, kind(), recorder, GetParam().deleteAfterZip);
  }
  FolderRunReport runParam(const QString& relative) { return runParam(relative, progress); }
  // Files, bytes of the totals the run writes to.
  std::pair<qint64, qint64> totals() const {
    const RemovalTotals t = readRemovalTotals();
    switch (kind()) {
      case RemovalMethod::Delete: return {t.deletedFiles, t.deletedBytes};
      case RemovalMethod::Trash: return {t.trashedFiles, t.trashedBytes};
      case RemovalMethod::Zip: break;
      case RemovalMethod::Link: return {t.linkedFiles, t.linkedBytes};
    }
    return {t.archivedFiles, t.archivedBytes};
  }
};

// The case name becomes the suffix of each test name, such as ZipOnly.
std::string caseName(const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(FolderRuns, EachRun, ::testing::ValuesIn(kAllRuns), caseName);

// -1 marks a total that was never recorded. An empty folder must leave every total in that state,
// not set it to 0.
TEST_P(EachRun, AnEmptyFolderGoesWithoutAMessageAndNoTotalChanges) {
  tree.folder("empty");
  const FolderRunReport report = runParam("empty");
  EXPECT_EQ(exists(tree.path("empty")), !removes());
  EXPECT_EQ(report.folderRemoved, removes());
  EXPECT_EQ(folderRunReportText(report), QString());
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_EQ(totals(), std::make_pair(qint64(-1), qint64(-1)));
  EXPECT_TRUE(report.complete());
}

TEST_P(EachRun, WhatARunFreesIsTheBlocksOfFilesWhoseLastNameWentAndOfTheFoldersLessTheArchive) {
  const QString plain = tree.file("d/plain.bin", 50'000, 'p');
  const QString inside = tree.file("d/twice.bin", 30'000, 't');
  tree.hardLink("d/twice.bin", "d/sub/twice-again.bin");  // both names go
  tree.file("d/shared.bin", 20'000, 's');
  tree.hardLink("d/shared.bin", "keep/shared.bin");  // a name outside stays
  // Both folders are removed by a removing run, so their own blocks count toward what is freed.
  const qint64 folderBlocks = testkit::allocatedBytes(tree.path("d")) + testkit::allocatedBytes(tree.path("d/sub"));
  // shared.bin is left out because its name in keep survives. twice.bin counts once because both
  // of its names are inside d.
  const qint64 fileBlocks = testkit::allocatedBytes(plain) + testkit::allocatedBytes(inside);
  Progress progress;
  // Before the run, the window's estimate: everything a delete run gives back.
  EXPECT_EQ(diskBytesFreedByRemovingFolder(tree.path("d"), progress), fileBlocks + folderBlocks);
  // The desktop's trash learns its folder once per process; this run's own trash takes the files.
  FillingTrash ownTrash(100);
  // FillingTrash(100) has room for all three files, so no trash refusal interferes.
  trash = &ownTrash;

  const FolderRunReport report = runParam("d");
  const qint64 archiveBlocks = testkit::allocatedBytes(archivePath());
  qint64 freed = 0;
  switch (kind()) {
    case RemovalMethod::Delete: freed = fileBlocks + folderBlocks; break;
    case RemovalMethod::Trash: freed = folderBlocks; break;  // the files' blocks wait in the trash
    // The new archive takes space, so zip-only frees a negative amount: minus archiveBlocks.
    case RemovalMethod::Zip: freed = (removes() ? fileBlocks + folderBlocks : 0) - archiveBlocks; break;
    case RemovalMethod::Link: break;  // folders are never linked
  }
  EXPECT_EQ(report.freedBytes, freed);
  // The recorded total never goes below 0, even when the report's own figure is negative.
  EXPECT_EQ(readRemovalTotals().freedBytes, qMax<qint64>(freed, 0));
  EXPECT_TRUE(exists(tree.path("keep/shared.bin")));
}

TEST_P(EachRun, ThreeFilesAndAnEmptySubFolderAreCountedAndTotalled) {
  // Each file is 100 bytes of its first letter, so three files make the 300 bytes in the summary
  // and totals.
  for (const char* name : {"a.txt", "b.txt", "c.txt"})
    tree.file(QStringLiteral("d/") + QLatin1String(name), 100, *name);
  tree.folder("d/sub");
  const FolderRunReport report = runParam("d");

  const QString summary = kind() == RemovalMethod::Zip
                              ? "Zipped up 3 files\nStored in the archive \"" + archivePath() + '"'
                              : QStringLiteral("Deleted 3 files for a savings of 300 bytes.");
  EXPECT_EQ(folderRunReportText(report), summary);
  // One count per file, rising by one, as each file is reached.
  EXPECT_EQ(progress.counts, (QList<qint64>{1, 2, 3}));
  EXPECT_TRUE(progress.failures.isEmpty());
  EXPECT_EQ(report.removedFiles, 3);
  EXPECT_EQ(report.removedBytes, 300);
  EXPECT_TRUE(report.complete());
  EXPECT_EQ(totals(), std::make_pair(qint64(3), qint64(300)));
  EXPECT_EQ(exists(tree.path("d")), !removes());
  EXPECT_EQ(exists(tree.path("d/sub")), !removes());
  EXPECT_EQ(exists(tree.path("d/b.txt")), !removes());
  EXPECT_TRUE(dialogs.shown().isEmpty());
  if (kind() == RemovalMethod::Trash) {
    EXPECT_EQ(contentsOf(trashed("b.txt")), QByteArray(100, 'b'));
  }
  if (kind() == RemovalMethod::Zip) {
    // Entries are named from the folder's path plus the file name.
    const QString base = archiveEntryName(tree.path("d/"));
    EXPECT_EQ(entriesOf(archivePath()), (QStringList{base + "a.txt", base + "b.txt", base + "c.txt"}));
  }
}

TEST_P(EachRun, ALinkInsideIsNeverFollowedAndItsTargetStaysUntouched) {
  const QString target = tree.file("outside/keep.txt", "precious");
  tree.file("outside/dir/inner.txt", "also precious");
  tree.file("d/plain.txt", "plain");
  ASSERT_TRUE(QFile::link(target, tree.path("d/file-link")));
  ASSERT_TRUE(QFile::link(tree.path("outside/dir"), tree.path("d/dir-link")));
  // Deleting and trashing ask about each link, a system file on this host; a zip run leaves them.
  const bool asks = kind() != RemovalMethod::Zip;
  // One Yes for each of the two links, so both questions are answered and the run goes on.
  if (asks) {
    dialogs.answer(Answer::Yes);
    dialogs.answer(Answer::Yes);
  }
  const FolderRunReport report = runParam("d");

  EXPECT_EQ(contentsOf(target), "precious");
  EXPECT_EQ(contentsOf(tree.path("outside/dir/inner.txt")), "also precious");
  const QStringList questions = dialogs.texts(MessageStyle::Question);
  if (asks) {
    EXPECT_EQ(questions.size(), 2);
    for (const QString& question : questions)
      EXPECT_TRUE(question.contains(" is a system file, ")) << question.toStdString();
    EXPECT_FALSE(exists(tree.path("d/file-link")));
    EXPECT_FALSE(exists(tree.path("d/dir-link")));
    EXPECT_FALSE(exists(tree.path("d")));
  } else {
    EXPECT_TRUE(questions.isEmpty());
    // Both links are skipped by the archive and counted as not archived, while plain.txt is
    // stored.
    EXPECT_EQ(report.notArchived, 2);
    EXPECT_TRUE(QFileInfo(tree.path("d/dir-link")).isSymLink());
    EXPECT_TRUE(folderRunReportText(report).contains("2 links or special files cannot be stored in an archive"));
    EXPECT_EQ(entriesOf(archivePath()), QStringList{archiveEntryName(tree.path("d/plain.txt"))});
  }
}

TEST_P(EachRun, CancelStopsAtTheNextEntryAndOnlyWhatWentIsCounted) {
  for (int i = 0; i < 5; ++i) tree.file(QStringLiteral("d/f%1.txt").arg(i), 100, 'x');
  // Asks to abort once two items have been recorded.
  ProgressRecorder recorder(2);
  const FolderRunReport report = runParam("d", recorder);

  EXPECT_TRUE(report.aborted);
  EXPECT_FALSE(report.complete());
  EXPECT_EQ(recorder.items.size(), 2);
  EXPECT_TRUE(exists(tree.path("d")));
  const qint64 stayed = QDir(tree.path("d")).entryList(QDir::Files).size();
  const QString text = folderRunReportText(report);
  EXPECT_EQ(report.failed, 0);
  if (kind() == RemovalMethod::Zip) {
    // The two files waiting for the archive were never saved: they stay, and nothing is counted.
    EXPECT_EQ(report.removedFiles, 0);
    EXPECT_EQ(stayed, 5);
    EXPECT_TRUE(text.startsWith("Zipped up 0 files (Note: Zip operation canceled ... not all files zipped)"));
  } else {
    // Deleting and trashing act file by file, so the two files handled before the abort are gone
    // and counted at 100 bytes each.
    EXPECT_EQ(report.removedFiles, 2);
    EXPECT_EQ(stayed, 3);
    EXPECT_EQ(totals(), std::make_pair(qint64(2), qint64(200)));
    EXPECT_TRUE(text.startsWith(
        "Deleted 2 files for a savings of 200 bytes. (Note: Deletion operation canceled ... not all files deleted)"));
  }
}

TEST_P(EachRun, WhatTheSafeHarborProtectsInsideTheFolderStaysInPlace) {
  const QString keep = tree.path("d/keep/");
  lists.savedEntries = {keep, tree.path("d/tree/") + QStringLiteral("*.*")};
  lists.protectedTypes = {QStringLiteral("*.ko")};
  tree.file("d/keep/x.txt", "kept: the entry names its folder");
  tree.file("d/keep/deeper/y.txt", "goes: the entry does not cover sub-folders");
  tree.file("d/tree/a/b.txt", "kept: the entry covers every sub-folder");
  tree.file("d/module.KO", "kept: a protected type");
  tree.file("d/other.txt", "goes");
  // This single Yes answers the safe harbor warning shown before the run starts.
  dialogs.answer(Answer::Yes);
  const FolderRunReport report = runParam("d");

  ASSERT_EQ(dialogs.texts(MessageStyle::Warning).size(), 1);
  const QString warning = dialogs.texts(MessageStyle::Warning).first();
  EXPECT_TRUE(warning.contains(keep + " (" + exceptionReasonText(InstalledSoftwareReason) + ")"))
      << warning.toStdString();
  EXPECT_TRUE(warning.contains(tree.path("d/tree/*.*"))) << warning.toStdString();
  EXPECT_TRUE(warning.endsWith("Really delete?"));
  for (const char* kept : {"d/keep/x.txt", "d/tree/a/b.txt", "d/module.KO"})
    EXPECT_TRUE(exists(tree.path(kept))) << kept;
  // The three kept files are keep/x.txt, tree/a/b.txt and module.KO, which matches "*.ko" despite
  // the case. The two removed are keep/deeper/y.txt and other.txt.
  EXPECT_EQ(report.kept, 3);
  EXPECT_TRUE(folderRunReportText(report).contains("3 files on the Safe Harbor List were kept in place."));
  EXPECT_EQ(report.removedFiles, 2);
  EXPECT_TRUE(report.complete());
  EXPECT_EQ(exists(tree.path("d/other.txt")), !removes());
  EXPECT_EQ(exists(tree.path("d/keep/deeper")), !removes());
  // keep stays even in removing runs, because x.txt is still in it.
  EXPECT_TRUE(exists(tree.path("d/keep")));
  if (kind() == RemovalMethod::Zip) {
    EXPECT_EQ(entriesOf(archivePath()), (QStringList{archiveEntryName(tree.path("d/keep/deeper/y.txt")),
                                                     archiveEntryName(tree.path("d/other.txt"))}));
  }
}

// A sub-folder swapped for a link to an outside folder while the run holds it: whatever is
// done goes through the folder the walk opened, so the outside files stay untouched, and what
// goes is what the walk listed. Swapped when the first file is reached, and between the act's
// check and the act itself.
TEST_P(EachRun, AFolderSwappedForALinkDuringTheRunCannotRedirectIt) {
  // A zip run opens each file to read it, so for zip the hook waits on Open.
  const platform::Act act = kind() == RemovalMethod::Delete  ? platform::Act::Remove
                            : kind() == RemovalMethod::Trash ? platform::Act::Trash
                                                             : platform::Act::Open;
  // Each pass uses its own folders, so the first pass's moved and outside folders do not disturb
  // the second.
  for (const bool atTheAct : {false, true}) {
    SCOPED_TRACE(atTheAct ? "between the check and the act" : "when the file is reached");
    const QString folder = atTheAct ? QStringLiteral("act") : QStringLiteral("reach");
    tree.file(folder + "/s/f1.txt", "one");
    tree.file(folder + "/s/f2.txt", "two");
    tree.file(folder + "-outside/f1.txt", "not yours");
    tree.file(folder + "-outside/f2.txt", "not yours either");
    bool swapped = false;
    // swapped becomes true only if both the rename and the link succeed. ASSERT_TRUE(swapped)
    // checks that the scenario really happened.
    const auto swap = [&] {
      swapped = QDir().rename(tree.path(folder + "/s"), tree.path(folder + "-moved")) &&
                QFile::link(tree.path(folder + "-outside"), tree.path(folder + "/s"));
    };
    ProgressRecorder recorder;
    std::optional<OnceBeforeAct> hook;
    // Fires once, just before the act on f1.txt, after the run has done its own check.
    if (atTheAct)
      hook.emplace(act, "f1.txt", swap);
    else
      recorder.onItem = [&](const QString&) {
        // The guard makes the swap happen only at the first file reached.
        if (!swapped) swap();
      };
    const FolderRunReport report = runParam(folder, recorder);

    ASSERT_TRUE(swapped);
    EXPECT_EQ(contentsOf(tree.path(folder + "-outside/f1.txt")), "not yours");
    EXPECT_EQ(contentsOf(tree.path(folder + "-outside/f2.txt")), "not yours either");
    EXPECT_TRUE(recorder.failures.isEmpty()) << recorder.failures.join(" | ").toStdString();
    // Both files still count as removed: they are taken from the folder the walk opened, now
    // renamed to -moved.
    EXPECT_EQ(report.removedFiles, 2);
    EXPECT_EQ(exists(tree.path(folder + "-moved/f1.txt")), !removes());
    EXPECT_EQ(exists(tree.path(folder + "-moved/f2.txt")), !removes());
    if (kind() == RemovalMethod::Trash) {
      EXPECT_EQ(contentsOf(trashed("f1.txt")), "one");
      // Emptying the trash keeps the second pass's f1.txt from meeting the first pass's f1.txt
      // there, so trashed("f1.txt") reads this pass's file.
      QDir(xdg.dataHome() + QStringLiteral("/Trash")).removeRecursively();
    }
    if (kind() == RemovalMethod::Zip) {
      // The archive holds the listed files' bytes under the names they were listed by.
      TempTree restored;
      ZipReader reader;
      ASSERT_TRUE(reader.open(archivePath(), nullptr));
      QuietExtraction quiet;
      reader.extractAll(restored.root(), quiet);
      // Entries hold the full listed path, so the restored file sits under the restore root plus
      // that path.
      EXPECT_EQ(contentsOf(restored.root() + tree.path(folder + "/s/f1.txt")), "one");
      EXPECT_EQ(contentsOf(restored.root() + tree.path(folder + "/s/f2.txt")), "two");
    }
  }
}

TEST_P(EachRun, AFileEditedBetweenTheWalksLookAndTheActStaysAndIsNamed) {
  const QString edited = tree.file("d/a.txt", "as the walk saw it");
  tree.file("d/b.txt", "bb");
  ProgressRecorder recorder;
  recorder.onItem = [&](const QString& path) {
    // Rewritten when the walk reaches it, after the walk's look and before the act.
    if (path == edited) tree.file("d/a.txt", "edited by another program");
  };
  const FolderRunReport report = runParam("d", recorder);
  EXPECT_EQ(report.changed, QStringList{edited});
  EXPECT_EQ(report.removedFiles, 1);
  // Only b.txt's 2 bytes, "bb", are counted; the edited a.txt stays and is named in
  // report.changed.
  EXPECT_EQ(report.removedBytes, 2);
  EXPECT_EQ(contentsOf(edited), "edited by another program");
  EXPECT_FALSE(report.complete());
  EXPECT_TRUE(folderRunReportText(report).contains(
      "These files changed since they were listed and were left in place:\n" + edited));
  // d stays because a.txt is still in it.
  EXPECT_TRUE(exists(tree.path("d")));
  EXPECT_EQ(totals().first, 1);
}

TEST_P(EachRun, NamesThatAreNotUtf8AreRemovedAsThemselves) {
  // The first name's bytes are not valid UTF-8. The second is a valid UTF-8 name that looks like
  // it, and the two must be acted on as distinct names.
  const QString latin = tree.file(platform::decodePath(QByteArray("d/\xE9t\xE9/caf\xE9.txt")), "latin");
  const QString marked = tree.file(QString::fromUtf8("d/caf\xEF\xBF\xBD.txt"), "marked");
  const FolderRunReport report = runParam("d");

  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(" | ").toStdString();
  EXPECT_EQ(report.removedFiles, 2);
  EXPECT_EQ(report.folderRemoved, removes());
  EXPECT_EQ(pathExists(latin), !removes());
  EXPECT_EQ(pathExists(marked), !removes());
  if (kind() == RemovalMethod::Trash) {
    EXPECT_TRUE(pathExists(trashed(platform::decodePath(QByteArray("caf\xE9.txt")))));
    EXPECT_EQ(contentsOf(trashed(QString::fromUtf8("caf\xEF\xBF\xBD.txt"))), "marked");
  }
  if (kind() == RemovalMethod::Zip) {
    QStringList expected{archiveEntryName(latin), archiveEntryName(marked)};
    expected.sort();
    EXPECT_EQ(entriesOf(archivePath()), expected);
  }
}

// --- One run kind is enough for these ---

TEST_F(FolderRunTest, ReadOnlyAndHiddenAreAskedInThatOrderAndAnythingButYesStops) {
  struct Case {
    const char* name;
    QList<Answer> answers;
    int questions;
    bool removed;
  };
  const Case cases[] = {
      {"yes to both", {Answer::Yes, Answer::Yes}, 2, true},
      {"no to the first", {Answer::No}, 1, false},
      {"cancel to the second", {Answer::Yes, Answer::Cancel}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    // The first two letters of each case name give each case its own folder.
    const QString folder = QStringLiteral("case-") + QLatin1String(c.name).left(2);
    const QString secret = tree.file(folder + "/.secret", "s");
    // The file is made read-only, and its leading dot makes it hidden, so both questions apply.
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::ReadOwner));
    // Only the answers listed are queued. "no to the first" therefore expects a single question.
    for (Answer answer : c.answers) dialogs.answer(answer);
    const FolderRunReport report = run(folder, RemovalMethod::Delete);

    const QStringList questions = dialogs.texts(MessageStyle::Question);
    ASSERT_EQ(questions.size(), c.questions);
    EXPECT_EQ(questions[0], secret + " is read-only, " + kQuestionEnd);
    if (c.questions > 1) {
      EXPECT_EQ(questions[1], secret + " is hidden, " + kQuestionEnd);
    }
    EXPECT_EQ(exists(secret), !c.removed);
    // Any answer but Yes ends the run as aborted, leaving the file and its folder.
    EXPECT_EQ(report.aborted, !c.removed);
    EXPECT_EQ(exists(tree.path(folder)), !c.removed);
    if (!c.removed) {
      EXPECT_TRUE(
          folderRunReportText(report).contains("(Note: Deletion operation canceled ... not all files deleted)"));
    }
  }
}

TEST_F(FolderRunTest, AZipRunWithoutDeletingAsksNothingAndAReadOnlyFolderIsNeverAskedAbout) {
  tree.file("d/ro/plain.txt", "p");
  const QString secret = tree.file("d/.secret", "s");
  ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::ReadOwner));
  // The ro folder loses its write bit. The delete run that follows must ask about the file only,
  // never about this folder.
  ASSERT_TRUE(QFile::setPermissions(tree.path("d/ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const FolderRunReport zipped = run("d", RemovalMethod::Zip, false);
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_EQ(folderRunReportText(zipped), "Zipped up 2 files\nStored in the archive \"" + archivePath() + '"');
  EXPECT_TRUE(exists(secret));
  EXPECT_TRUE(exists(tree.path("d/ro/plain.txt")));
  EXPECT_EQ(readRemovalTotals().archivedFiles, 2);

  dialogs.answer(Answer::Yes);
  dialogs.answer(Answer::Yes);
  run("d", RemovalMethod::Delete);
  // Restores the write bit taken away above.
  QFile::setPermissions(tree.path("d/ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(dialogs.texts(MessageStyle::Question),
            (QStringList{secret + " is read-only, " + kQuestionEnd, secret + " is hidden, " + kQuestionEnd}));
}

TEST_F(FolderRunTest, DecliningTheWarningTouchesNothing) {
  lists.savedEntries = {tree.path("d/keep/")};
  tree.file("d/keep/x.txt", "x");
  tree.file("d/y.txt", "y");
  dialogs.answer(Answer::No);
  const FolderRunReport report = run("d", RemovalMethod::Delete);
  // Declining the warning ends the run before it starts: nothing is removed, no text is reported
  // and the totals stay unrecorded at -1.
  EXPECT_FALSE(report.started);
  EXPECT_TRUE(exists(tree.path("d/y.txt")));
  EXPECT_EQ(folderRunReportText(report), QString());
  EXPECT_EQ(readRemovalTotals().deletedFiles, -1);
}

TEST_F(FolderRunTest, YesToTheWarningAboutTheFolderItselfRemovesIt) {
  tree.file("d/sub/y.txt", "y");
  // Marks d itself as protected, so the warning names the folder being deleted rather than an
  // entry inside it.
  check.protect(tree.path("d"), SystemFolderReason);
  dialogs.answer(Answer::Yes);
  const FolderRunReport report = run("d", RemovalMethod::Delete);
  EXPECT_EQ(
      dialogs.texts(MessageStyle::Warning),
      QStringList{"Warning: the folder or a sub-folder of the one to delete is marked NOT to be deleted because it is "
                  "in a system folder.  You may not want to delete it at this time.  Really delete?"});
  EXPECT_TRUE(report.folderRemoved);
  EXPECT_FALSE(exists(tree.path("d")));
}

TEST_F(FolderRunTest, AnEntryWrittenWithTheFoldersRealPathIsKeptWhenTheFolderIsReachedThroughALink) {
  tree.file("real/d/keep/x.txt", "x");
  tree.file("real/d/other.txt", "o");
  ASSERT_TRUE(QFile::link(tree.path("real"), tree.path("alias")));
  lists.savedEntries = {tree.path("real/d/keep/")};
  dialogs.answer(Answer::Yes);
  const FolderRunReport report = run("alias/d", RemovalMethod::Delete);
  // The warning shows the entry in the spelling the run was given, through alias.
  EXPECT_TRUE(dialogs.texts(MessageStyle::Warning).first().contains(tree.path("alias/d/keep/")));
  EXPECT_TRUE(exists(tree.path("real/d/keep/x.txt")));
  EXPECT_FALSE(exists(tree.path("real/d/other.txt")));
  EXPECT_EQ(report.kept, 1);
}

TEST_F(FolderRunTest, AProtectedFolderNamedInBytesKeepsItselfAndNotItsLookAlike) {
  const QString latinFolder = platform::decodePath(tree.path("d/").toUtf8() + QByteArray("\xE9t\xE9"));
  // Two folders under d: one named in non-UTF-8 bytes and one UTF-8 look-alike. Only the first is
  // protected.
  const QString kept = tree.file(platform::decodePath(QByteArray("d/\xE9t\xE9/a.txt")), "kept");
  const QString gone = tree.file(QString::fromUtf8("d/\xEF\xBF\xBDt\xEF\xBF\xBD/a.txt"), "gone");
  lists.savedEntries = {latinFolder + u'/'};
  dialogs.answer(Answer::Yes);
  const FolderRunReport report = run("d", RemovalMethod::Delete);

  // The warning shows the bytes that are not UTF-8 as \x escapes.
  EXPECT_TRUE(dialogs.texts(MessageStyle::Warning).first().contains(tree.path("d/") + "\\xE9t\\xE9/"))
      << dialogs.texts(MessageStyle::Warning).first().toStdString();
  EXPECT_TRUE(pathExists(kept));
  EXPECT_FALSE(pathExists(gone));
  EXPECT_EQ(report.kept, 1);
  EXPECT_EQ(report.removedFiles, 1);
}

TEST_F(FolderRunTest, AFileThatCannotBeRemovedIsReportedAndNotCounted) {
  tree.file("d/a.txt", 100, 'a');
  tree.file("d/b.txt", 100, 'b');
  const QString stuck = tree.file("d/locked/stuck.txt", 100, 's');
  // Without its write bit, locked cannot have stuck.txt removed from it, while a.txt and b.txt
  // still go.
  ASSERT_TRUE(QFile::setPermissions(tree.path("d/locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  FolderRunReport report;
  {
    // The run is made only inside this guard's scope.
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    report = run("d", RemovalMethod::Delete);
  }
  // Restores the owner's write bit taken away above.
  QFile::setPermissions(tree.path("d/locked"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(progress.failures, QStringList{"Couldn't delete file - " + stuck + "\nPermission denied"});
  EXPECT_TRUE(exists(stuck));
  EXPECT_EQ(report.removedFiles, 2);
  EXPECT_EQ(report.failed, 1);
  EXPECT_FALSE(report.complete());
  // The report adds a failure line and says the folder was left in place, because stuck.txt kept
  // it non-empty.
  EXPECT_EQ(
      folderRunReportText(report),
      "Deleted 2 files for a savings of 200 bytes.\n1 files or folders could not be removed and were left in place.\n"
      "The folder " +
          tree.path("d") + " was left in place, with what stayed in it.");
  EXPECT_EQ(readRemovalTotals().deletedFiles, 2);
  EXPECT_EQ(readRemovalTotals().deletedBytes, 200);
}

TEST_F(FolderRunTest, ATrashThatRefusesStopsTheRunAndWhatStayedIsNotCounted) {
  for (int i = 0; i < 3; ++i) tree.file(QStringLiteral("d/f%1.txt").arg(i), 100, 'x');
  // Takes one file, then refuses every later one with the error text "full".
  FillingTrash filling(1);
  trash = &filling;
  const FolderRunReport report = run("d", RemovalMethod::Trash);
  EXPECT_EQ(progress.failures,
            QStringList{"An error occurred sending files to the trash.  The trash may be full.\nfull"});
  EXPECT_EQ(filling.taken.size(), 1);
  EXPECT_EQ(QDir(tree.path("d")).entryList(QDir::Files).size(), 2);
  EXPECT_TRUE(report.aborted);
  // Only the file the trash took is counted; the two that stayed are not.
  EXPECT_EQ(readRemovalTotals().trashedFiles, 1);
  EXPECT_EQ(readRemovalTotals().trashedBytes, 100);
}

TEST_F(FolderRunTest, AnAbortHalfWayThroughAZipRunLeavesEveryRemovedFileInAReadableArchive) {
  QStringList files;
  for (int i = 0; i < 9; ++i)
    files.append(tree.file(QStringLiteral("d/f%1.txt").arg(i), QByteArray(1000 + i, char('a' + i))));
  batch.files = 2;
  // With writes in pairs and an abort after five items, two pairs (four files) are archived and
  // removed. The fifth file's unfinished batch is never written, so it stays.
  ProgressRecorder recorder(5);
  const FolderRunReport report = run("d", RemovalMethod::Zip, recorder);

  QStringList gone;
  for (const QString& f : files) {
    if (!exists(f)) gone.append(f);
  }
  EXPECT_TRUE(report.aborted);
  EXPECT_EQ(gone.size(), 4);
  EXPECT_EQ(report.removedFiles, 4);
  EXPECT_EQ(readRemovalTotals().archivedFiles, 4);
  TempTree restored;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath(), nullptr));
  QuietExtraction quiet;
  reader.extractAll(restored.root(), quiet);
  for (const QString& f : gone)
    EXPECT_EQ(contentsOf(restored.root() + f).size(), 1000 + files.indexOf(f)) << f.toStdString();
}

TEST_F(FolderRunTest, ATreeDeeperThanTheOpenFileLimitIsRemovedWhole) {
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  QString relative = QStringLiteral("d");
  for (int depth = 0; depth < 40; ++depth) {
    relative += QStringLiteral("/l%1").arg(depth);
    tree.file(relative + QStringLiteral("/f.txt"), "deep");
  }
  struct rlimit low = saved;
  // Leaves the walk a handful of descriptors, so upper folders are given back and opened again.
  low.rlim_cur = 128;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  const FolderRunReport report = run("d", RemovalMethod::Delete);
  // The limit is restored before any expectation, so a failure cannot leave the rest of the
  // process short of descriptors.
  setrlimit(RLIMIT_NOFILE, &saved);
  // One f.txt at each of the 40 levels.
  EXPECT_EQ(report.removedFiles, 40);
  EXPECT_TRUE(report.folderRemoved);
  EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('|').toStdString();
}

TEST_F(FolderRunTest, AMountPointInsideIsNotEnteredAndKeepsItsContents) {
  struct Case {
    const char* name;
    std::function<testkit::TestMount(const QString& source, const QString& target)> mount;
  };
  // A bind mount shares the device of the folder it shows: only its mount tells it apart.
  const Case cases[] = {
      {"bind", [](const QString& source, const QString& target) { return testkit::TestMount::bind(source, target); }},
      {"tmpfs", [](const QString&, const QString& target) { return testkit::TestMount::tmpfs(target, 1 << 20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = QStringLiteral("d-") + QLatin1String(c.name);
    const QString source = tree.folder(folder + "-source");
    const QString mountPoint = tree.folder(folder + "/mnt");
    tree.file(folder + "/other.txt", "goes");
    const testkit::TestMount mount = c.mount(source, mountPoint);
    if (!mount.mounted()) GTEST_SKIP() << "no mount point inside the folder: " << mount.skipReason().toStdString();
    // Written after mounting, so data.txt lands on the mounted file system, not in the folder
    // underneath.
    tree.file(folder + "/mnt/data.txt", "on another mount");
    const FolderRunReport report = run(folder, RemovalMethod::Delete);

    // The mount point is listed as another mount, and the run must not enter it.
    EXPECT_EQ(report.otherMounts, QStringList{mountPoint});
    EXPECT_EQ(contentsOf(mountPoint + "/data.txt"), "on another mount");
    EXPECT_FALSE(exists(tree.path(folder + "/other.txt")));
    EXPECT_TRUE(progress.failures.isEmpty());
    EXPECT_TRUE(folderRunReportText(report).contains(
        "The folder " + mountPoint + " is another mounted file system: it was not entered and keeps its contents."));
  }
}

}  // namespace
}  // namespace tessaly
