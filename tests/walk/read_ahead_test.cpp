// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/walk/tree_walker.h"
#include "support/access_rights.h"
#include "support/lowered_file_limit.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Writes down every event with every fact of every entry, so two walks compare in full.
class FullRecord : public WalkVisitor {
 public:
  // cancelAtEvent is the event count at which progress is cancelled. -1 never matches, so the walk
  // runs to its end.
  explicit FullRecord(Progress& progress, int cancelAtEvent) : progress_(progress), cancelAtEvent_(cancelAtEvent) {}
  QStringList events;

  void folderEntered(const QString& path, int depth) override {
    note(QStringLiteral("enter %1 %2").arg(path).arg(depth));
  }
  void fileScanBegins(const QString& path, int depth) override {
    note(QStringLiteral("scan %1 %2").arg(path).arg(depth));
  }
  void folderLeft(const QString& path, int depth) override { note(QStringLiteral("leave %1 %2").arg(path).arg(depth)); }
  void entryFound(const QString& folder, const WalkEntry& e) override {
    // Every fact of the entry goes into one string, so comparing event lists compares all the
    // facts.
    note(
        QStringLiteral("found %1/%2 size %3 attributes %4 stamps %5 %6 %7 file %8:%9 written %10 on disk %11 links %12")
            .arg(folder, e.name)
            .arg(e.size)
            .arg(e.attributes)
            .arg(e.accessStamp)
            .arg(e.writeStamp)
            .arg(e.creationStamp)
            .arg(e.device)
            .arg(e.inode)
            .arg(e.modifiedNanoseconds)
            .arg(e.allocatedBytes)
            .arg(e.linkCount));
  }

 private:
  void note(const QString& event) {
    events << event;
    // Cancelling inside the visitor call that made the Nth event ties the abort to a point in the
    // event order and not to time. That is what lets serial and helped walks end identically.
    if (events.size() == cancelAtEvent_) progress_.cancel();
  }
  Progress& progress_;
  const int cancelAtEvent_;
};

// How the helpers take part: none, or some racing the walk, or some that look at every
// entry before the walk reaches it; the reserve helper idle, or called as when the disk is waited on.
struct Helping {
  const char* name;
  // Judging by the names in the table, the total helper count is the sum of the two numbers, and
  // the second number counts the reserves: {2, 1} is "three" with one reserve.
  ReadAheadHelpers helpers;
  bool helpersFirst;
  bool reservesCalled;
};
// No helpers at all; this is the reference every helped walk must equal.
constexpr Helping kSerial{"serial", {0, 0}, false, false};
constexpr Helping kHelping[] = {{"one helper first", {1, 0}, true, false},
                                {"three helpers first, the reserve called", {2, 1}, true, true},
                                {"three helpers first, the reserve idle", {2, 1}, true, false},
                                {"two helpers racing, the reserve called", {1, 1}, false, true},
                                {"eight helpers racing, the reserves called", {1, 7}, false, true}};

QStringList walkEvents(const QString& root, const WalkRequest& request, const Helping& helping,
                       int cancelAtEvent = -1) {
  Progress progress;
  FullRecord record(progress, cancelAtEvent);
  WalkTally tally;
  platform::OpenFolder folder = platform::OpenFolder::openRoot(root);
  platform::EntryStatus status;
  EXPECT_TRUE(folder.isOpen() && folder.status(&status));
  TreeWalker walker(request, record, progress, tally, helping.helpers);
  // Both test hooks are set before run, so they are in force from the first folder onward.
  walker.readAhead().waitForHelpersInTests(helping.helpersFirst);
  if (helping.reservesCalled) walker.readAhead().callReservesInTests();
  walker.run(std::move(folder), status, root);
  // The tally is appended last, so totals are compared along with the events.
  record.events << QStringLiteral("tally %1 files %2 bytes").arg(tally.files).arg(tally.bytes);
  return record.events;
}

WalkRequest requestOf(quint8 mask, const QString& pattern, bool enterHidden, bool skipEmptyRoot) {
  WalkRequest request;
  request.fileMask = mask;
  request.pattern = pattern;
  request.enterHiddenFolders = enterHidden;
  request.skipFilesWhenListingIsEmpty = skipEmptyRoot;
  return request;
}

