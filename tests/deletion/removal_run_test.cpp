// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include "archive/zip_test_helpers.h"
#include "core/archive/archive_naming.h"
#include "core/archive/zip_reader.h"
#include "core/common/removal_totals.h"
#include "core/deletion/known_file_removal.h"
#include "core/deletion/last_copy_guard.h"
#include "deletion/removal_fakes.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/access_rights.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::FillingTrash;
using testkit::listed;
using testkit::listedFiles;
using testkit::OnceBeforeAct;
using testkit::ProgressRecorder;
using testkit::rewriteKeepingItsTime;
using testkit::TempTree;
using testkit::TempXdg;

// Every archive run of these tests uses this time; 1997-09-06 05:33 is where the "06Sep970533" in
// the expected archive name comes from.
const QDateTime kRunTime(QDate(1997, 9, 6), QTime(5, 33));

// Also for names that are not UTF-8, which Qt's own file names cannot reach.
QByteArray contentsOf(const QString& path) {
  QFile file;
  // "<missing>" stands in for a file that cannot be opened, so a comparison with expected bytes
  // fails visibly instead of matching an empty array.
  return platform::openForReading(path, &file, nullptr) ? file.readAll() : QByteArray("<missing>");
}

bool exists(const QString& path) {
  platform::EntryStatus status;
  // True whenever pathStatus succeeds for the path.
  return platform::pathStatus(path, &status);
}

QStringList entriesOf(const QString& archivePath) {
  ZipReader reader;
  // "<unreadable>" is returned when the archive cannot be opened, so the entry comparisons fail
  // instead of matching an empty list.
  return reader.open(archivePath, nullptr) ? reader.entries() : QStringList{"<unreadable>"};
}

class RemovalRunTest : public ::testing::Test {
 protected:
  TempXdg xdg;  // a fresh hive (the totals start unrecorded) and a fresh trash
  TempTree tree;
  // One recorder serves every run of a test, so items and failures add up across the runs of a
  // loop; tests that check failures at the end cover all their runs.
  ProgressRecorder progress;

  // Tests call this again after a run to find the archive it wrote: the same folder, name and time
  // make archivePathFor give the same path.
  ArchiveRunOptions archiveOptions(const QString& comment = {}) {
    return {tree.folder("archives"), QStringLiteral("TempClean"), comment, kRunTime, {}};
  }
  // Only the method and the archive settings are filled in; a test that needs another trash sets
  // run.trash itself.
  RemovalOptions options(RemovalMethod method) {
    RemovalOptions run;
    run.method = method;
    run.archive = archiveOptions();
    return run;
  }
  RemovalReport remove(const QStringList& paths, RemovalMethod method, const std::vector<CopyGroup>& groups = {}) {
    // The paths are listed only now, so the snapshots match the files as they are unless a test
    // changes them between listing and removal.
    return removeKnownFiles(listedFiles(paths), groups, options(method), progress);
  }
  // The place a file of that name lands in the home trash under the fixture's own data home.
  QString trashed(const QString& name) const { return xdg.dataHome() + QStringLiteral("/Trash/files/") + name; }
};

struct MethodCase {
  const char* name;
  RemovalMethod method;
};
// Link is not among the methods run here, though totals() can read its counters.
const MethodCase kMethods[] = {
    {"Delete", RemovalMethod::Delete}, {"Trash", RemovalMethod::Trash}, {"Zip", RemovalMethod::Zip}};

class EachMethod : public RemovalRunTest, public ::testing::WithParamInterface<MethodCase> {
 protected:
  RemovalMethod method() const { return GetParam().method; }
  // Files, bytes of the totals the run writes to.
  std::pair<qint64, qint64> totals() const {
    const RemovalTotals t = readRemovalTotals();
    // Zip breaks out of the switch and falls to the archive counters below it.
    switch (method()) {
      case RemovalMethod::Delete: return {t.deletedFiles, t.deletedBytes};
      case RemovalMethod::Trash: return {t.trashedFiles, t.trashedBytes};
      case RemovalMethod::Zip: break;
      case RemovalMethod::Link: return {t.linkedFiles, t.linkedBytes};
    }
    return {t.archivedFiles, t.archivedBytes};
  }
};

// The generator names each instance after its method, so a failure shows which method broke.
INSTANTIATE_TEST_SUITE_P(Runs, EachMethod, ::testing::ValuesIn(kMethods),
                         [](const ::testing::TestParamInfo<MethodCase>& info) { return info.param.name; });

// --- A file is removed only while it is the file that was listed ---

