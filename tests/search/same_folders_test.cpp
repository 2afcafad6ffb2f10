// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/same_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <functional>

#include "core/search/content_phase.h"
#include "core/search/duplicate_search.h"
#include "group_paths.h"
#include "support/recording_progress.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// The default limits, at least 0 bytes, let every folder size through.
SearchSettings sameFolders(SizeLimits limits = {SizeCondition::LargerOrEqual, 0, 0}) {
  SearchSettings settings;
  settings.matchMode = MatchMode::SameFolders;
  settings.limits = limits;
  return settings;
}

// Scans the tree from its root and returns the groups as sorted paths relative to the root.
QList<QStringList> searchGroups(const testkit::TempTree& tree, Progress& progress,
                                const SearchSettings& settings = sameFolders()) {
  DuplicateSearch search(settings);
  search.scan({WalkRoot{tree.root(), tree.root()}}, progress);
  return testkit::groupsOf(search, tree.root());
}

// For tests that read no progress reports.
QList<QStringList> searchGroups(const testkit::TempTree& tree) {
  Progress progress;
  return searchGroups(tree, progress);
}

// Two copies of one tree, "a" and "b": files at the top, in a sub-folder and deeper, one empty.
void copiesOfOneTree(testkit::TempTree& tree) {
  // Each tree holds four files of 14, 5000, 9000 and 0 bytes over three folder levels.
  for (const QString& top : {QStringLiteral("a"), QStringLiteral("b")}) {
    tree.file(top + QStringLiteral("/notes.txt"), QByteArray("the same notes"));
    tree.file(top + QStringLiteral("/photos/one.jpg"), QByteArray(5000, 'p'));
    tree.file(top + QStringLiteral("/photos/raw/one.raw"), QByteArray(9000, 'r'));
    tree.file(top + QStringLiteral("/photos/empty.log"));
  }
}

const QList<QStringList> kOnlyTheTops{{QStringLiteral("a"), QStringLiteral("b")}};
const QList<QStringList> kOnlyThePhotos{{QStringLiteral("a/photos"), QStringLiteral("b/photos")}};

// One change made to a fresh pair of copies, and the groups expected after it.
struct ChangeCase {
  const char* what;
  std::function<void(testkit::TempTree&)> change;  // made to "b" after it was copied
  QList<QStringList> groups;
};

// A change inside a tree breaks the match for every folder that holds it, while untouched
// sub-folders can still match, as the change at the top shows. Names, empty files, empty folders
// and hidden files all count.
TEST(SameFolders, OnlyTreesWithTheSameNamesAndBytesAreCopies) {
  const ChangeCase cases[] = {
      {"unchanged: the copies are listed once, at the top, not again for their sub-folders", [](testkit::TempTree&) {},
       kOnlyTheTops},
      {"one byte of a deep file differs",
       [](testkit::TempTree& tree) {
         // Same length with one byte changed in the middle, so only reading the bytes tells the
         // files apart.
         QByteArray bytes(9000, 'r');
         bytes[4500] = 's';
         tree.file(QStringLiteral("b/photos/raw/one.raw"), bytes);
       },
       {}},
      {"one file has another name",
       [](testkit::TempTree& tree) {
         ::rename(tree.path(QStringLiteral("b/photos/raw/one.raw")).toLocal8Bit().constData(),
                  tree.path(QStringLiteral("b/photos/raw/One.raw")).toLocal8Bit().constData());
       },
       {}},
      {"an extra empty file", [](testkit::TempTree& tree) { tree.file(QStringLiteral("b/photos/raw/extra")); }, {}},
      {"an extra empty folder", [](testkit::TempTree& tree) { tree.folder(QStringLiteral("b/photos/raw/extra")); }, {}},
      {"an extra hidden file", [](testkit::TempTree& tree) { tree.file(QStringLiteral("b/photos/raw/.extra")); }, {}},
      {"a link beside the files",
       [](testkit::TempTree& tree) {
         // Even with the same link in both trees, no group results.
         ASSERT_EQ(::symlink("one.raw", tree.path(QStringLiteral("b/photos/raw/link")).toLocal8Bit().constData()), 0);
         ASSERT_EQ(::symlink("one.raw", tree.path(QStringLiteral("a/photos/raw/link")).toLocal8Bit().constData()), 0);
       },
       {}},
      {"a difference at the top leaves the sub-folders copies",
       [](testkit::TempTree& tree) { tree.file(QStringLiteral("b/notes.txt"), QByteArray("other notes!!!")); },
       kOnlyThePhotos},
      {"a file that is another name of its twin is the same file, and so the same bytes",
       [](testkit::TempTree& tree) {
         // b's one.jpg becomes a second name of a's, one file on disk with the same bytes, so the
         // tops still match.
         QFile::remove(tree.path(QStringLiteral("b/photos/one.jpg")));
         tree.hardLink(QStringLiteral("a/photos/one.jpg"), QStringLiteral("b/photos/one.jpg"));
       },
       kOnlyTheTops},
  };
  for (const ChangeCase& test : cases) {
    SCOPED_TRACE(test.what);
    // A fresh tree for each case keeps one change from reaching the next.
    testkit::TempTree tree;
    copiesOfOneTree(tree);
    test.change(tree);
    EXPECT_EQ(searchGroups(tree), test.groups);
  }
}

