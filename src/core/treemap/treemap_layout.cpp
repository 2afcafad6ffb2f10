// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/treemap/treemap_layout.h"

#include <algorithm>

namespace tessaly {
namespace {

// How far the worst aspect ratio of a row is from a square, for a row of the given total,
// largest and smallest area laid along a side of the given length.
double worstRatio(double sum, double largest, double smallest, double side) {
  const double sideSquared = side * side;
  const double sumSquared = sum * sum;
  return std::max(sideSquared * largest / sumSquared, sumSquared / (sideSquared * smallest));
}

bool holds(const TreemapTile& tile, QPointF point) {
  return point.x() >= tile.left && point.x() < tile.right && point.y() >= tile.top && point.y() < tile.bottom;
}

}  // namespace

void TreemapLayout::layOut(const SpaceTree& tree, SpaceItemId top, SpaceMeasure measure, QSizeF size) {
  tiles_.clear();
  if (size.isEmpty()) return;
  tiles_.push_back({top, 0, 0, TileRole::Item, 0, 0, size.width(), size.height()});
  std::vector<quint32> pending = {0};
  while (!pending.empty()) {
    const quint32 tile = pending.back();
    pending.pop_back();
    layOutFolder(tree, tile, measure);
    const TreemapTile& laidOut = tiles_[tile];
    for (quint32 child = laidOut.firstChild; child < laidOut.firstChild + laidOut.childCount; ++child) {
      if (tiles_[child].role == TileRole::Item && tree.kind(tiles_[child].item) == SpaceKind::Folder)
        pending.push_back(child);
    }
  }
}

void TreemapLayout::layOutFolder(const SpaceTree& tree, quint32 tile, SpaceMeasure measure) {
  const TreemapTile folder = tiles_[tile];
  const double total = double(tree.size(folder.item, measure));
  if (tree.kind(folder.item) != SpaceKind::Folder || total <= 0) return;
  const double scale = folder.width() * folder.height() / total;
  collectParts(tree, folder.item, measure, kSmallestArea / scale);
  // A folder whose items are all too small shows as one tile of its own.
  if (parts_.empty() || (parts_.size() == 1 && parts_.front().role != TileRole::Item)) return;
  tiles_[tile].firstChild = quint32(tiles_.size());
  tiles_[tile].childCount = quint32(parts_.size());
  squarify(folder, scale);
}

void TreemapLayout::collectParts(const SpaceTree& tree, SpaceItemId folder, SpaceMeasure measure, double minimumSize) {
  parts_.clear();
  qint64 small = 0;
  qint64 own = tree.size(folder, measure);
  for (SpaceItemId child = tree.firstChild(folder); child != kNoSpaceItem; child = tree.nextSibling(child)) {
    const qint64 size = tree.size(child, measure);
    own -= size;
    if (size <= 0) continue;
    if (double(size) >= minimumSize) {
      parts_.push_back({double(size), child, TileRole::Item});
    } else {
      small += size;
    }
  }
  if (own > 0 && double(own) >= minimumSize) {
    parts_.push_back({double(own), folder, TileRole::OwnSpace});
  } else if (own > 0) {
    small += own;
  }
  std::sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) {
    if (a.size != b.size) return a.size > b.size;
    return a.item < b.item;
  });
  if (small > 0) parts_.push_back({double(small), folder, TileRole::SmallItems});
}

// Fills the folder's tile with the parts in rows along the shorter side of what is left, each
// row taking parts while that brings its worst aspect ratio closer to a square. Edges are set,
// not summed, where a tile meets the folder's edge or its neighbour.
void TreemapLayout::squarify(const TreemapTile& folder, double scale) {
  double left = folder.left, top = folder.top;
  const double right = folder.right, bottom = folder.bottom;
  size_t next = 0;
  while (next < parts_.size()) {
    const bool column = right - left >= bottom - top;  // the row stands along the left edge
    const double side = column ? bottom - top : right - left;
    double sum = parts_[next].size * scale;
    double largest = sum, smallest = sum;
    double worst = worstRatio(sum, largest, smallest, side);
    size_t end = next + 1;
    for (; end < parts_.size(); ++end) {
      const double added = parts_[end].size * scale;
      const double withAdded = worstRatio(sum + added, std::max(largest, added), std::min(smallest, added), side);
      if (withAdded > worst) break;
      sum += added;
      largest = std::max(largest, added);
      smallest = std::min(smallest, added);
      worst = withAdded;
    }
    const bool lastRow = end == parts_.size();
    const double rowEdge =
        lastRow ? (column ? right : bottom) : std::min(column ? right : bottom, (column ? left : top) + sum / side);
    const double thickness = rowEdge - (column ? left : top);
    double along = column ? top : left;
    for (size_t part = next; part < end; ++part) {
      const double alongEnd =
          part + 1 == end ? (column ? bottom : right) : along + parts_[part].size * scale / thickness;
      TreemapTile tile{parts_[part].item, 0, 0, parts_[part].role, 0, 0, 0, 0};
      if (column) {
        tile.left = left, tile.right = rowEdge, tile.top = along, tile.bottom = alongEnd;
      } else {
        tile.left = along, tile.right = alongEnd, tile.top = top, tile.bottom = rowEdge;
      }
      tiles_.push_back(tile);
      along = alongEnd;
    }
    (column ? left : top) = rowEdge;
    next = end;
  }
}

int TreemapLayout::tileAt(QPointF point) const {
  if (tiles_.empty() || !holds(tiles_.front(), point)) return -1;
  quint32 at = 0;
  for (;;) {
    const TreemapTile& tile = tiles_[at];
    quint32 inside = at;
    for (quint32 child = tile.firstChild; child < tile.firstChild + tile.childCount; ++child) {
      if (holds(tiles_[child], point)) {
        inside = child;
        break;
      }
    }
    if (inside == at) return int(at);
    at = inside;
  }
}

int TreemapLayout::tileOf(const SpaceTree& tree, SpaceItemId item) const {
  if (tiles_.empty()) return -1;
  std::vector<SpaceItemId> chain;  // from the item up to the top's child
  const SpaceItemId top = tiles_.front().item;
  for (SpaceItemId at = item; at != top; at = tree.parent(at)) {
    if (at == kNoSpaceItem) return -1;
    chain.push_back(at);
  }
  quint32 at = 0;
  for (auto wanted = chain.rbegin(); wanted != chain.rend(); ++wanted) {
    const TreemapTile& tile = tiles_[at];
    quint32 found = at;
    for (quint32 child = tile.firstChild; child < tile.firstChild + tile.childCount; ++child) {
      if (tiles_[child].role == TileRole::Item && tiles_[child].item == *wanted) {
        found = child;
        break;
      }
    }
    if (found == at) break;
    at = found;
  }
  return int(at);
}

}  // namespace tessaly