TEST_P(EachMethod, AFileThatChangedAfterItWasListedStaysIsNamedAndIsNotCounted) {
  struct Change {
    const char* name;
    std::function<void(const QString& path)> apply;
    bool nameHoldsSomething;  // after the change
  };
  const Change changes[] = {
      {"it grew", [&](const QString& path) { tree.file(path.mid(tree.root().size() + 1), 5000, 'b'); }, true},
      {"it was replaced by a file of the same size",
       [&](const QString& path) {
         // The replacement is also 10 bytes, but filled with 'r' instead of 'a', so only its
         // contents and identity differ from the listed file.
         const QString other = tree.file("replacement", 10, 'r');
         // The listed file is removed and another renamed to its name, so the path holds a new
         // file of the same size.
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::rename(other, path));
       },
       true},
      {"it is gone", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
      {"it was replaced by a link",
       [&](const QString& path) {
         // The name then holds a link to a 10-byte file, the listed size, instead of a regular
         // file.
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::link(tree.file("elsewhere", 10, 'e'), path));
       },
       true},
  };
  // Each change gets its own pair of files, named after it, so one change leaves nothing behind
  // for the next.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // The file to be changed is 10 bytes; its untouched neighbour is 20.
    const QString kept = tree.file(QStringLiteral("edit/%1.txt").arg(change.name), 10, 'a');
    const QString plain = tree.file(QStringLiteral("edit/%1-plain.txt").arg(change.name), 20, 'p');
    // Both files are listed before the change, so the snapshot holds what they were.
    const std::vector<KnownFile> files = listedFiles({kept, plain});
    change.apply(kept);
    const RemovalReport report = removeKnownFiles(files, {}, options(method()), progress);
    EXPECT_EQ(report.changed, QStringList{kept});
    EXPECT_EQ(report.removedFiles, 1);
    // Only the 20 bytes of the untouched file count.
    EXPECT_EQ(report.removedBytes, 20);
    EXPECT_FALSE(exists(plain));
    // Only "it is gone" leaves the name empty; in the other cases whatever now holds the name must
    // stay.
    EXPECT_EQ(exists(kept), change.nameHoldsSomething);
    EXPECT_TRUE(leftInPlaceText(report).contains(
        "These files changed since they were listed and were left in place:\n" + kept));
  }
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
  // Four changes, each with one removed 20-byte file: 4 files and 4 × 20 = 80 bytes, with nothing
  // added for the changed files.
  EXPECT_EQ(totals(), std::make_pair(qint64(4), qint64(80)));
}

// A folder of the path swapped for a link just before the act: the act goes through the folder
// the run opened, so the file that goes is the one listed, and the outside stays untouched.
TEST_P(EachMethod, AFolderSwappedForALinkBetweenTheCheckAndTheActCannotRedirectIt) {
  const QString file = tree.file("data/sub/f.txt", "listed");
  const QString outside = tree.file("outside/f.txt", "not yours");
  const std::vector<KnownFile> files = listedFiles({file});
  // Delete and Trash are caught at their own acts; Zip is caught when the file is opened for
  // reading into the archive.
  const platform::Act act = method() == RemovalMethod::Delete  ? platform::Act::Remove
                            : method() == RemovalMethod::Trash ? platform::Act::Trash
                                                               : platform::Act::Open;
  bool swapped = false;
  // At the first such act on f.txt, data/sub is moved aside and a link to outside takes its name;
  // swapped records whether both steps worked.
  const OnceBeforeAct swap(act, "f.txt", [&] {
    swapped = QDir().rename(tree.path("data/sub"), tree.path("data/moved")) &&
              QFile::link(tree.path("outside"), tree.path("data/sub"));
  });
  const RemovalReport report = removeKnownFiles(files, {}, options(method()), progress);

  // Without this the test could pass only because the hook never ran.
  ASSERT_TRUE(swapped);
  EXPECT_EQ(contentsOf(outside), "not yours");
  EXPECT_EQ(report.removedFiles, 1);
  // The listed file, now under data/moved, is the one that went.
  EXPECT_FALSE(exists(tree.path("data/moved/f.txt")));
  if (method() == RemovalMethod::Trash) {
    // The trash holds the listed file's bytes, not the outside file's.
    EXPECT_EQ(contentsOf(trashed("f.txt")), "listed");
  }
  if (method() == RemovalMethod::Zip) {
    // The archive holds the listed file's bytes, under the name it was listed by.
    TempTree restored;
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePathFor(archiveOptions()), nullptr));
    QuietExtraction quiet;
    ASSERT_TRUE(reader.extractAll(restored.root(), quiet).complete());
    // Entries are named by the listed absolute path, so prefixing the extraction folder recreates
    // the file's old place beneath it.
    EXPECT_EQ(contentsOf(restored.root() + file), "listed");
  }
}

