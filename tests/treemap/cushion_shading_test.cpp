// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/treemap/cushion_shading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

// A non-square buffer, with the row stride equal to the width.
constexpr int kWidth = 120;
constexpr int kHeight = 80;
// The channels 0x40, 0x80 and 0xC0 stand in the ratio 1:2:3. The first loop checks that every
// pixel keeps this ratio, within rounding of 2 and 3, so shading changes only brightness, not hue.
constexpr quint32 kBlueish = 0x4080C0;

// The sum of the three colour channels, from 0 to 765; the top byte is ignored.
int brightness(quint32 pixel) { return int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF); }

TEST(CushionShading, PaintsEveryPixelInItsLeafsHueLitFromTheTopLeft) {
  SpaceTree tree;
  const SpaceItemId root = tree.addRoot(QStringLiteral("/r"));
  const SpaceItemId folder = tree.add(root, "folder", SpaceKind::Folder, 0, 0);
  tree.add(folder, "a", SpaceKind::File, 3000, 3000);
  tree.add(folder, "b", SpaceKind::File, 1000, 1000);
  tree.add(root, "c", SpaceKind::File, 2000, 2000);
  tree.finish();
  TreemapLayout layout;
  layout.layOut(tree, root, SpaceMeasure::DiskBytes, {kWidth, kHeight});

  // Every pixel starts as 0, with a zero top byte, so the first loop catches any pixel left
  // unpainted.
  std::vector<quint32> pixels(kWidth * kHeight, 0);
  paintCushions(layout.tiles(), [](const TreemapTile&) { return kBlueish; }, {pixels.data(), kWidth, kHeight, kWidth});

  for (const quint32 pixel : pixels) {
    ASSERT_EQ(pixel >> 24, 0xFFu);  // painted
    const int red = int((pixel >> 16) & 0xFF), green = int((pixel >> 8) & 0xFF), blue = int(pixel & 0xFF);
    ASSERT_NEAR(green, 2 * red, 2);
    ASSERT_NEAR(blue, 3 * red, 3);
  }
  for (const TreemapTile& tile : layout.tiles()) {
    if (!tile.isLeaf()) continue;
    // Truncating to int picks the pixel that holds the point. The inset of 2 keeps both samples
    // inside the leaf and off its edges. A cushion lit from the top-left must be brighter near
    // that corner than near the opposite one.
    const auto at = [&](double x, double y) { return pixels[size_t(int(y)) * kWidth + size_t(int(x))]; };
    const double inset = 2;
    EXPECT_GT(brightness(at(tile.left + inset, tile.top + inset)),
              brightness(at(tile.right - inset, tile.bottom - inset)));
  }
}

}  // namespace
}  // namespace tessaly
