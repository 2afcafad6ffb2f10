// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/directory_walk.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>

#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "support/access_rights.h"
#include "support/fake_host.h"
#include "support/lowered_file_limit.h"
#include "support/recording_progress.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Writes down what the walk hands over, as "enter p", "file p/name", "scan p", "leave p".
class RecordingVisitor : public WalkVisitor {
 public:
  // This is the ordered log of every visitor call, one prefixed string per call, which tests
  // compare whole or filter by prefix.
  QStringList events;
  QStringList found;  // paths of every entry handed over
  QList<WalkEntry> entries;
  // An optional hook run after each handed entry has been recorded. Tests use it to cancel the
  // walk or to change the tree in the middle of a walk.
  std::function<void()> afterEntry;

  void folderEntered(const QString& path, int) override { events << QStringLiteral("enter ") + path; }
  void fileScanBegins(const QString& path, int) override { events << QStringLiteral("scan ") + path; }
  void entryFound(const QString& folder, const WalkEntry& entry) override {
    // The path is the folder and the name joined by one '/'. The check at the end of the sizes
    // test relies on this join not producing a doubled slash.
    const QString path = folder + u'/' + entry.name;
    events << QStringLiteral("file ") + path;
    found << path;
    entries << entry;
    if (afterEntry) afterEntry();
  }
  void folderLeft(const QString& path, int) override { events << QStringLiteral("leave ") + path; }

  // Strips the root and one more character for the separator, then sorts, so tests do not depend
  // on listing order. For root "/t" and path "/t/sub/x" the result is "sub/x".
  QStringList relativeFound(const QString& root) const {
    QStringList names;
    for (const QString& path : found) names << path.mid(root.size() + 1);
    names.sort();
    return names;
  }
  // Returns the first entry with that bare name, or nullptr if there is none. The pointer points
  // into entries and holds only while entries is unchanged.
  const WalkEntry* entryNamed(const QString& name) const {
    for (const WalkEntry& entry : entries)
      if (entry.name == name) return &entry;
    return nullptr;
  }
};

// Runs a single walk with a plain Progress, expects it to succeed, and returns the sorted paths
// relative to root.
QStringList walkNames(const QString& root, quint8 mask, const QString& pattern = QStringLiteral("*.*")) {
  RecordingVisitor visitor;
  WalkRequest request;
  request.fileMask = mask;
  request.pattern = pattern;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  EXPECT_TRUE(walk.walk(root));
  return visitor.relativeFound(root);
}