TEST_P(EachMethod, AFolderSwappedForALinkBeforeTheRunLeavesTheOutsideFileAlone) {
  const QString file = tree.file("data/sub/f.txt", "listed");
  const QString outside = tree.file("outside/f.txt", "other bytes");
  const std::vector<KnownFile> files = listedFiles({file});
  // The swap happens before the run, so the run's own check finds that the path no longer leads to
  // the listed file.
  ASSERT_TRUE(QDir().rename(tree.path("data/sub"), tree.path("data/moved")));
  ASSERT_TRUE(QFile::link(tree.path("outside"), tree.path("data/sub")));
  const RemovalReport report = removeKnownFiles(files, {}, options(method()), progress);
  // The file is reported as changed and nothing goes, while the listed file stays whole at its new
  // place.
  EXPECT_EQ(report.changed, QStringList{file});
  EXPECT_EQ(report.removedFiles, 0);
  EXPECT_EQ(contentsOf(outside), "other bytes");
  EXPECT_EQ(contentsOf(tree.path("data/moved/f.txt")), "listed");
}

// --- Copies of a duplicate group ---

TEST_P(EachMethod, ACopyGoesOnlyWhileAKeptCopyStillHoldsItsBytes) {
  struct Case {
    const char* name;
    bool sameContents;
    std::function<void(const QString& kept, const QString& marked)> change;
    // Whether the marked copy must still be there after the run.
    bool copyStays;
  };
  const Case cases[] = {
      {"nothing changed", true, [](const QString&, const QString&) {}, false},
      {"the kept copy grew", true,
       [&](const QString& kept, const QString&) {
         QFile f(kept);
         f.open(QIODevice::Append);
         f.write("more");
       },
       true},
      {"the kept copy holds other bytes, its time put back", true,
       [](const QString& kept, const QString&) { rewriteKeepingItsTime(kept, 'z'); }, true},
      {"the marked copy holds other bytes, its time put back", true,
       [](const QString&, const QString& marked) { rewriteKeepingItsTime(marked, 'z'); }, true},
      {"the kept copy is gone", true, [](const QString& kept, const QString&) { QFile::remove(kept); }, true},
      // Files that only share a name are never compared byte by byte; the kept one must still be as listed.
      {"a name match whose kept copy grew", false,
       [](const QString& kept, const QString&) {
         QFile f(kept);
         f.open(QIODevice::Append);
         f.write("more");
       },
       true},
      {"a name match whose copies differ from the start", false, [](const QString&, const QString&) {}, false},
  };
  // n gives each case its own folder, dups0, dups1 and so on, so the files of one case never meet
  // another's.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = QStringLiteral("dups%1/").arg(n++);
    // Both copies are 3000 bytes; the marked copy holds the same bytes only when the case says so.
    const QString kept = tree.file(folder + "kept.jpg", 3000, 'k');
    const QString marked = tree.file(folder + "copy.jpg", 3000, c.sameContents ? 'k' : 'm');
    // The group's flag is the case's sameContents; with false the group stands for a match by name
    // only.
    const std::vector<CopyGroup> groups = {{listedFiles({kept, marked}), c.sameContents}};
    // Only the marked copy is removed; the kept one is there to vouch for it.
    const std::vector<KnownFile> removing = listedFiles({marked});
    // Changes come after listing, so the run sees files that differ from their snapshots.
    c.change(kept, marked);
    const RemovalReport report = removeKnownFiles(removing, groups, options(method()), progress);
    EXPECT_EQ(exists(marked), c.copyStays);
    // A copy that stays is not counted, and it is named among the files left without a matching
    // copy.
    EXPECT_EQ(report.removedFiles, c.copyStays ? 0 : 1);
    if (c.copyStays) {
      EXPECT_EQ(report.noMatchingCopy, QStringList{marked});
      EXPECT_TRUE(leftInPlaceText(report).endsWith(marked));
    }
  }
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
}

