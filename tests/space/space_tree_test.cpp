// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/space/space_tree.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/space/space_tree_builder.h"
#include "platform/host_path.h"
#include "support/fake_host.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// /data: docs/ (a 100, b 300), own 10; media/ own 5 (clip 1000); note 7.
struct SmallTree {
  // Exercises SpaceTree, which stores items under roots, each with its own disk bytes and length,
  // and gives every folder the totals of all the items below it once finish has run. SmallTree
  // builds one fixed root with two folders and three files of known sizes, which several tests
  // share. The other tests cover sorting sibling lists by a chosen measure, building path text and
  // finding items by path, keeping names and kinds across many lengths, and sizes on either side
  // of the bounds an item stores itself. Removal must take an item's sizes out of every folder
  // above it.
  SmallTree() {
    root = tree.addRoot(QStringLiteral("/data"));
    docs = tree.add(root, "docs", SpaceKind::Folder, 10, 0);
    a = tree.add(docs, "a", SpaceKind::File, 100, 90);
    b = tree.add(docs, "b", SpaceKind::File, 300, 290);
    media = tree.add(root, "media", SpaceKind::Folder, 5, 0);
    clip = tree.add(media, "clip", SpaceKind::File, 1000, 4000);
    note = tree.add(root, "note", SpaceKind::File, 7, 7);
    tree.finish();
  }
  SpaceTree tree;
  SpaceItemId root, docs, a, b, media, clip, note;
};

// Follows firstChild, then nextSibling until kNoSpaceItem, giving the items in their current list
// order.
std::vector<SpaceItemId> childrenOf(const SpaceTree& tree, SpaceItemId folder) {
  std::vector<SpaceItemId> children;
  for (SpaceItemId child = tree.firstChild(folder); child != kNoSpaceItem; child = tree.nextSibling(child))
    children.push_back(child);
  return children;
}

// docs: disk is own 10 + a 100 + b 300 = 410, length is 90 + 290 = 380. root: disk is 410 + media
// 1005 + note 7 = 1422, length is 380 + 4000 + 7 = 4387. kTop carries the same totals, and ownSize
// returns only the folder's own figure.
TEST(SpaceTree, FoldersHoldTheTotalsOfEverythingBelowThem) {
  const SmallTree small;
  const SpaceTree& tree = small.tree;
  EXPECT_EQ(tree.diskBytes(small.docs), 410);
  EXPECT_EQ(tree.length(small.docs), 380);
  EXPECT_EQ(tree.diskBytes(small.root), 1422);
  EXPECT_EQ(tree.length(small.root), 4387);
  EXPECT_EQ(tree.diskBytes(SpaceTree::kTop), 1422);
  EXPECT_EQ(tree.ownSize(small.docs, SpaceMeasure::DiskBytes), 10);
  EXPECT_EQ(tree.ownSize(small.docs, SpaceMeasure::Length), 0);
  EXPECT_EQ(tree.kind(small.note), SpaceKind::File);
  EXPECT_EQ(tree.kind(small.media), SpaceKind::Folder);
}

// By disk the order is media 1005, docs 410, note 7; by length it is media 4000, docs 380, note 7.
// zz ties with media at 4000, and "media" sorts before "zz", which puts zz second.
TEST(SpaceTree, SortsEachFoldersItemsLargestFirstByTheChosenMeasure) {
  SmallTree small;
  small.tree.sortChildren(SpaceMeasure::DiskBytes);
  EXPECT_EQ(childrenOf(small.tree, small.root), (std::vector{small.media, small.docs, small.note}));
  EXPECT_EQ(childrenOf(small.tree, small.docs), (std::vector{small.b, small.a}));
  small.tree.sortChildren(SpaceMeasure::Length);
  EXPECT_EQ(childrenOf(small.tree, small.root), (std::vector{small.media, small.docs, small.note}));
  small.tree.add(small.root, "zz", SpaceKind::File, 1000, 4000);  // an equal size sorts by name
  small.tree.sortChildren(SpaceMeasure::Length);
  EXPECT_EQ(small.tree.name(childrenOf(small.tree, small.root)[1]), QStringLiteral("zz"));
}

// A child of "/" must read /etc with no doubled slash. find accepts a trailing slash on a folder
// and finds no missing child. It does not match /home/anne as if it started with /home/ann.
// contains says false for an item under another root.
TEST(SpaceTree, PathsAndFindingItemsByPathAgree) {
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/home/ann"));
  const SpaceItemId slashRoot = tree.addRoot(QStringLiteral("/"));
  const QString oddName = platform::decodePath(QByteArray("caf\xE9"));
  // The name goes in as the host bytes from encodePath, and path must give back the same text that
  // decodePath produced.
  const SpaceItemId folder = tree.add(root, platform::encodePath(oddName), SpaceKind::Folder, 0, 0);
  const SpaceItemId file = tree.add(folder, "with space.txt", SpaceKind::File, 1, 1);
  const SpaceItemId etc = tree.add(slashRoot, "etc", SpaceKind::Folder, 0, 0);
  tree.finish();

  EXPECT_EQ(tree.path(file), QStringLiteral("/home/ann/") + oddName + QStringLiteral("/with space.txt"));
  EXPECT_EQ(tree.path(etc), QStringLiteral("/etc"));
  EXPECT_EQ(tree.path(root), QStringLiteral("/home/ann"));
  for (const SpaceItemId item : {root, folder, file, etc, slashRoot}) EXPECT_EQ(tree.find(tree.path(item)), item);
  EXPECT_EQ(tree.find(QStringLiteral("/home/ann/") + oddName + QStringLiteral("/")), folder);
  EXPECT_EQ(tree.find(QStringLiteral("/home/ann/missing")), kNoSpaceItem);
  EXPECT_EQ(tree.find(QStringLiteral("/home/anne")), kNoSpaceItem);
  EXPECT_TRUE(tree.contains(root, file));
  EXPECT_FALSE(tree.contains(slashRoot, file));
}