// Each row pairs attribute bits with a mask. Hidden passes the all-entries and quick-clean masks
// but not the duplicates or by-date masks. System passes only all-entries among these. A folder
// passes the sub-folder mask, but a hidden folder fails it.
TEST(AttributeMask, LeavesOutEveryHiddenSystemOrFolderBitTheMaskLacks) {
  struct Case {
    quint8 attributes;
    quint8 mask;
    bool passes;
  };
  const Case cases[] = {
      {0, kFilesByDateMask, true},
      {ReadOnlyAttribute | ArchiveAttribute, kFilesByDateMask, true},
      {HiddenAttribute, kAllEntriesMask, true},
      {HiddenAttribute, kQuickCleanMask, true},
      {HiddenAttribute, kDuplicatesMask, false},
      {HiddenAttribute, kFilesByDateMask, false},
      {SystemAttribute, kAllEntriesMask, true},
      {SystemAttribute, kQuickCleanMask, false},
      {DirectoryAttribute, kSubFolderMask, true},
      {DirectoryAttribute, kQuickCleanMask, false},
      {DirectoryAttribute | HiddenAttribute, kSubFolderMask, false},
      {DirectoryAttribute | HiddenAttribute, kAllEntriesMask, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(passesMask(c.attributes, c.mask), c.passes) << int(c.attributes) << " with mask " << int(c.mask);
}

// "*.*" matches "README" and "readme.*" matches "readme", so a dot in the pattern does not require
// a dot in the name. "*.doc" rejects "report.docx", so the whole name must match. Case is ignored.
TEST(FilePattern, MatchesWildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"README", "*.*", true},         {"a.txt", "*.*", true},           {"Report.DOC", "*.doc", true},
      {"report.docx", "*.doc", false}, {"report.doc", "r?port.*", true}, {"readme", "readme.*", true},
      {"notes.txt", "*.t?t", true},    {"notes.tx", "*.t?t", false},     {"ab", "a*b*", true},
      {"x.tmp", "~*.tmp", false},      {"~x.TMP", "~*.tmp", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
        << c.name << " " << c.pattern;
}

// Under the all-entries mask, .secret is handed over as an entry but .secret/inside.txt never is,
// so the folder is not entered. The duplicates and by-date masks leave out hidden files and folder
// entries while still walking into sub.
TEST(DirectoryWalk, NeverEntersAHiddenFolderAndCountsHiddenFilesOnlyWhereTheMaskSaysSo) {
  TempTree tree;
  tree.file(QStringLiteral("plain.txt"), "x");
  tree.file(QStringLiteral(".hidden.txt"), "x");
  tree.file(QStringLiteral(".secret/inside.txt"), "x");
  tree.file(QStringLiteral("sub/deeper.txt"), "x");

  const QStringList all = walkNames(tree.root(), kAllEntriesMask);
  EXPECT_EQ(all, (QStringList{QStringLiteral(".hidden.txt"), QStringLiteral(".secret"), QStringLiteral("plain.txt"),
                              QStringLiteral("sub"), QStringLiteral("sub/deeper.txt")}));
  EXPECT_TRUE(walkNames(tree.root(), kQuickCleanMask).contains(QStringLiteral(".hidden.txt")));
  for (quint8 mask : {kDuplicatesMask, kFilesByDateMask}) {
    EXPECT_EQ(walkNames(tree.root(), mask),
              (QStringList{QStringLiteral("plain.txt"), QStringLiteral("sub/deeper.txt")}))
        << int(mask);
  }
}

// The default request hands over no folder entries: there is no "file …/sub" event. The events
// show sub entered, scanned and left before the root's own file scan begins.
TEST(DirectoryWalk, WalksSubFoldersBeforeTheFolderOwnFilesAndFoldersOnlyWithTheirBit) {
  TempTree tree;
  tree.file(QStringLiteral("a.txt"), "1");
  tree.file(QStringLiteral("sub/b.txt"), "22");
  RecordingVisitor visitor;
  Progress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  const QString r = tree.root();
  EXPECT_EQ(visitor.events,
            (QStringList{QStringLiteral("enter ") + r, QStringLiteral("enter ") + r + "/sub",
                         QStringLiteral("scan ") + r + "/sub", QStringLiteral("file ") + r + "/sub/b.txt",
                         QStringLiteral("leave ") + r + "/sub", QStringLiteral("scan ") + r,
                         QStringLiteral("file ") + r + "/a.txt", QStringLiteral("leave ") + r}));
}

TEST(DirectoryWalk, HandsOverSizesAttributesAndStampsOfEachEntry) {
  TempTree tree;
  // This file has 1234 bytes, a size checked below.
  tree.file(QStringLiteral("data.bin"), 1234, 'x');
  const QString readOnly = tree.file(QStringLiteral("locked.txt"), "abc");
  // With no write bit for anyone, the entry is expected to carry ReadOnlyAttribute alone.
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  // The access time and write time set here come back as accessStamp and writeStamp through
  // dosStampFromEpoch.
  tree.setTimes(QStringLiteral("data.bin"), 1000000000, 1100000000);
  QFile big(tree.path(QStringLiteral("big.iso")));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(qint64(5) << 30));  // sparse: a 5 GB size without the disk space
  big.close();
  tree.folder(QStringLiteral("sub"));

  RecordingVisitor visitor;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  // The root is given with a trailing slash on purpose; the last check of this test uses it.
  ASSERT_TRUE(walk.walk(tree.root() + QStringLiteral("/")));

  const WalkEntry* data = visitor.entryNamed(QStringLiteral("data.bin"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->size, 1234);
  // A plain writable file is expected to carry no attribute bits at all, not even the archive bit.
  EXPECT_EQ(data->attributes, 0);
  EXPECT_EQ(data->accessStamp, dosStampFromEpoch(1000000000));
  EXPECT_EQ(data->writeStamp, dosStampFromEpoch(1100000000));
  EXPECT_NE(data->inode, 0u);
  EXPECT_EQ(visitor.entryNamed(QStringLiteral("big.iso"))->size, qint64(5) << 30);
  EXPECT_EQ(visitor.entryNamed(QStringLiteral("locked.txt"))->attributes, ReadOnlyAttribute);
  EXPECT_TRUE(visitor.entryNamed(QStringLiteral("sub"))->isFolder());
  // The trailing slash of the root is not doubled in the paths handed over.
  EXPECT_TRUE(visitor.found.contains(tree.root() + QStringLiteral("/data.bin")));
}

TEST(DirectoryWalk, NeverFollowsALinkNeitherInALoopNorOutOfTheTree) {
  TempTree outside;
  outside.file(QStringLiteral("elsewhere.txt"), "x");
  TempTree tree;
  tree.file(QStringLiteral("loop/file.txt"), "x");
  // loop/back points to its own parent, which would make a cycle if the walk followed it. out
  // points into a separate temporary tree.
  ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("loop")), tree.path(QStringLiteral("loop/back"))));
  ASSERT_TRUE(QFile::link(outside.root(), tree.path(QStringLiteral("out"))));

  // The links are system entries: handed over as themselves with mask 63, never entered.
  RecordingVisitor visitor;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  EXPECT_EQ(visitor.relativeFound(tree.root()), (QStringList{QStringLiteral("loop"), QStringLiteral("loop/back"),
                                                             QStringLiteral("loop/file.txt"), QStringLiteral("out")}));
  // The link to a folder carries the system bit without the folder bit, so it is reported as a
  // system entry and not as a folder to enter.
  EXPECT_EQ(visitor.entryNamed(QStringLiteral("out"))->attributes & (SystemAttribute | DirectoryAttribute),
            SystemAttribute);
  // There are exactly two enters, the root and loop. Neither back nor out is entered.
  EXPECT_EQ(visitor.events.filter(QStringLiteral("enter ")).size(), 2);
  // With the duplicates mask only the real file is left: the links and the loop folder entry fail
  // that mask.
  EXPECT_EQ(walkNames(tree.root(), kDuplicatesMask), QStringList{QStringLiteral("loop/file.txt")});
}