TEST_F(RemovalRunTest, EveryCopyOfAGroupGoesOnlyWhenTheUserAcceptedIt) {
  for (const bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "not accepted");
    // Both files hold the same 100 bytes, so either would be the other's copy.
    const QString a = tree.file("a.jpg", 100, 'x');
    const QString b = tree.file("b.jpg", 100, 'x');
    std::vector<CopyGroup> groups = {{listedFiles({a, b}), true}};
    // The accepted case passes the groups that removing both files would leave without a copy, as
    // groupsLeftWithoutCopy finds them, to withEveryCopyAccepted, standing for the user's consent.
    if (accepted) groups = withEveryCopyAccepted(groups, groupsLeftWithoutCopy(groups, listedFiles({a, b})));
    const RemovalReport report = remove({a, b}, RemovalMethod::Delete, groups);
    EXPECT_EQ(report.removedFiles, accepted ? 2 : 0);
    EXPECT_EQ(exists(a), !accepted);
    EXPECT_EQ(exists(b), !accepted);
    // Without consent neither file goes, since each would be the last copy of the other.
    EXPECT_EQ(report.noMatchingCopy, accepted ? QStringList() : QStringList({a, b}));
  }
}

// --- Deleting ---

TEST_F(RemovalRunTest, DeletingGoesOnPastAFileThatCannotBeDeletedAndCountsOnlyWhatWent) {
  const QString a = tree.file("a.txt", 100, 'a');
  // A file in a folder without write permission cannot be deleted by its owner.
  const QString stuck = tree.file("locked/stuck.txt", 200, 'b');
  const QString c = tree.file("c.txt", 300, 'c');
  // Read and search only: the folder's entries can be listed but not unlinked.
  ASSERT_TRUE(QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  RemovalReport report;
  {
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    // The file that cannot go sits between two that can, so the run must go on past it.
    report = remove({a, stuck, c}, RemovalMethod::Delete);
  }
  QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The failure keeps its text; the system's reason follows on a second line.
  EXPECT_EQ(progress.failures,
            QStringList{"Couldn't delete file - " + stuck + "\n" + platform::systemErrorText(EACCES)});
  // The failing file is still reported as an item, in its place in the list.
  EXPECT_EQ(progress.items, (QStringList{a, stuck, c}));
  // Each count is the number of files done before that report, so 0, 1, 2 shows the count going on
  // past the failure.
  EXPECT_EQ(progress.counts, (QList<qint64>{0, 1, 2}));
  EXPECT_FALSE(exists(a));
  EXPECT_TRUE(exists(stuck));
  EXPECT_FALSE(exists(c));
  EXPECT_EQ(report.removedFiles, 2);
  EXPECT_EQ(report.failed.size(), 1);
  const RemovalTotals totals = readRemovalTotals();
  EXPECT_EQ(totals.deletedFiles, 2);
  // 400 is a's 100 plus c's 300; the 200 bytes of the stuck file are not counted.
  EXPECT_EQ(totals.deletedBytes, 400);
}

// --- The trash ---

TEST_F(RemovalRunTest, TrashedFilesAppearInTheHomeTrashWithTheirInfoFiles) {
  // "first" (5 bytes) and "second!" (7 bytes) give the 12 trashed bytes checked below.
  const QString a = tree.file("docs/a.txt", "first");
  // The name holds a byte that is not valid UTF-8 and a '%', both of which must be percent-encoded
  // in the info file's Path line.
  const QString b = tree.file(platform::decodePath(QByteArray("docs/b \xE9%.txt")), "second!");
  const RemovalReport report = remove({a, b}, RemovalMethod::Trash);
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
  EXPECT_EQ(report.removedFiles, 2);
  // The Path line records the folder with its links resolved, so the expectation is built from the
  // resolved path.
  const QString realDocs = platform::resolvedPath(tree.path("docs"));
  for (const QString& original : {a, b}) {
    const QString name = original.mid(original.lastIndexOf(u'/') + 1);
    EXPECT_FALSE(exists(original));
    EXPECT_TRUE(exists(trashed(name))) << name.toStdString();
    const QByteArray info = contentsOf(xdg.dataHome() + "/Trash/info/" + name + ".trashinfo");
    const QByteArray realPath = platform::encodePath(realDocs + u'/' + name);
    // '/' stays unescaped; every other byte that needs it, such as the '%' and the non-UTF-8 byte,
    // is percent-encoded.
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + realPath.toPercentEncoding("/") + "\nDeletionDate="))
        << info.constData();
    // The text after the last '=' is the DeletionDate value, which must parse as an ISO date and
    // time.
    EXPECT_TRUE(QDateTime::fromString(QString::fromLatin1(info.split('=').last().trimmed()), Qt::ISODate).isValid())
        << info.constData();
  }
  EXPECT_EQ(contentsOf(trashed("a.txt")), "first");
  const RemovalTotals totals = readRemovalTotals();
  EXPECT_EQ(totals.trashedFiles, 2);
  EXPECT_EQ(totals.trashedBytes, 12);
  EXPECT_EQ(totals.deletedFiles, 0);  // every counter is written, those with nothing added too
}