// Every kind of entry a walk meets: nested and hidden folders, a folder wider than a helper's
// share, a chain deeper than the folders the helpers hold at once, links to a folder above
// and to a file, a pipe, a name that is not UTF-8, a folder that cannot be entered, and where
// mounting is allowed, the tree shown again inside itself.
class WalkTree : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.file(QStringLiteral("top.txt"), 3, 't');
    tree_.file(QStringLiteral("a/b/c/one.txt"), 10, '1');
    tree_.file(QStringLiteral("a/b/two.dat"), 20, '2');
    tree_.file(QStringLiteral("a/.hidden/in.txt"), 30, 'h');
    tree_.file(QStringLiteral("a/.dot.txt"), 4, 'd');
    tree_.folder(QStringLiteral("a/empty"));
    for (int i = 0; i < 150; ++i) tree_.file(QStringLiteral("wide/f%1.txt").arg(i), i, 'w');
    for (int i = 0; i < 5; ++i) tree_.file(QStringLiteral("wide/sub%1/x.txt").arg(i), i, 's');
    QString chain = QStringLiteral("chain");
    for (int level = 0; level < 24; ++level) {
      chain += QStringLiteral("/c%1").arg(level);
      tree_.file(chain + QStringLiteral("/f.txt"), level, 'c');
    }
    tree_.file(QStringLiteral("closed/inside.txt"), 5, 'x');
    tree_.setTimes(QStringLiteral("a/b/two.dat"), 946684800, 1700000000);
    const QByteArray base = QFile::encodeName(tree_.root());
    // a/up points to the tree root, which would make a loop if it were followed. a/to-top is a
    // link to a file.
    ASSERT_EQ(symlink("..", (base + "/a/up").constData()), 0);
    ASSERT_EQ(symlink("../top.txt", (base + "/a/to-top").constData()), 0);
    ASSERT_EQ(mkfifo((base + "/a/pipe").constData(), 0600), 0);
    // The name is built from raw bytes through decodeName, so the file on disk carries those exact
    // bytes.
    QFile odd(QFile::decodeName(base + "/a/caf\xe9.bin"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write("latin-1");
    odd.close();
    ASSERT_TRUE(QFile::setPermissions(tree_.path(QStringLiteral("closed")), QFileDevice::Permissions()));
    // The bind may fail without rights. The test goes on either way, since the serial and helped
    // walks see the same tree.
    mount_ = std::make_unique<testkit::TestMount>(
        testkit::TestMount::bind(tree_.root(), tree_.folder(QStringLiteral("a/view"))));
  }
  void TearDown() override {
    // The mount is removed and the owner rights restored before the temporary tree is removed.
    mount_.reset();
    QFile::setPermissions(tree_.path(QStringLiteral("closed")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  TempTree tree_;
  std::unique_ptr<testkit::TestMount> mount_;
};

TEST_F(WalkTree, HelpersChangeNothingTheWalkHandsOverNorItsOrder) {
  const struct {
    const char* name;
    WalkRequest request;
  } requests[] = {
      {"every entry, hidden folders too", requestOf(kAllEntriesMask, QStringLiteral("*.*"), true, true)},
      {"duplicates", requestOf(kDuplicatesMask, QStringLiteral("*.*"), false, false)},
      {"quick clean by pattern", requestOf(kQuickCleanMask, QStringLiteral("*.txt"), false, false)},
      {"folders only", requestOf(kSubFolderMask, QStringLiteral("*"), false, false)},
  };
  // This guard keeps closed unreadable for every walk in the loop.
  const testkit::PermissionBitsApply asAnOrdinaryUser;
  for (const auto& asked : requests) {
    const QStringList serial = walkEvents(tree_.root(), asked.request, kSerial);
    // The reference must have more than 200 events, far more than the 150 files in wide alone, so
    // a near-empty walk cannot pass.
    ASSERT_GT(serial.size(), 200) << asked.name;
    for (const Helping& helping : kHelping)
      EXPECT_EQ(walkEvents(tree_.root(), asked.request, helping), serial) << asked.name << ", " << helping.name;
  }
}

TEST_F(WalkTree, AnAbortAnywhereEndsTheWalkWhereTheWalkAloneWouldEnd) {
  const WalkRequest request = requestOf(kAllEntriesMask, QStringLiteral("*.*"), true, false);
  const testkit::PermissionBitsApply asAnOrdinaryUser;
  const qsizetype events = walkEvents(tree_.root(), request, kSerial).size();
  // A fixed seed makes the cancel points the same on every run.
  std::mt19937 chance(20261213);
  // Drawing from 1 to events - 1 puts every cancel before the last event, which 907 checks.
  std::uniform_int_distribution<int> someEvent(1, int(events) - 1);
  for (int round = 0; round < 12; ++round) {
    const int cancelAt = someEvent(chance);
    const QStringList serial = walkEvents(tree_.root(), request, kSerial, cancelAt);
    ASSERT_LT(serial.size(), events);
    for (const Helping& helping : kHelping)
      EXPECT_EQ(walkEvents(tree_.root(), request, helping, cancelAt), serial)
          << "cancelled at event " << cancelAt << ", " << helping.name;
  }
}

// The names and sizes a walk hands over when an upper folder of a deep chain is replaced
// while the walk is at the bottom, so it must open that folder again on the way back.
QStringList foundWhenAnUpperFolderIsReplaced(const Helping& helping) {
  TempTree tree;
  constexpr int kDepth = 40;
  QString relative;
  for (int level = 1; level <= kDepth; ++level) {
    relative += QStringLiteral("l%1/").arg(level);
    tree.file(relative + QStringLiteral("f"), level, 'x');
  }
  tree.file(QStringLiteral("sibling/s"), 1, 's');
  // relative ends with '/', so chopping one character gives the path of l40, the deepest folder.
  const QString bottom = tree.path(relative.chopped(1));
  // With 40 levels under a limit of 48, upper levels are reopened on the way back, after the
  // replacement.
  const testkit::LoweredFileLimit limit(48);
  Progress progress;
  class Replacing : public FullRecord {
   public:
    using FullRecord::FullRecord;
    std::function<void(const QString&)> onScan;
    void fileScanBegins(const QString& path, int depth) override {
      FullRecord::fileScanBegins(path, depth);
      onScan(path);
    }
  } record(progress, -1);
  record.onScan = [&](const QString& path) {
    // Acts only when the scan of the deepest folder begins, while every upper level is still on
    // the way back.
    if (path != bottom) return;
    EXPECT_TRUE(QDir().rename(tree.path(QStringLiteral("l1")), tree.path(QStringLiteral("moved"))));
    // File sizes in the chain equal their level, 1 to 40, so the 99-byte file marks the new l1's
    // contents.
    tree.file(QStringLiteral("l1/l2/l3/f"), 99, 'i');
  };
  WalkTally tally;
  platform::OpenFolder folder = platform::OpenFolder::openRoot(tree.root());
  platform::EntryStatus status;
  EXPECT_TRUE(folder.status(&status));
  const WalkRequest request = requestOf(kAllEntriesMask, QStringLiteral("*.*"), true, false);
  TreeWalker walker(request, record, progress, tally, helping.helpers);
  walker.readAhead().waitForHelpersInTests(helping.helpersFirst);
  if (helping.reservesCalled) walker.readAhead().callReservesInTests();
  walker.run(std::move(folder), status, tree.root());
  QStringList found;
  for (const QString& event : std::as_const(record.events))
    if (event.startsWith(QStringLiteral("found ")))
      found << event.section(u' ', 1, 1).mid(tree.root().size()) + u' ' + event.section(u' ', 3, 3);
  return found;
}

TEST(ReadAhead, AnUpperFolderReplacedWhileTheWalkIsBelowItIsNotWalkedOnTheWayBack) {
  const QStringList serial = foundWhenAnUpperFolderIsReplaced(kSerial);
  ASSERT_TRUE(serial.contains(QStringLiteral("/sibling/s 1")));
  ASSERT_FALSE(serial.contains(QStringLiteral("/l1/l2/l3/f 99")));
  // Each kind of helping must hand over the same names and sizes as the serial walk.
  for (const Helping& helping : kHelping) EXPECT_EQ(foundWhenAnUpperFolderIsReplaced(helping), serial) << helping.name;
}

}  // namespace
}  // namespace tessaly
