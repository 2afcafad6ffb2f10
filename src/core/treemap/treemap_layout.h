// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

#include "core/space/space_tree.h"

namespace tessaly {

// What a tile of the map stands for.
enum class TileRole : quint8 {
  Item,        // a folder, a file or a link of the tree
  OwnSpace,    // the blocks a folder takes itself, beside its items
  SmallItems,  // a folder's items too small to show one by one, together
};

// One rectangle of a treemap, by its edges in pixels: neighbours share the very same edge value,
// so each pixel belongs to exactly one tile. A folder's tiles follow one another in the layout's
// list, so tiles name their children by a range.
struct TreemapTile {
  SpaceItemId item;  // for OwnSpace and SmallItems, the folder they belong to
  quint32 firstChild;
  quint32 childCount;
  TileRole role;
  double left, top, right, bottom;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  QRectF rect() const { return QRectF(QPointF(left, top), QPointF(right, bottom)); }
  bool isLeaf() const { return childCount == 0; }
};

// A squarified treemap (Bruls, Huizing and van Wijk) of one item of a space tree: each item a
// rectangle whose area is its size, nested in its folder's. Only what a view can show is laid
// out: a folder's items whose area would be under a pixel become one SmallItems tile.
class TreemapLayout {
 public:
  static constexpr double kSmallestArea = 1.0;  // square pixels

  void layOut(const SpaceTree& tree, SpaceItemId top, SpaceMeasure measure, QSizeF size);
  void clear() { tiles_.clear(); }

  // The top item's tile is the first; empty when nothing was laid out.
  const std::vector<TreemapTile>& tiles() const { return tiles_; }
  // The deepest tile under the point, or -1.
  int tileAt(QPointF point) const;
  // The tile of the item, or of its nearest folder that has one; -1 when the item lies outside
  // the layout's top.
  int tileOf(const SpaceTree& tree, SpaceItemId item) const;

 private:
  struct Part {
    double size;
    SpaceItemId item;
    TileRole role;
  };

  void layOutFolder(const SpaceTree& tree, quint32 tile, SpaceMeasure measure);
  void collectParts(const SpaceTree& tree, SpaceItemId folder, SpaceMeasure measure, double minimumSize);
  void squarify(const TreemapTile& folder, double scale);

  std::vector<TreemapTile> tiles_;
  std::vector<Part> parts_;  // scratch: the parts of the folder being laid out
};

}  // namespace tessaly