TEST_F(RemovalRunTest, AFileOfTheSameNameAlreadyInTheTrashIsNeverReplaced) {
  const QString first = tree.file("one/notes.txt", "first");
  const QString second = tree.file("two/notes.txt", "second");
  const QString third = tree.file("three/notes.txt", "third");
  // The first notes.txt goes to the trash under its own name.
  remove({first}, RemovalMethod::Trash);
  // A file without its info file holds the next name.
  tree.file("orphan.txt", "orphan");
  // A file with no info file now holds notes.txt.2, so the run must also skip names that only
  // appear in files/.
  ASSERT_TRUE(QFile::rename(tree.path("orphan.txt"), trashed("notes.txt.2")));
  // With notes.txt and notes.txt.2 taken, second goes to notes.txt.3 and third to notes.txt.4.
  remove({second, third}, RemovalMethod::Trash);
  EXPECT_EQ(contentsOf(trashed("notes.txt")), "first");
  EXPECT_EQ(contentsOf(trashed("notes.txt.2")), "orphan");
  EXPECT_EQ(contentsOf(trashed("notes.txt.3")), "second");
  EXPECT_EQ(contentsOf(trashed("notes.txt.4")), "third");
  EXPECT_TRUE(contentsOf(xdg.dataHome() + "/Trash/info/notes.txt.4.trashinfo").contains("three/notes.txt"));
  // The orphan's name was skipped, not claimed, so no info file is written for it.
  EXPECT_FALSE(exists(xdg.dataHome() + "/Trash/info/notes.txt.2.trashinfo"));
}

TEST_F(RemovalRunTest, AFileSwappedInJustBeforeTheMoveIsPutBackAndNoInfoFileStays) {
  const QString file = tree.file("docs/a.txt", "listed");
  const std::vector<KnownFile> files = listedFiles({file});
  // Just before the move, the listed file is renamed away and a new file takes its name.
  const OnceBeforeAct swap(platform::Act::Trash, "a.txt", [&] {
    QFile::rename(file, tree.path("docs/listed-one.txt"));
    tree.file("docs/a.txt", "swapped in");
  });
  const RemovalReport report = removeKnownFiles(files, {}, options(RemovalMethod::Trash), progress);
  EXPECT_EQ(report.changed, QStringList{file});
  // The file found at the name goes back where it was, so the swapped-in file is still there.
  EXPECT_EQ(contentsOf(file), "swapped in");
  // Both trash folders stay empty: neither the moved file nor an info file written ahead of it is
  // left behind.
  EXPECT_TRUE(QDir(xdg.dataHome() + "/Trash/files").isEmpty());
  EXPECT_TRUE(QDir(xdg.dataHome() + "/Trash/info").isEmpty());
  EXPECT_EQ(readRemovalTotals().trashedFiles, 0);
}

TEST_F(RemovalRunTest, AFileOnAnotherFileSystemGoesToTheTrashAtItsTopAndNeverAcrossFileSystems) {
  const QString volume = tree.folder("volume");
  // A 1 MiB tmpfs on volume puts the file on another file system; without it the test is skipped.
  const testkit::TestMount mount = testkit::TestMount::tmpfs(volume, 1 << 20);
  if (!mount.mounted()) GTEST_SKIP() << mount.skipReason().toStdString();
  const QString file = tree.file("volume/photos/p.jpg", "on the volume");
  const RemovalReport report = remove({file}, RemovalMethod::Trash);
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
  EXPECT_EQ(report.removedFiles, 1);
  // The trash for this user at the top of the volume is .Trash- followed by the user id.
  const QString trash = volume + QStringLiteral("/.Trash-%1").arg(::getuid());
  EXPECT_EQ(contentsOf(trash + "/files/p.jpg"), "on the volume");
  // Inside the volume's own trash the place is written relative to the volume's top.
  EXPECT_TRUE(contentsOf(trash + "/info/p.jpg.trashinfo").startsWith("[Trash Info]\nPath=photos/p.jpg\n"));
  // The file never went to the home trash, which would mean crossing file systems.
  EXPECT_FALSE(exists(trashed("p.jpg")));
  struct stat made;
  ASSERT_EQ(::stat(QFile::encodeName(trash).constData(), &made), 0);
  // Masking with 07777 drops the file-type bits; the trash folder must be readable, writable and
  // searchable by its owner alone.
  EXPECT_EQ(made.st_mode & 07777, 0700u);
}

