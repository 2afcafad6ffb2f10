// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/space/space_tree_builder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <functional>

#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Checks that SpaceTreeBuilder, fed by a DirectoryWalk over a temporary tree, gives the root and
// each top-level folder the disk total that du reports. Each case builds hard links, a sparse
// file, a one-byte file, empty folders or a hidden folder. The walk takes all entries and enters
// hidden folders, so it sees what du sees. After finish, the root total is compared with one du
// run. The top-level folders are then compared, sorted by id, with a second du run over all their
// paths together.
constexpr qint64 kLinkedSize = 400'000;
// 2 << 30 gives a 2 GiB length, far more than the sparse file has allocated.
constexpr qint64 kSparseLength = qint64(2) << 30;
constexpr int kThousand = 1000;

// "du -s -B1" of the paths in one run, which counts a file with several names once.
std::vector<qint64> duBytes(const QStringList& paths) {
  QProcess du;
  // -s prints one total per argument and -B1 gives it in bytes. Each line holds the number, a tab,
  // then the path, so only the text before the tab is parsed, and the results come back in
  // argument order.
  du.start(QStringLiteral("du"), QStringList{QStringLiteral("-s"), QStringLiteral("-B1")} + paths);
  du.waitForFinished();
  std::vector<qint64> bytes;
  for (const QByteArray& line : du.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) bytes.push_back(line.left(line.indexOf('\t')).toLongLong());
  }
  return bytes;
}

// what names the case, and make fills the empty tree for it.
struct DiskCase {
  const char* what;
  std::function<void(TempTree&)> make;
};

class SpaceTreeAgainstDu : public ::testing::TestWithParam<DiskCase> {};

TEST_P(SpaceTreeAgainstDu, EachFolderTakesWhatDuCounts) {
  testkit::ScriptedDialogs dialogs;
  TempTree files;
  GetParam().make(files);
  SpaceTree tree;
  SpaceTreeBuilder builder(tree);
  WalkRequest request;
  request.fileMask = kAllEntriesMask;
  request.enterHiddenFolders = true;
  DirectoryWalk walk(request, builder);
  // The walk must succeed, and sizes are read only after finish has run.
  ASSERT_TRUE(walk.walk(files.root()));
  tree.finish();

  // The single item under kTop is the walked root, and du reports one figure for it.
  const SpaceItemId root = tree.firstChild(SpaceTree::kTop);
  EXPECT_EQ(tree.diskBytes(root), duBytes({files.root()}).at(0));
  // The folders in the order the walk reached them, as du must meet them to count a shared file
  // where the walk counted it.
  std::vector<SpaceItemId> folders;
  for (SpaceItemId child = tree.firstChild(root); child != kNoSpaceItem; child = tree.nextSibling(child)) {
    if (tree.kind(child) == SpaceKind::Folder) folders.push_back(child);
  }
  // Sorting by id value, not by sibling order, sets the order of the paths passed to du.
  std::sort(folders.begin(), folders.end());
  QStringList paths;
  std::vector<qint64> walked;
  for (SpaceItemId folder : folders) {
    paths << tree.path(folder);
    walked.push_back(tree.diskBytes(folder));
  }
  // On a mismatch the folder paths are printed, so du can be run by hand on the same arguments.
  EXPECT_EQ(walked, duBytes(paths)) << paths.join(u' ').toStdString();
}

// In the cross-folder and thousand-link cases, du charges the shared data to whichever folder it
// meets first. The a folder must therefore come first in both du's arguments and the walk.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaceTreeAgainstDu,
    ::testing::Values(DiskCase{"hard links in one folder",
                               [](TempTree& t) {
                                 t.file(QStringLiteral("a/x"), kLinkedSize, 'x');
                                 t.hardLink(QStringLiteral("a/x"), QStringLiteral("a/y"));
                               }},
                      DiskCase{"hard links across two folders",
                               [](TempTree& t) {
                                 t.file(QStringLiteral("a/x"), kLinkedSize, 'x');
                                 t.hardLink(QStringLiteral("a/x"), QStringLiteral("b/deeper/y"));
                               }},
                      DiskCase{"a sparse file",
                               [](TempTree& t) { t.sparseFile(QStringLiteral("a/sparse"), kSparseLength); }},
                      DiskCase{"a one-byte file", [](TempTree& t) { t.file(QStringLiteral("a/one"), 1, 'x'); }},
                      DiskCase{"a thousand links",
                               [](TempTree& t) {
                                 t.file(QStringLiteral("a/f"), 50'000, 'x');
                                 for (int n = 0; n < kThousand; ++n)
                                   t.hardLink(QStringLiteral("a/f"), QStringLiteral("b/l") + QString::number(n));
                               }},
                      DiskCase{"empty folders",
                               [](TempTree& t) {
                                 t.folder(QStringLiteral("a"));
                                 t.folder(QStringLiteral("b/c"));
                               }},
                      DiskCase{"a hidden folder with a large file",
                               [](TempTree& t) {
                                 t.file(QStringLiteral(".cache/big"), 5'000'000, 'x');
                                 t.file(QStringLiteral("a/x"), 10, 'x');
                               }}),
    [](const ::testing::TestParamInfo<DiskCase>& info) {
      // Test names allow only letters, digits and underscores. For example, "a one-byte file"
      // becomes a_one_byte_file.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace tessaly
