// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/treemap/treemap_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace tessaly {
namespace {

// Folders get this in the first size argument and 0 in the second, and so does the root through
// addOwnBytes. The two measures below therefore weigh folders differently.
constexpr qint64 kFolderBlocks = 4096;
constexpr double kAreaTolerance = 1.0;   // square pixels: one pixel of rounding
constexpr double kEdgeTolerance = 1e-3;  // pixels

// what names the test through the naming lambda; make adds items below the root; size is the area
// the layout fills.
struct TreeCase {
  const char* what;
  std::function<void(SpaceTree&, SpaceItemId root)> make;
  QSizeF size;
};

// Files named "0", "1", ... with both sizes equal.
void addFiles(SpaceTree& tree, SpaceItemId folder, int count, qint64 size) {
  for (int n = 0; n < count; ++n) tree.add(folder, QByteArray::number(n), SpaceKind::File, size, size);
}

const TreeCase kCases[] = {
    {"one huge file",
     [](SpaceTree& tree, SpaceItemId root) {
       // 1 << 40 is 1,099,511,627,776, about 22 times the docs folder's 50 × 10^9 bytes.
       tree.add(root, "huge", SpaceKind::File, qint64(1) << 40, qint64(1) << 40);
       const SpaceItemId docs = tree.add(root, "docs", SpaceKind::Folder, kFolderBlocks, 0);
       addFiles(tree, docs, 50, 1'000'000'000);
     },
     {800, 600}},
    {"a million equal files",
     [](SpaceTree& tree, SpaceItemId root) {
       const SpaceItemId many = tree.add(root, "many", SpaceKind::Folder, 0, 0);
       // A million 4096-byte files in 2,000,000 square pixels get about 2 square pixels each.
       addFiles(tree, many, 1'000'000, 4096);
     },
     {2000, 1000}},
    {"a deep chain",
     [](SpaceTree& tree, SpaceItemId root) {
       SpaceItemId folder = root;
       // 300 nested levels, each with a 12,288-byte side file and a one-block folder, all dwarfed
       // by the 1 << 30 = 1,073,741,824-byte bottom file.
       for (int level = 0; level < 300; ++level) {
         tree.add(folder, "side", SpaceKind::File, 3 * kFolderBlocks, 3 * kFolderBlocks);
         folder = tree.add(folder, "deeper", SpaceKind::Folder, kFolderBlocks, 0);
       }
       tree.add(folder, "bottom", SpaceKind::File, 1 << 30, 1 << 30);
     },
     {1000, 700}},
    {"empty folders",
     [](SpaceTree& tree, SpaceItemId root) {
       for (int n = 0; n < 40; ++n) {
         // These folders hold nothing but another folder, so under the measure that gives folders
         // 0 they have no size at all.
         const SpaceItemId empty = tree.add(root, QByteArray::number(n), SpaceKind::Folder, kFolderBlocks, 0);
         tree.add(empty, "inner", SpaceKind::Folder, kFolderBlocks, 0);
       }
       addFiles(tree, root, 5, 100'000);
     },
     {640, 480}},
    {"zero-byte files",
     [](SpaceTree& tree, SpaceItemId root) {
       // Thirty files of size 0 in both measures, next to a few items that do have a size.
       addFiles(tree, root, 30, 0);
       tree.add(root, "real", SpaceKind::File, 8192, 5000);
       const SpaceItemId sub = tree.add(root, "sub", SpaceKind::Folder, kFolderBlocks, 0);
       addFiles(tree, sub, 10, 0);
       tree.add(sub, "small", SpaceKind::File, 4096, 10);
     },
     {300, 200}},
};

// build returns this through unique_ptr, so the tree is never moved or copied once it is finished.
struct Built {
  SpaceTree tree;
  SpaceItemId root;
};

// The root's own bytes are added before the case adds its children. finish() is called only once
// the whole tree is in place, before any layout.
std::unique_ptr<Built> build(const TreeCase& treeCase) {
  auto built = std::make_unique<Built>();
  built->root = built->tree.addRoot(QStringLiteral("/r"));
  built->tree.addOwnBytes(built->root, kFolderBlocks);
  treeCase.make(built->tree, built->root);
  built->tree.finish();
  return built;
}

// At least 1 whatever the orientation: 10×40 and 40×10 both give 4.
double aspect(double width, double height) { return std::max(width / height, height / width); }

// The mean aspect ratio of the shown leaves of a slice-and-dice layout (each level cut across
// the other way, items in their order), small items lumped as the squarified layout does.
struct SliceAndDice {
  const SpaceTree& tree;
  SpaceMeasure measure;
  double ratios = 0;
  int leaves = 0;

  void leaf(double width, double height) {
    // The same area filter as squarifiedMean, so both means count comparable leaves.
    if (width * height < TreemapLayout::kSmallestArea) return;
    ratios += aspect(width, height);
    ++leaves;
  }
  // across splits the width among the children, the other direction splits the height, and each
  // level flips it. For example, shares 0.6 and 0.4 of a 100×50 area, across, give 60×50 and
  // 40×50. A child below kSmallestArea after scaling is skipped, and its size stays in restSize.
  void layOut(SpaceItemId item, double width, double height, bool across) {
    const double total = double(tree.size(item, measure));
    // A file, or a folder whose total is 0 or less, is one leaf filling its rectangle.
    if (tree.kind(item) != SpaceKind::Folder || total <= 0) return leaf(width, height);
    const double scale = width * height / total;
    double restSize = total;
    std::vector<SpaceItemId> shown;
    for (SpaceItemId child = tree.firstChild(item); child != kNoSpaceItem; child = tree.nextSibling(child)) {
      if (double(tree.size(child, measure)) * scale < TreemapLayout::kSmallestArea) continue;
      shown.push_back(child);
      restSize -= double(tree.size(child, measure));
    }
    // When every child is too small, the whole folder is one leaf, as the lumping test expects of
    // the real layout.
    if (shown.empty()) return leaf(width, height);
    for (SpaceItemId child : shown) {
      const double share = double(tree.size(child, measure)) / total;
      if (across) {
        layOut(child, width * share, height, !across);
      } else {
        layOut(child, width, height * share, !across);
      }
    }
    // The lumped rest takes one last strip in the same direction. For example, across with
    // restSize/total 0.1 in 200×100 gives a 20×100 leaf.
    if (restSize > 0) leaf(across ? width * restSize / total : width, across ? height : height * restSize / total);
  }
  // With no leaves the mean is 1, the ratio of a square, so the comparison below still holds.
  double mean() const { return leaves ? ratios / leaves : 1.0; }
};

double squarifiedMean(const TreemapLayout& layout) {
  double ratios = 0;
  int leaves = 0;
  for (const TreemapTile& tile : layout.tiles()) {
    if (!tile.isLeaf() || tile.width() * tile.height() < TreemapLayout::kSmallestArea) continue;
    ratios += aspect(tile.width(), tile.height());
    ++leaves;
  }
  return leaves ? ratios / leaves : 1.0;
}

class TreemapLayoutCases : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreemapLayoutCases, TilesAreProportionalNestedAndCoverEachPixelOnce) {
  const TreeCase& treeCase = GetParam();
  for (const SpaceMeasure measure : {SpaceMeasure::DiskBytes, SpaceMeasure::Length}) {
    const std::unique_ptr<Built> built = build(treeCase);
    const SpaceTree& tree = built->tree;
    TreemapLayout layout;
    layout.layOut(tree, built->root, measure, treeCase.size);
    const std::vector<TreemapTile>& tiles = layout.tiles();
    ASSERT_FALSE(tiles.empty());
    // Square pixels per unit of the measure. For example, 800×600 = 480,000 pixels for a total of
    // 4.8 million gives 0.1, so each Item tile's area must equal its size times 0.1, within one
    // pixel.
    const double scale = treeCase.size.width() * treeCase.size.height() / double(tree.size(built->root, measure));

    const int width = int(treeCase.size.width()), height = int(treeCase.size.height());
    // One counter per pixel. Each leaf adds one to the pixels whose centres it holds, and each
    // must end at exactly 1: no gaps and no overlaps.
    std::vector<quint8> covered(size_t(width) * size_t(height), 0);
    for (const TreemapTile& tile : tiles) {
      const double area = tile.width() * tile.height();
      // Only Item tiles are held to their item's size; tiles of other roles are not checked for
      // area.
      if (tile.role == TileRole::Item) {
        ASSERT_NEAR(area, double(tree.size(tile.item, measure)) * scale, kAreaTolerance)
            << tree.path(tile.item).toStdString();
      }
      // A tile's children sit together from firstChild on. Each must lie inside its parent, up to
      // kEdgeTolerance of floating-point error.
      for (quint32 child = tile.firstChild; child < tile.firstChild + tile.childCount; ++child) {
        const TreemapTile& inner = tiles[child];
        ASSERT_GE(inner.left, tile.left - kEdgeTolerance);
        ASSERT_GE(inner.top, tile.top - kEdgeTolerance);
        ASSERT_LE(inner.right, tile.right + kEdgeTolerance);
        ASSERT_LE(inner.bottom, tile.bottom + kEdgeTolerance);
      }
      if (!tile.isLeaf()) continue;
      // A pixel belongs to the leaf that holds its centre: no two leaves may claim one.
      for (int row = int(std::ceil(tile.top - 0.5)); row < int(std::ceil(tile.bottom - 0.5)); ++row) {
        // Pixel r has its centre at r + 0.5, so these bounds pick the centres in [top, bottom).
        // For example, top 2.3 and bottom 5.5 give rows 2 to 4, and row 5, centred at 5.5, goes to
        // the next tile.
        for (int column = int(std::ceil(tile.left - 0.5)); column < int(std::ceil(tile.right - 0.5)); ++column) {
          // A pixel outside the buffer means a leaf reaches beyond the layout's size.
          ASSERT_TRUE(row >= 0 && row < height && column >= 0 && column < width);
          ++covered[size_t(row) * size_t(width) + size_t(column)];
        }
      }
    }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](quint8 count) { return count == 1; }));