TEST_F(RemovalRunTest, ARefusingTrashStopsTheRunAndWhatStayedIsNotCounted) {
  const QString a = tree.file("a.txt", 100, 'a');
  const QString b = tree.file("b.txt", 200, 'b');
  const QString c = tree.file("c.txt", 300, 'c');
  // This trash takes one file and refuses every one after it.
  FillingTrash trash(1);
  RemovalOptions run = options(RemovalMethod::Trash);
  run.trash = &trash;
  const RemovalReport report = removeKnownFiles(listedFiles({a, b, c}), {}, run, progress);
  EXPECT_TRUE(report.stopped);
  EXPECT_EQ(progress.failures,
            QStringList{"An error occurred sending files to the trash.  The trash may be full.\nfull"});
  // c is never reported: the refusal for b stops the run before the next file.
  EXPECT_EQ(progress.items, (QStringList{a, b}));
  EXPECT_TRUE(exists(b));
  EXPECT_TRUE(exists(c));
  const RemovalTotals totals = readRemovalTotals();
  EXPECT_EQ(totals.trashedFiles, 1);
  // Only a counts: one file, 100 bytes.
  EXPECT_EQ(totals.trashedBytes, 100);
}

// --- Archives ---

TEST_F(RemovalRunTest, TwoArchiveRunsInTheSameMinuteAddToOneArchiveWithTheComment) {
  // "alpha" (5 bytes) and "beta" (4 bytes) make the 9 archived bytes checked below.
  const QString a = tree.file("one/a.txt", "alpha");
  const QString b = tree.file("two/b.txt", "beta");
  RemovalOptions first = options(RemovalMethod::Zip), second = options(RemovalMethod::Zip);
  first.archive.comment = QStringLiteral("first run");
  second.archive.comment = QStringLiteral("same minute");
  removeKnownFiles(listedFiles({a}), {}, first, progress);
  removeKnownFiles(listedFiles({b}), {}, second, progress);
  // Both runs share kRunTime, so both add to the one archive whose name ends with the 06 Sep 97
  // 05:33 stamp.
  const QString archivePath = tree.path("archives/Drive-root-TempClean06Sep970533.zip");
  EXPECT_EQ(QDir(tree.path("archives")).entryList(QDir::Files), QStringList{"Drive-root-TempClean06Sep970533.zip"});
  // The second run's entry follows the first's in the same archive.
  EXPECT_EQ(entriesOf(archivePath), (QStringList{archiveEntryName(a), archiveEntryName(b)}));
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, nullptr));
  // The second run's comment is the one the archive ends with.
  EXPECT_EQ(reader.comment(), "same minute");
  EXPECT_FALSE(exists(a));
  EXPECT_FALSE(exists(b));
  EXPECT_EQ(readRemovalTotals().archivedFiles, 2);
  EXPECT_EQ(readRemovalTotals().archivedBytes, 9);
}

TEST_F(RemovalRunTest, AFileEditedAfterItWasArchivedStaysAndItsEntryIsNotCounted) {
  const QString a = tree.file("a.txt", "alpha");
  const QString b = tree.file("b.txt", "beta");
  // The batch is saved, then b grows before the removal looks at it.
  const OnceBeforeAct edit(platform::Act::Remove, "a.txt", [&] { tree.file("b.txt", "beta, edited"); });
  const RemovalReport report = remove({a, b}, RemovalMethod::Zip);
  EXPECT_EQ(report.changed, QStringList{b});
  EXPECT_EQ(report.removedFiles, 1);
  EXPECT_EQ(contentsOf(b), "beta, edited");
  // b's entry is in the archive, but only a is counted.
  EXPECT_EQ(readRemovalTotals().archivedFiles, 1);
}

TEST_F(RemovalRunTest, AnAbortHalfWayLeavesEveryDeletedFileInAReadableArchive) {
  QStringList files;
  for (int i = 0; i < 9; ++i)
    files.append(tree.file(QStringLiteral("many/f%1.txt").arg(i), QByteArray(1000 + i, char('a' + i))));
  RemovalOptions run = options(RemovalMethod::Zip);
  // Batches of two files each.
  run.archive.batch.files = 2;
  // This recorder cancels once five files have been reported.
  ProgressRecorder cancelling(5);
  const RemovalReport report = removeKnownFiles(listedFiles(files), {}, run, cancelling);
  EXPECT_TRUE(cancelling.cancelled());
  QStringList gone;
  for (const QString& f : files) {
    if (!exists(f)) gone.append(f);
  }
  // Four files going fits two full batches of two being finished before the cancel raised at the
  // fifth reported file.
  EXPECT_EQ(gone.size(), 4);
  EXPECT_EQ(report.removedFiles, 4);
  const QString archivePath = archivePathFor(run.archive);
  const QStringList entries = entriesOf(archivePath);
  TempTree restored;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, nullptr));
  QuietExtraction quiet;
  // The result is not checked here; each removed file is checked one by one below.
  reader.extractAll(restored.root(), quiet);
  for (const QString& f : gone) {
    EXPECT_TRUE(entries.contains(archiveEntryName(f))) << f.toStdString();
    // Size 1000 + index shows the right file's bytes came back for each removed path.
    EXPECT_EQ(contentsOf(restored.root() + f).size(), 1000 + files.indexOf(f));
  }
  EXPECT_EQ(readRemovalTotals().archivedFiles, 4);
}

