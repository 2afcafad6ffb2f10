// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "core/treemap/treemap_layout.h"

namespace tessaly {

// A picture in memory: 0xAARRGGBB pixels, rows of stride pixels.
struct PixelBuffer {
  quint32* pixels;
  int width;
  int height;
  qsizetype stride;
};

// Paints the leaves of a layout as cushions (van Wijk and van de Wetering): every tile adds a
// ridge in both directions to the surface of what lies inside it, lower at each level, and the
// surface is lit from the top left, so nesting shows without borders. colourOf gives a leaf's
// colour (0xRRGGBB); a pixel belongs to the tile that holds its centre.
void paintCushions(const std::vector<TreemapTile>& tiles, const std::function<quint32(const TreemapTile&)>& colourOf,
                   const PixelBuffer& into);

}  // namespace tessaly