// Each name is its number followed by n % 256 'x's, so lengths run up to about 259 bytes. Every
// name must read back byte for byte, whichever block holds it.
TEST(SpaceTree, KeepsNamesOfEveryLengthAcrossThePoolsBlocks) {
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  std::vector<std::pair<SpaceItemId, QByteArray>> made;
  // Enough long names to fill more than one block of the pool.
  for (int n = 0; n < 6000; ++n) {
    const QByteArray name = QByteArray::number(n) + QByteArray(n % 256, 'x');
    made.push_back({tree.add(root, name, SpaceKind::File, n, n), name});
  }
  for (const auto& [item, name] : made) ASSERT_EQ(tree.hostName(item), name);
  // An Other item added with no name reads back as an empty view.
  EXPECT_EQ(tree.hostName(tree.add(root, {}, SpaceKind::Other, 0, 0)), QByteArrayView());
}

// The kind shares its word with the folder above, a name's length is one byte or three.
TEST(SpaceTree, KeepsTheKindAndNameOfItemsWithNamesShortAndLong) {
  // Lengths from 0 to 0xFFFF are paired with kinds, so a fault in storing either the length or the
  // kind shows in what reads back.
  const std::vector<std::pair<SpaceKind, qsizetype>> cases = {
      {SpaceKind::Other, 0}, {SpaceKind::Other, 62},  {SpaceKind::Folder, 63},
      {SpaceKind::File, 64}, {SpaceKind::Other, 300}, {SpaceKind::Other, 0xFFFF},
  };
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  for (const auto& [kind, length] : cases) {
    const QByteArray name(length, 'n');
    const SpaceItemId item = tree.add(root, name, kind, 0, 0);
    EXPECT_EQ(tree.kind(item), kind) << length;
    EXPECT_EQ(tree.hostName(item), name) << length;
  }
}

// Sizes on both sides of what an item holds itself (32 bits of length, of 512-byte blocks on
// disk) and what goes beside it.
TEST(SpaceTree, KeepsEverySizeExactlyAndTotalsThemPastWhatAnItemHoldsItself) {
  // Pairs are (disk, length). kLengthBound is 2^32 bytes of length, and kDiskBound is 2^32 sectors
  // of 512 bytes. The pairs sit just below, at or past these bounds, and the last length is far
  // beyond 32 bits.
  constexpr qint64 kLengthBound = qint64(1) << 32;
  constexpr qint64 kDiskBound = (qint64(1) << 32) * 512;
  const std::vector<std::pair<qint64, qint64>> sizes = {
      {0, 0},
      {512, 1},
      {4096, kLengthBound - 1},
      {4096, kLengthBound},
      {kDiskBound - 1024, 0},
      {kDiskBound - 512, 0},
      {kDiskBound, 7},
      {1000, 10},  // blocks that are no whole number of sectors
      {0, std::numeric_limits<qint64>::max() / 16},
  };
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  const SpaceItemId folder = tree.add(root, "f", SpaceKind::Folder, 512, 0);
  std::vector<SpaceItemId> items;
  // The folder's own 512 disk bytes start the disk total.
  qint64 diskTotal = 512, lengthTotal = 0;
  for (const auto& [disk, length] : sizes) {
    items.push_back(tree.add(folder, QByteArray::number(qint64(items.size())), SpaceKind::File, disk, length));
    diskTotal += disk;
    lengthTotal += length;
  }
  tree.finish();
  for (size_t at = 0; at < sizes.size(); ++at) {
    EXPECT_EQ(tree.diskBytes(items[at]), sizes[at].first) << at;
    EXPECT_EQ(tree.length(items[at]), sizes[at].second) << at;
  }
  EXPECT_EQ(tree.diskBytes(folder), diskTotal);
  EXPECT_EQ(tree.length(root), lengthTotal);
  // A folder's totals grow past what it held itself, and shrink back below it.
  tree.remove(items[6]);
  // items[6] holds kDiskBound disk bytes and a length of 7, and the last item holds only the huge
  // length. Removing both takes kDiskBound off the disk total and 7 plus the huge length off the
  // length total.
  tree.remove(items.back());
  EXPECT_EQ(tree.diskBytes(root), diskTotal - kDiskBound);
  EXPECT_EQ(tree.length(SpaceTree::kTop), lengthTotal - 7 - sizes.back().second);
}

// Removing docs takes 410 disk bytes and 380 of length away: 1422 - 410 = 1012 and 4387 - 380 =
// 4007. The remaining items read note, then media.
TEST(SpaceTree, RemovingAnItemTakesItsSizesOutOfEveryFolderAbove) {
  SmallTree small;
  small.tree.remove(small.docs);
  EXPECT_EQ(small.tree.diskBytes(small.root), 1012);
  EXPECT_EQ(small.tree.length(SpaceTree::kTop), 4007);
  EXPECT_EQ(childrenOf(small.tree, small.root), (std::vector{small.note, small.media}));
  small.tree.remove(small.docs);  // a second time changes nothing
  EXPECT_EQ(small.tree.diskBytes(small.root), 1012);
}

}  // namespace
}  // namespace tessaly