TEST_F(RemovalRunTest, AFileThatCannotBeReadStaysWhereItIsAndIsReported) {
  const QString good = tree.file("good.txt", "fine");
  const QString unreadable = tree.file("secret.txt", "closed");
  // Write-only for its owner, so the file cannot be read into the archive.
  ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
  RemovalReport report;
  {
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    // The unreadable file comes first, so a failure that stopped the run would leave good.txt in
    // place.
    report = remove({unreadable, good}, RemovalMethod::Zip);
  }
  ASSERT_EQ(progress.failures.size(), 1);
  EXPECT_EQ(progress.failures.first(),
            "Couldn't zip up file - " + unreadable + "\n" + platform::systemErrorText(EACCES));
  EXPECT_TRUE(exists(unreadable));
  EXPECT_FALSE(exists(good));
  // Only good.txt goes; the failure is reported once, with the system's reason on a second line.
  EXPECT_EQ(report.removedFiles, 1);
}

TEST_F(RemovalRunTest, ArchivedFilesComeBackWithTheSameBytesAtTheSamePaths) {
  const QString a = tree.file("top.txt", "top level");
  // 70000 bytes makes one file far larger than the others; the three files sit at different
  // depths.
  const QString b = tree.file("x/mid.bin", QByteArray(70000, 'm'));
  const QString c = tree.file("x/y/z/deep.txt", "deep down");
  // The bytes are read before the removal, to compare with what extraction brings back.
  const QList<QByteArray> before{contentsOf(a), contentsOf(b), contentsOf(c)};
  ASSERT_EQ(remove({a, b, c}, RemovalMethod::Zip).removedFiles, 3);
  for (const QString& f : {a, b, c}) EXPECT_FALSE(exists(f));

  TempTree root;  // stands in for "/"
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePathFor(archiveOptions()), nullptr));
  QuietExtraction quiet;
  EXPECT_EQ(reader.extractAll(root.root(), quiet).extracted, 3);
  EXPECT_TRUE(quiet.failed.isEmpty());
  // Entry names are absolute paths, so the root prefix puts each file at its old path beneath the
  // tree.
  EXPECT_EQ(contentsOf(root.root() + a), before[0]);
  EXPECT_EQ(contentsOf(root.root() + b), before[1]);
  EXPECT_EQ(contentsOf(root.root() + c), before[2]);
}

TEST_F(RemovalRunTest, CancelStopsTheCompressionOfALargeFilePartWayAndTheEarlierFilesStaySafe) {
  const QString first = tree.file("a/first.txt", "first");
  const QString second = tree.file("a/second.txt", "second");
  const QString big = tree.path("a/big.bin");
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(1LL << 30));  // 1 GB, sparse: nothing of it is written
  }
  progress.cancelDuring(big, 5);  // Cancel once the gauge of the batch shows 5 percent
  const RemovalReport report = remove({first, second, big}, RemovalMethod::Zip);
  EXPECT_TRUE(progress.cancelled());
  // first and second stay although they came before big: the batch holding all three is never
  // saved.
  EXPECT_EQ(report.removedFiles, 0);
  // The gauge, by the batch's bytes, moved into the large file and stopped part-way.
  EXPECT_EQ(progress.items.last(), big);
  // The last percentage seen is the one that raised the cancel, so no report came after it.
  EXPECT_EQ(progress.percents.last(), 5);
  EXPECT_EQ(contentsOf(first), "first");
  EXPECT_EQ(contentsOf(second), "second");
  // The large file keeps its full size of 1 GiB (1 << 30 bytes).
  EXPECT_EQ(QFileInfo(big).size(), 1LL << 30);
  // No partial archive is left behind.
  EXPECT_FALSE(exists(archivePathFor(archiveOptions())));
  EXPECT_TRUE(progress.failures.isEmpty());
}