    SliceAndDice sliced{tree, measure};
    sliced.layOut(built->root, treeCase.size.width(), treeCase.size.height(), true);
    // A squarified layout must be at least as square on average as slice-and-dice; the 1e-6
    // relative slack absorbs floating-point rounding.
    EXPECT_LE(squarifiedMean(layout), sliced.mean() * (1 + 1e-6));
  }
}

// gtest parameter names allow only letters, digits and underscores, so each other character
// becomes '_': "zero-byte files" becomes "zero_byte_files".
INSTANTIATE_TEST_SUITE_P(Trees, TreemapLayoutCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // The cast to unsigned char keeps a negative char value out of
                             // isalnum.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(TreemapLayout, LumpsItemsUnderAPixelIntoOneTileOfTheirFolder) {
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  // The root totals 1,100,000, so 100×100 pixels give about 0.009 square pixels per byte. The
  // 10,000 ten-byte files get about 0.09 each, about 909 square pixels between them.
  const SpaceItemId big = tree.add(root, "big", SpaceKind::File, 1'000'000, 1'000'000);
  const SpaceItemId many = tree.add(root, "many", SpaceKind::Folder, 0, 0);
  addFiles(tree, many, 10'000, 10);
  tree.finish();
  TreemapLayout layout;
  layout.layOut(tree, root, SpaceMeasure::DiskBytes, {100, 100});
  // The folder of small files is a leaf; nothing in it is laid out one by one.
  const int folderTile = layout.tileOf(tree, many);
  ASSERT_GE(folderTile, 0);
  EXPECT_EQ(layout.tiles()[size_t(folderTile)].item, many);
  EXPECT_TRUE(layout.tiles()[size_t(folderTile)].isLeaf());
  // A lumped item's tile is its folder's tile.
  EXPECT_EQ(layout.tileOf(tree, tree.firstChild(many)), folderTile);
  // Fewer than 10 tiles for more than 10,000 items.
  EXPECT_LT(layout.tiles().size(), 10u);
  EXPECT_EQ(layout.tiles()[size_t(layout.tileOf(tree, big))].item, big);
}

TEST(TreemapLayout, FindsTheDeepestTileUnderAPointAndTheTileOfAnItem) {
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  // The total is 1000, so 100×100 pixels give 10 per byte: 8000 square pixels for the folder and
  // 2000 for the file.
  const SpaceItemId folder = tree.add(root, "folder", SpaceKind::Folder, 0, 0);
  const SpaceItemId inner = tree.add(folder, "inner", SpaceKind::File, 600, 600);
  const SpaceItemId other = tree.add(folder, "other", SpaceKind::File, 200, 200);
  const SpaceItemId file = tree.add(root, "file", SpaceKind::File, 200, 200);
  tree.finish();
  TreemapLayout layout;
  layout.layOut(tree, root, SpaceMeasure::DiskBytes, {100, 100});
  for (const SpaceItemId item : {folder, inner, other, file}) {
    const int tile = layout.tileOf(tree, item);
    ASSERT_GE(tile, 0);
    const TreemapTile& found = layout.tiles()[size_t(tile)];
    EXPECT_EQ(found.item, item);
    if (found.isLeaf()) {
      // The centre of a leaf maps back to that same leaf, the deepest tile there.
      EXPECT_EQ(layout.tileAt(found.rect().center()), tile);
    }
  }
  EXPECT_EQ(layout.tileAt({-1, 5}), -1);
  // The right edge at x = 100 is outside the layout, as is any negative x.
  EXPECT_EQ(layout.tileAt({100, 5}), -1);

  // Zoomed into the folder, the root's other items lie outside the layout.
  layout.layOut(tree, folder, SpaceMeasure::DiskBytes, {100, 100});
  // file lies outside the folder's subtree, so it has no tile in the zoomed layout.
  EXPECT_EQ(layout.tileOf(tree, file), -1);
  EXPECT_EQ(layout.tiles().front().item, folder);
}

}  // namespace
}  // namespace tessaly
