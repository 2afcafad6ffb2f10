// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/listed_entry_acts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/folder_removal.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/access_rights.h"
#include "support/temp_tree.h"

namespace tessaly::platform {
namespace {

using testkit::TempTree;

// The snapshot is taken before any change, so it stands for what the listing saw. A failed status
// only records an expectation and returns whatever snapshot the empty status gives, so the
// remaining checks still run.
FileSnapshot snapshotOf(const QString& path) {
  EntryStatus status;
  EXPECT_TRUE(pathStatus(path, &status)) << path.toStdString();
  return status.snapshot();
}

// True only when pathStatus can read an entry at the path. It is used after a removal to tell
// whether the name still holds something.
bool exists(const QString& path) {
  EntryStatus status;
  return pathStatus(path, &status);
}

// Sets the hook for one test and takes it away after.
class HookForTest {
 public:
  // The hook is cleared with an empty one in the destructor, so a test that fails part-way still
  // leaves no hook behind for the next test.
  explicit HookForTest(BeforeActHook hook) { setBeforeActHook(std::move(hook)); }
  ~HookForTest() { setBeforeActHook({}); }
};

// What became of a listed file after another program acted on it: removal and opening both
// refuse anything but the file the listing saw.
TEST(ListedEntryActs, OnlyTheListedFileUnchangedIsRemovedOrOpened) {
  // Each case pairs a change with the result that both removing and opening must give.
  // nameHoldsSomething says whether the name still leads to an entry after the change, which
  // decides what a refused removal must leave in place.
  struct Case {
    const char* name;
    std::function<void(TempTree& tree, const QString& path)> change;
    ActResult result;
    bool nameHoldsSomething = true;  // after the change
  };
  const Case cases[] = {
      {"unchanged", [](TempTree&, const QString&) {}, ActResult::Done},
      {"grown",
       [](TempTree& tree, const QString& path) { tree.file(QDir(tree.root()).relativeFilePath(path), "longer"); },
       ActResult::Changed},
      {"replaced by a file of its size",
       [](TempTree& tree, const QString& path) {
         // The replacement holds three bytes, the same size as "abc". A check on size alone would
         // pass it, so the expected Changed result has to come from more of the snapshot than the
         // size.
         const QString other = tree.file("other", "abc");
         QFile::remove(path);
         QFile::rename(other, path);
       },
       ActResult::Changed},
      {"gone", [](TempTree&, const QString& path) { QFile::remove(path); }, ActResult::Changed, false},
      {"replaced by a link to a file of its size",
       [](TempTree& tree, const QString& path) {
         QFile::remove(path);
         // The link's target is also three bytes. Expecting Changed means the act must not follow
         // a link that stands where the listed file was.
         QFile::link(tree.file("target", "abc"), path);
       },
       ActResult::Changed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case runs once removing and once opening, each in a fresh tree, so one act's effect
    // never reaches the other run.
    for (const bool opening : {false, true}) {
      TempTree tree;
      const QString path = tree.file("f.txt", "abc");
      const FileSnapshot listed = snapshotOf(path);
      c.change(tree, path);
      QString reason;
      // The folder is opened after the change, and both acts work on the name "f.txt" inside that
      // open folder rather than on the full path.
      const OpenFolder folder = openFolderPath(tree.root(), &reason);
      QFile file;
      EntryStatus opened;
      const ActResult result = opening ? openListedFile(folder, "f.txt", listed, &file, &opened, &reason)
                                       : removeListedEntry(folder, "f.txt", listed, &reason);
      EXPECT_EQ(result, c.result) << (opening ? "open" : "remove");
      // Only a done open is read. Both the contents and the status of the open file must match
      // what was listed.
      if (result == ActResult::Done && opening) {
        EXPECT_EQ(file.readAll(), "abc");
        EXPECT_EQ(opened.snapshot(), listed);
      }
      // The file stays closed unless the act was an open that returned Done. A refused open must
      // not leave a handle behind.
      EXPECT_EQ(file.isOpen(), opening && c.result == ActResult::Done);
      // Removing takes the listed file and leaves anything else alone.
      if (!opening) {
        // Worked through the cases: "unchanged" is Done, so the name is gone. "gone" is Changed
        // with nothing at the name, so it reads false. Every other Changed case keeps its new
        // entry, so it reads true.
        EXPECT_EQ(exists(path), c.result == ActResult::Changed && c.nameHoldsSomething);
      }
    }
  }
}

// The file opened is the one checked, even when the name changes hands between the check and
// the open: the open file itself is looked at.
TEST(ListedEntryActs, AFileSwappedInBetweenTheCheckAndTheOpenIsNotRead) {
  TempTree tree;
  const QString path = tree.file("f.txt", "listed");
  const FileSnapshot listed = snapshotOf(path);
  const OpenFolder folder = openFolderPath(tree.root(), nullptr);
  int calls = 0;
  // The hook runs between the check and the open. It moves the listed file aside and writes a
  // different file under the same name, so only a look at the opened file itself can find the
  // swap.
  const HookForTest swap([&](Act act, const char* name) {
    ++calls;
    EXPECT_EQ(act, Act::Open);
    EXPECT_STREQ(name, "f.txt");
    QFile::rename(path, tree.path("listed.txt"));
    tree.file("f.txt", "swapped");
  });
  QFile file;
  EntryStatus opened;
  EXPECT_EQ(openListedFile(folder, "f.txt", listed, &file, &opened, nullptr), ActResult::Changed);
  // The hook is called exactly once, for Act::Open on "f.txt". The removal path is never touched
  // here.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(file.isOpen());
}

TEST(ListedEntryActs, AFolderThatCannotBeWrittenRefusesWithTheHostsReason) {
  TempTree tree;
  const QString path = tree.file("locked/f.txt", "abc");
  const FileSnapshot listed = snapshotOf(path);
  // The folder is opened while it can still be written, so only the later removal meets the lost
  // write permission.
  const OpenFolder folder = openFolderPath(tree.path("locked"), nullptr);
  // With read and execute only, entries can still be listed and reached, but none can be unlinked
  // from the folder.
  ASSERT_TRUE(QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  QString reason;
  ActResult result;
  {
    const testkit::PermissionBitsApply asAnOrdinaryUser;
    result = removeListedEntry(folder, "f.txt", listed, &reason);
  }
  // Write permission is restored before the checks, so the temporary tree can be removed whatever
  // they find.
  QFile::setPermissions(tree.path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(result, ActResult::Failed);
  // The reason is the host's own text for EACCES, not a message of the program's own.
  EXPECT_EQ(reason, systemErrorText(EACCES));
  EXPECT_TRUE(exists(path));
}

TEST(ListedEntryActs, TheRealPathOfAFolderResolvesLinksAndIsEmptyOnceTheFolderIsGone) {
  TempTree tree;
  tree.folder("real/sub");
  ASSERT_TRUE(QFile::link(tree.path("real"), tree.path("alias")));
  const OpenFolder viaLink = openFolderPath(tree.path("alias/sub"), nullptr);
  // The real path resolves the "alias" link, so it names "real/sub" however the folder was reached
  // when opened.
  EXPECT_EQ(folderRealPath(viaLink), resolvedPath(tree.path("real/sub")));
  ASSERT_TRUE(QDir(tree.path("real/sub")).removeRecursively());
  // Once the folder is deleted, the handle is still held but yields an empty string.
  EXPECT_EQ(folderRealPath(viaLink), QString());
}

}  // namespace
}  // namespace tessaly::platform