TEST_F(RemovalRunTest, OnANearlyFullArchiveDiskWhatFitsIsArchivedAndDeletedAndTheRestStaysWithTheReason) {
  const QString archives = tree.folder("archives");
  // A 256 KiB tmpfs holds the archives folder.
  const testkit::TestMount small = testkit::TestMount::tmpfs(archives, 256 * 1024);
  if (!small.mounted()) GTEST_SKIP() << small.skipReason().toStdString();
  QStringList files;
  // Noise does not deflate, so each file takes its own size in the archive.
  for (int i = 0; i < 6; ++i) {
    // Six files of 60 KiB are 360 KiB in all, more than the 256 KiB volume holds, so some must
    // fail.
    QByteArray noise(60 * 1024, '\0');
    // Seeding with i makes the bytes of each file the same on every run.
    QRandomGenerator generator{quint32(i)};
    for (char& c : noise) c = char(generator.bounded(256));
    files.append(tree.file(QStringLiteral("data/f%1.bin").arg(i), noise));
  }
  QList<QByteArray> before;
  for (const QString& f : files) before.append(contentsOf(f));
  const RemovalReport report = remove(files, RemovalMethod::Zip);

  QStringList gone, kept;
  // Each file lands in gone or kept by whether it still exists.
  for (const QString& f : files) (exists(f) ? kept : gone).append(f);
  EXPECT_GT(gone.size(), 0);
  EXPECT_GT(kept.size(), 0);
  EXPECT_EQ(report.removedFiles, gone.size());
  // There is one failure for each file that stayed, in the same order, each with the no-space
  // reason.
  ASSERT_EQ(progress.failures.size(), kept.size());
  for (qsizetype i = 0; i < kept.size(); ++i)
    EXPECT_EQ(progress.failures[i], "Couldn't zip up file - " + kept[i] + "\n" + platform::systemErrorText(ENOSPC));
  // Every file that is gone can be restored whole.
  TempTree restored;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePathFor(archiveOptions()), nullptr));
  // No entry of a file that stayed is left in the archive.
  EXPECT_EQ(reader.entries().size(), gone.size());
  QuietExtraction quiet;
  EXPECT_TRUE(reader.extractAll(restored.root(), quiet).complete());
  for (const QString& f : gone) EXPECT_EQ(contentsOf(restored.root() + f), before[files.indexOf(f)]) << f.toStdString();
  EXPECT_EQ(readRemovalTotals().archivedFiles, gone.size());
}

TEST_F(RemovalRunTest, ANameThatIsNotUtf8AndTheNameWithTheReplacementMarkAreEachHandledAsThemselves) {
  // The name holds a byte that is not valid UTF-8.
  const QString latin = tree.file(platform::decodePath(QByteArray("names/caf\xE9.txt")), "latin");
  // The name holds U+FFFD, the replacement character, where the other name has its invalid byte.
  const QString marked = tree.file(QString::fromUtf8("names/caf\xEF\xBF\xBD.txt"), "marked");
  ASSERT_EQ(remove({latin}, RemovalMethod::Zip).removedFiles, 1) << progress.failures.join(" | ").toStdString();
  EXPECT_FALSE(exists(latin));
  // Removing the first name must not reach the second, as it would if both were read as the same
  // text.
  EXPECT_EQ(contentsOf(marked), "marked");
  // The archive holds only the entry for the non-UTF-8 name.
  EXPECT_EQ(entriesOf(archivePathFor(archiveOptions())), QStringList{archiveEntryName(latin)});

  // Restored into the tree's root, as into "/": the file is back where it was.
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePathFor(archiveOptions()), nullptr));
  QuietExtraction quiet;
  TempTree root;
  ASSERT_TRUE(reader.extractAll(root.root(), quiet).complete());
  QFile restored;
  ASSERT_TRUE(platform::openForReading(root.root() + latin, &restored, nullptr));
  EXPECT_EQ(restored.readAll(), "latin");

  // The name with the replacement character is deleted as itself.
  ASSERT_EQ(remove({marked}, RemovalMethod::Delete).removedFiles, 1);
  EXPECT_FALSE(exists(marked));
  // A file of the non-UTF-8 name is made again to test the trash.
  const QString again = tree.file(platform::decodePath(QByteArray("names/caf\xE9.txt")), "latin again");
  ASSERT_EQ(remove({again}, RemovalMethod::Trash).removedFiles, 1);
  EXPECT_FALSE(exists(again));
  // The trashed file keeps the byte that is not UTF-8 in its name.
  EXPECT_TRUE(exists(trashed(platform::decodePath(QByteArray("caf\xE9.txt")))));
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
}

}  // namespace
}  // namespace tessaly