// c holds the photos tree plus a file of its own, so c is no copy of a or b. c/photos still joins
// a/photos and b/photos in a second group beside the top pair.
TEST(SameFolders, ACopyOfANestedFolderElsewhereIsListedWithTheNestedCopies) {
  testkit::TempTree tree;
  copiesOfOneTree(tree);
  tree.file(QStringLiteral("c/photos/one.jpg"), QByteArray(5000, 'p'));
  tree.file(QStringLiteral("c/photos/raw/one.raw"), QByteArray(9000, 'r'));
  tree.file(QStringLiteral("c/photos/empty.log"));
  tree.file(QStringLiteral("c/other.txt"), QByteArray("c alone"));
  const QList<QStringList> expected{
      {QStringLiteral("a"), QStringLiteral("b")},
      {QStringLiteral("a/photos"), QStringLiteral("b/photos"), QStringLiteral("c/photos")}};
  EXPECT_EQ(searchGroups(tree), expected);
}

TEST(SameFolders, AFolderReachedTwiceIsNotItsOwnCopy) {
  testkit::TempTree tree;
  tree.file(QStringLiteral("only/file.txt"), QByteArray("alone"));
  // A second name keeps the file itself from telling the second road.
  tree.hardLink(QStringLiteral("only/file.txt"), QStringLiteral("other name.txt"));
  DuplicateSearch search(sameFolders());
  Progress progress;
  // The second root lies inside the first: the same folder, by two roads.
  search.scan({WalkRoot{tree.root(), tree.root()}, WalkRoot{tree.path(QStringLiteral("only")), QString()}}, progress);
  // Walking the same folder twice must not pair it with itself, so no row is listed.
  EXPECT_TRUE(search.table().rows.empty());
}

TEST(SameFolders, RowsShowEachTreesLengthAndFilesAndTheSizeConditionPicksByThem) {
  testkit::TempTree tree;
  copiesOfOneTree(tree);
  tree.file(QStringLiteral("small1/x"), QByteArray(10, 'x'));
  tree.file(QStringLiteral("small2/x"), QByteArray(10, 'x'));
  // Only folders of at least 1000 bytes count here, leaving out small1 and small2 at 10 bytes
  // each.
  DuplicateSearch search(sameFolders({SizeCondition::LargerOrEqual, 1000, 0}));
  Progress progress;
  search.scan({WalkRoot{tree.root(), tree.root()}}, progress);
  ASSERT_EQ(testkit::groupsOf(search, tree.root()), kOnlyTheTops);
  const FileTable& table = search.table();
  const FoundFile* row = table.fileOf(0);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isFolder);
  // A folder row's size is the bytes of its whole tree: 14 for notes.txt, plus 5000 and 9000, plus
  // the empty log.
  EXPECT_EQ(row->size, 14 + 5000 + 9000);
  // The type cell counts four files, the empty log among them.
  EXPECT_EQ(table.files().typeText(*row), folderRowDescription(4));
  // A folder row is removed as the folder it is: its own identity.
  struct stat status {};
  ASSERT_EQ(::stat(tree.path(QStringLiteral("a")).toLocal8Bit().constData(), &status), 0);
  EXPECT_EQ(row->inode, quint64(status.st_ino));

  // At most 100 bytes keeps only small1 and small2, as a and b hold 14,014 bytes each.
  DuplicateSearch smaller(sameFolders({SizeCondition::SmallerOrEqual, 100, 0}));
  smaller.scan({WalkRoot{tree.root(), tree.root()}}, progress);
  EXPECT_EQ(testkit::groupsOf(smaller, tree.root()),
            (QList<QStringList>{{QStringLiteral("small1"), QStringLiteral("small2")}}));
}

// Files that no other folder could match by names and sizes are never read.
TEST(SameFolders, OnlyTheFilesOfFoldersThatAgreeInShapeAreRead) {
  testkit::TempTree tree;
  copiesOfOneTree(tree);
  // Five 5000-byte files match one.jpg by size, but no other folder has lone's names and sizes.
  for (int i = 0; i < 5; ++i) tree.file(QStringLiteral("lone/file%1").arg(i), QByteArray(5000, 'p'));
  testkit::RecordingProgress progress;
  ASSERT_EQ(searchGroups(tree, progress), kOnlyTheTops);
  qint64 filesCompared = -1;
  for (const ProgressStatus& status : progress.reports)
    if (status.phase == contentPhaseName(ContentPhase::Sizes)) filesCompared = status.itemsTotal;
  EXPECT_EQ(filesCompared, 8);  // the four files of "a" and of "b"
}

TEST(SameFolders, ACancelledWalkListsNothing) {
  testkit::TempTree tree;
  copiesOfOneTree(tree);
  testkit::RecordingProgress progress;
  // Cancelling on the third pump, during the walk, must leave no groups at all.
  progress.onPump = [&progress] {
    if (progress.pumps == 3) progress.cancel();
  };
  EXPECT_TRUE(searchGroups(tree, progress).isEmpty());
}

}  // namespace
}  // namespace tessaly
