// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/treemap/cushion_shading.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

// Close to the values of the cushion paper (a lower ridge and more ambient light keep small
// tiles readable): the top's ridge height, how much lower each level's is, the
// ambient and the directed light, and the direction the light comes from: the top left, a little
// above the screen (normalised (-1, -2, 10), y growing downwards).
constexpr double kTopHeight = 0.4;
constexpr double kHeightFactor = 0.75;
constexpr double kAmbient = 0.2;
constexpr double kDirected = 0.8;
constexpr double kLightX = -0.09759;
constexpr double kLightY = -0.19518;
constexpr double kLightZ = 0.9759;

// The surface over a tile: z = s1x x + s2x x^2 + s1y y + s2y y^2 (plus a constant).
struct Surface {
  double s1x = 0, s2x = 0, s1y = 0, s2y = 0;
};

void addRidge(double from, double to, double height, double& s1, double& s2) {
  if (to <= from) return;
  s1 += 4 * height * (to + from) / (to - from);
  s2 -= 4 * height / (to - from);
}

// The pixels whose centres lie in [from, to), within [0, limit).
std::pair<int, int> pixelSpan(double from, double to, int limit) {
  return {std::max(0, int(std::ceil(from - 0.5))), std::min(limit, int(std::ceil(to - 0.5)))};
}

quint32 shade(quint32 colour, double intensity) {
  const auto channel = [intensity](quint32 value) { return quint32(std::min(255.0, value * intensity)); };
  return 0xFF000000u | channel((colour >> 16) & 0xFF) << 16 | channel((colour >> 8) & 0xFF) << 8 |
         channel(colour & 0xFF);
}

void paintLeaf(const TreemapTile& tile, const Surface& surface, quint32 colour, const PixelBuffer& into) {
  const auto [left, right] = pixelSpan(tile.left, tile.right, into.width);
  const auto [top, bottom] = pixelSpan(tile.top, tile.bottom, into.height);
  for (int row = top; row < bottom; ++row) {
    const double y = row + 0.5;
    const double ny = -(2 * surface.s2y * y + surface.s1y);
    quint32* pixel = into.pixels + row * into.stride + left;
    for (int column = left; column < right; ++column, ++pixel) {
      const double x = column + 0.5;
      const double nx = -(2 * surface.s2x * x + surface.s1x);
      const double cosine = (nx * kLightX + ny * kLightY + kLightZ) / std::sqrt(nx * nx + ny * ny + 1.0);
      *pixel = shade(colour, kAmbient + kDirected * std::max(0.0, cosine));
    }
  }
}

}  // namespace

void paintCushions(const std::vector<TreemapTile>& tiles, const std::function<quint32(const TreemapTile&)>& colourOf,
                   const PixelBuffer& into) {
  if (tiles.empty()) return;
  struct Pending {
    quint32 tile;
    Surface surface;
    double height;
  };
  std::vector<Pending> pending = {{0, {}, kTopHeight}};
  while (!pending.empty()) {
    auto [index, surface, height] = pending.back();
    pending.pop_back();
    const TreemapTile& tile = tiles[index];
    addRidge(tile.left, tile.right, height, surface.s1x, surface.s2x);
    addRidge(tile.top, tile.bottom, height, surface.s1y, surface.s2y);
    if (tile.isLeaf()) {
      paintLeaf(tile, surface, colourOf(tile), into);
      continue;
    }
    for (quint32 child = tile.firstChild; child < tile.firstChild + tile.childCount; ++child)
      pending.push_back({child, surface, height * kHeightFactor});
  }
}

}  // namespace tessaly