// A bind mount of a folder onto a folder of the same tree, in a mount namespace of this
// thread's own, so no other process sees it; unmounted before the tree is removed.
class BindMount {
 public:
  BindMount(const QString& source, const QString& target) : target_(QFile::encodeName(target)) {
    // Each step runs only if the one before it succeeded. The mount propagation of the new
    // namespace is made private recursively first, so the bind stays inside this namespace. Any
    // failure leaves mounted_ false, and the test then skips.
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(QFile::encodeName(source).constData(), target_.constData(), nullptr, MS_BIND, nullptr) == 0;
  }
  ~BindMount() {
    // MNT_DETACH unmounts even while the target is busy.
    if (mounted_) umount2(target_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  QByteArray target_;
  bool mounted_ = false;
};

// The bind shows the whole tree again at a/view on the same device, so a device number alone
// cannot tell it apart. The walk has to refuse it by mount, as the DriveBoundary cases show.
TEST(DirectoryWalk, NeverEntersABindMountThoughItSharesTheDeviceOfTheTree) {
  TempTree tree;
  tree.file(QStringLiteral("a/file.txt"), "x");
  tree.folder(QStringLiteral("a/view"));
  const BindMount bind(tree.root(), tree.path(QStringLiteral("a/view")));
  if (!bind.mounted()) GTEST_SKIP() << "no right to mount here";
  // This confirms the bind is live before the test asserts that the walk ignores it.
  ASSERT_TRUE(QFile::exists(tree.path(QStringLiteral("a/view/a/file.txt"))));
  EXPECT_EQ(walkNames(tree.root(), kDuplicatesMask), QStringList{QStringLiteral("a/file.txt")});
}

TEST(DirectoryWalk, SkipsAFolderItCannotEnterAndWalksItsSiblings) {
  TempTree tree;
  tree.file(QStringLiteral("closed/inside.txt"), "x");
  tree.file(QStringLiteral("open/visible.txt"), "x");
  // Clearing every permission bit leaves a folder that an ordinary user can neither list nor
  // enter.
  ASSERT_TRUE(QFile::setPermissions(tree.path(QStringLiteral("closed")), QFileDevice::Permissions()));
  testkit::ScriptedDialogs dialogs;
  QStringList names;
  {
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    // This checks that listing really fails under the guard, so the walk result proves something
    // even when the test runs with rights that would bypass permission bits.
    ASSERT_TRUE(QDir(tree.path(QStringLiteral("closed"))).entryList(QDir::Files).isEmpty());
    names = walkNames(tree.root(), kDuplicatesMask);
  }
  // Owner rights are restored so the temporary tree can be removed afterwards.
  QFile::setPermissions(tree.path(QStringLiteral("closed")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(names, QStringList{QStringLiteral("open/visible.txt")});
  // The unreadable folder is skipped without any dialog.
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST(DirectoryWalk, RefusesARootOnAPseudoFileSystem) {
  RecordingVisitor visitor;
  Progress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  // A root on /proc is refused: walk returns false before any visitor call, not even an enter.
  EXPECT_FALSE(walk.walk(QStringLiteral("/proc")));
  EXPECT_TRUE(visitor.events.isEmpty());
}

TEST(DirectoryWalk, AbortUnwindsEveryOpenLevelAtOnceAndKeepsWhatWasFound) {
  TempTree tree;
  tree.file(QStringLiteral("a/b/c/one.txt"), "x");
  tree.file(QStringLiteral("a/b/c/two.txt"), "x");
  tree.file(QStringLiteral("a/b/later.txt"), "x");
  tree.file(QStringLiteral("z/other.txt"), "x");
  tree.file(QStringLiteral("top.txt"), "x");
  RecordingVisitor visitor;
  Progress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  // Cancels right after the first entry is handed over. walk still returns true, because an abort
  // is not a failure.
  visitor.afterEntry = [&progress] { progress.cancel(); };
  ASSERT_TRUE(walk.walk(tree.root()));

  EXPECT_TRUE(progress.cancelled());
  ASSERT_EQ(visitor.found.size(), 1);  // the first file found, nothing after the abort
  const QStringList leaves = visitor.events.filter(QStringLiteral("leave "));
  // Every folder entered is also left, so the levels still open at the abort are unwound and not
  // dropped.
  EXPECT_EQ(leaves.size(), visitor.events.filter(QStringLiteral("enter ")).size());
  EXPECT_TRUE(visitor.events.last() == QStringLiteral("leave ") + tree.root());
  // Nothing is entered or scanned once the flag is up.
  const qsizetype abortedAt = visitor.events.indexOf(QStringLiteral("file ") + visitor.found.first());
  // Every event after the aborting entry is a leave.
  for (qsizetype i = abortedAt + 1; i < visitor.events.size(); ++i)
    EXPECT_TRUE(visitor.events[i].startsWith(QStringLiteral("leave "))) << visitor.events[i].toStdString();
}

// A report once per folder (and again when a folder's files follow its sub-folders), a pump
// after each entry.
TEST(DirectoryWalk, ShowsEachFolderAsProgressAndPumpsAfterEveryEntry) {
  TempTree tree;
  tree.file(QStringLiteral("sub/one.txt"), "x");
  tree.file(QStringLiteral("sub/two.txt"), "x");
  tree.file(QStringLiteral("three.txt"), "x");
  RecordingVisitor visitor;
  testkit::RecordingProgress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  // The root appears twice: once on entry and again when its own files come after sub.
  EXPECT_EQ(progress.items(), (QStringList{tree.root(), tree.path(QStringLiteral("sub")), tree.root()}));
  // Three files are handed over, so there are at least three pumps. Further pumps are allowed.
  EXPECT_GE(progress.pumps, 3);
}

TEST(DirectoryWalk, EachReportCountsTheFilesAndBytesHandedOverSoFarOverEveryRoot) {
  TempTree first;
  first.file(QStringLiteral("sub/one.txt"), 10, 'a');
  first.file(QStringLiteral("sub/two.txt"), 20, 'b');
  first.file(QStringLiteral("three.txt"), 5, 'c');
  TempTree second;
  second.file(QStringLiteral("four.txt"), 7, 'd');
  RecordingVisitor visitor;
  testkit::RecordingProgress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  // Two roots are walked in one call, so the counters carry over from the first root into the
  // second.
  walk.walkRoots({{first.root(), first.root()}, {second.root(), second.root()}});
  QStringList counts;
  for (const ProgressStatus& status : progress.reports)
    counts << QStringLiteral("%1 %2 %3").arg(status.item).arg(status.itemsDone).arg(status.bytesDone);
  // The root's files come after its sub-folder's; the second root goes on from the first.
  EXPECT_EQ(counts, (QStringList{first.root() + QStringLiteral(" 0 0"), first.path(QStringLiteral("sub")) + " 0 0",
                                 first.root() + QStringLiteral(" 2 30"), second.root() + QStringLiteral(" 3 35")}));
}

TEST(DirectoryWalk, WalksRootsInOrderSkippingNotReadyDrivesSilentlyAndReportingMissingFolders) {
  TempTree ready;
  ready.file(QStringLiteral("r.txt"), "x");
  TempTree notReady;
  notReady.file(QStringLiteral("n.txt"), "x");
  testkit::FakeDriveTable drives;
  // The table holds "/" as a fixed drive and the notReady tree's root as a removable drive that is
  // marked not ready. The ready tree has no entry of its own.
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  drives.add(notReady.root(), platform::DriveKind::Removable);
  drives.setReady(notReady.root(), false);
  testkit::ScriptedDialogs dialogs;

  const QString missing = ready.path(QStringLiteral("gone"));
  RecordingVisitor visitor;
  QStringList perRoot;
  testkit::RecordingProgress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  // Roots are walked in the order given. The text of two roots differs from their path by a
  // trailing space, and the callback records path.
  walk.walkRoots({{notReady.root(), notReady.root() + u' '}, {missing, missing}, {ready.root(), ready.root() + u' '}},
                 [&perRoot](const WalkRoot& root) { perRoot << root.path; });

  // The per-root callback runs only for the root that was walked, not for the skipped one or the
  // missing one.
  EXPECT_EQ(perRoot, QStringList{ready.root()});
  EXPECT_EQ(visitor.found, QStringList{ready.path(QStringLiteral("r.txt"))});
  // Only the missing folder produces a failure; the drive that is not ready is skipped silently.
  EXPECT_EQ(progress.failures, QStringList{QStringLiteral("Can't open drive ") + missing});
  EXPECT_TRUE(dialogs.shown().isEmpty());  // the progress shows the failure, in its own way
}

TEST(DirectoryWalk, AfterAnAbortTheLaterRootsAreNeitherOpenedNorReported) {
  TempTree first, later;
  first.file(QStringLiteral("a.txt"), "x");
  later.file(QStringLiteral("b.txt"), "x");
  const QString missing = later.path(QStringLiteral("gone"));
  RecordingVisitor visitor;
  QStringList perRoot;
  testkit::RecordingProgress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  // The first entry of the first root cancels the whole run.
  visitor.afterEntry = [&progress] { progress.cancel(); };
  walk.walkRoots({{first.root(), first.root()}, {missing, missing}, {later.root(), later.root()}},
                 [&perRoot](const WalkRoot& root) { perRoot << root.path; });
  // After the abort, the missing root is not tried, so no failure is reported for it, and the
  // later root is never entered.
  EXPECT_EQ(perRoot, QStringList{first.root()});
  EXPECT_EQ(visitor.events.filter(QStringLiteral("enter ")), QStringList{QStringLiteral("enter ") + first.root()});
  EXPECT_TRUE(progress.failures.isEmpty());
}

TEST(DriveBoundary, TheMountTellsAnotherDriveAndTheDeviceOnlyWithoutMountIds) {
  // Builds a status holding only a device and a mount id. A mount id of 0 stands for an id that is
  // unknown.
  const auto onDrive = [](quint64 device, quint64 mountId) {
    platform::EntryStatus status;
    status.device = device;
    status.mountId = mountId;
    return status;
  };
  struct Case {
    const char* what;
    platform::EntryStatus entry;
    bool another;
  } cases[] = {
      {"same device, same mount", onDrive(1, 10), false},
      {"btrfs sub-volume: another device, same mount", onDrive(2, 10), false},
      {"bind mount: same device, another mount", onDrive(1, 11), true},
      {"another file system", onDrive(2, 11), true},
      {"no mount id: another device", onDrive(2, 0), true},
      {"no mount id: same device", onDrive(1, 0), false},
  };
  const platform::EntryStatus root = onDrive(1, 10);
  // When both sides have a mount id, the mount decides and the device is ignored, so a btrfs
  // sub-volume counts as the same drive. When the entry has no id, the device decides.
  for (const Case& c : cases) EXPECT_EQ(platform::isOtherMount(c.entry, root), c.another) << c.what;
  // A root without a mount id also falls back to the device: 2 against 1 counts as another drive
  // even though the entry has an id.
  EXPECT_TRUE(platform::isOtherMount(onDrive(2, 10), onDrive(1, 0)));
}

TEST(DirectoryWalk, WalksABtrfsSubVolumeThatIsNotMountedOnItsOwn) {
  TempTree tree;
  const QString mountPoint = tree.folder(QStringLiteral("volume"));
  const testkit::TestMount volume =
      testkit::TestMount::btrfsWithSubVolume(tree.path(QStringLiteral("btrfs.img")), mountPoint);
  // Mounting a btrfs image needs rights the runner may lack, so the test skips and does not fail.
  if (!volume.mounted()) GTEST_SKIP() << volume.skipReason().toStdString();
  tree.file(QStringLiteral("volume/top.txt"), "x");
  tree.file(QStringLiteral("volume/sub/inner/deep.txt"), "x");
  const QString nested = tree.folder(QStringLiteral("volume/nested"));
  // A separate tmpfs mounted below the btrfs mount is expected to be refused as another mount.
  const testkit::TestMount other = testkit::TestMount::tmpfs(nested, 1 << 20);
  ASSERT_TRUE(other.mounted()) << other.skipReason().toStdString();
  tree.file(QStringLiteral("volume/nested/elsewhere.txt"), "x");
  // The btrfs contents, including sub/inner, are walked, while nested/elsewhere.txt on the tmpfs
  // is absent.
  EXPECT_EQ(walkNames(mountPoint, kDuplicatesMask),
            (QStringList{QStringLiteral("sub/inner/deep.txt"), QStringLiteral("top.txt")}));
}

TEST(DirectoryWalk, ANameThatIsNotUtf8IsHandedOverWithItsOwnBytes) {
  TempTree tree;
  // latin comes from raw bytes that are not valid UTF-8, while marked is a valid UTF-8 name. The
  // two must stay distinct paths.
  const QString latin = platform::decodePath(QByteArray("caf\xE9"));
  const QString marked = QString::fromUtf8("caf\xEF\xBF\xBD");
  tree.file(QStringLiteral("d/") + latin + QStringLiteral("/") + latin + QStringLiteral(".txt"), "latin");
  tree.file(QStringLiteral("d/") + marked + QStringLiteral(".txt"), "marked");
  RecordingVisitor visitor;
  Progress progress;
  DirectoryWalk walk(WalkRequest{}, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  QStringList found = visitor.found;
  found.sort();
  const QStringList expected{tree.path(QStringLiteral("d/") + latin + u'/' + latin + QStringLiteral(".txt")),
                             tree.path(QStringLiteral("d/") + marked + QStringLiteral(".txt"))};
  // Both sides are sorted, so the comparison ignores listing order.
  ASSERT_EQ(found, expected);
  // Each path reaches its own file again.
  platform::EntryStatus status;
  ASSERT_TRUE(platform::pathStatus(found[0], &status));
  // Each found path must reach its own file. The sizes tell them apart: 5 bytes of "latin" and 6
  // bytes of "marked".
  EXPECT_EQ(status.size, 5);
  ASSERT_TRUE(platform::pathStatus(found[1], &status));
  EXPECT_EQ(status.size, 6);
}

TEST(DirectoryWalk, GivesARootWhoseListingIsEmptyNoFileScanWhenAsked) {
  TempTree tree;
  tree.file(QStringLiteral(".only-hidden"), "x");
  RecordingVisitor visitor;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  // With only a hidden file present, the root gets enter and leave but no scan, even though the
  // all-entries mask would pass that file.
  request.skipFilesWhenListingIsEmpty = true;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  EXPECT_EQ(visitor.events,
            (QStringList{QStringLiteral("enter ") + tree.root(), QStringLiteral("leave ") + tree.root()}));

  tree.file(QStringLiteral("plain.txt"), "x");  // a root holding only files is scanned
  RecordingVisitor second;
  DirectoryWalk again(request, second, progress);
  ASSERT_TRUE(again.walk(tree.root()));
  // Once plain.txt exists the root is scanned, and both files are handed over: the hidden file and
  // plain.txt.
  EXPECT_EQ(second.found.size(), 2);
}

TEST(DirectoryWalk, WalksATreeDeeperThanTheOpenFileLimit) {
  TempTree tree;
  constexpr int kDepth = 600;
  QString relative;
  for (int level = 0; level < kDepth; ++level) {
    relative += QStringLiteral("d/");
    tree.file(relative + QStringLiteral("f"), "x");  // each level has a file scanned after its sub-folder
  }
  tree.file(QStringLiteral("d/sibling/s"), "x");  // walked after the deep chain has returned

  // The open-file limit of 48 is far below the 600 levels, so the walk cannot keep one descriptor
  // per level.
  testkit::LoweredFileLimit limit(48);
  RecordingVisitor visitor;
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  // The count is 600 chain levels plus the root plus d/sibling, which gives 602.
  EXPECT_EQ(visitor.events.filter(QStringLiteral("enter ")).size(), kDepth + 2);
  int files = 0;
  for (const WalkEntry& entry : visitor.entries) files += entry.isFolder() ? 0 : 1;
  // The count is one file per level plus d/sibling/s, which gives 601.
  EXPECT_EQ(files, kDepth + 1);
  EXPECT_TRUE(visitor.found.contains(tree.path(QStringLiteral("d/sibling/s"))));
}

TEST(DirectoryWalk, AnUpperFolderReplacedDuringTheWalkIsNotWalkedOnTheWayBack) {
  TempTree tree;
  constexpr int kDepth = 40;
  const QByteArray intruder = "not walked";
  QString relative;
  for (int level = 1; level <= kDepth; ++level) {
    relative += QStringLiteral("l%1/").arg(level);
    tree.file(relative + QStringLiteral("f"), "x");
  }
  tree.file(QStringLiteral("sibling/s"), "x");
  const QString deepest = tree.path(relative + QStringLiteral("f"));

  // At 40 levels under a limit of 48, upper levels must be closed on the way down and opened again
  // on the way back, which is when the replacement matters.
  testkit::LoweredFileLimit limit(48);
  RecordingVisitor visitor;
  visitor.afterEntry = [&] {
    // Runs once, only when the deepest file has just been handed over.
    if (visitor.found.last() != deepest) return;
    // Another folder takes l1's name, with the same names inside down to l10.
    ASSERT_TRUE(QDir().rename(tree.path(QStringLiteral("l1")), tree.path(QStringLiteral("moved"))));
    // The intruder content is 10 bytes long, and every other file here is 1 byte, so the size
    // check below can spot it.
    tree.file(QStringLiteral("l1/l2/l3/l4/l5/l6/l7/l8/l9/l10/f"), intruder);
  };
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  Progress progress;
  DirectoryWalk walk(request, visitor, progress);
  ASSERT_TRUE(walk.walk(tree.root()));
  ASSERT_TRUE(visitor.found.contains(deepest));
  for (const WalkEntry& entry : visitor.entries) EXPECT_NE(entry.size, intruder.size()) << "the other folder's file";
  // The replaced branch is dropped, but the walk still goes on to the root's other children.
  EXPECT_TRUE(visitor.found.contains(tree.path(QStringLiteral("sibling/s"))));
}

}  // namespace
}  // namespace tessaly
