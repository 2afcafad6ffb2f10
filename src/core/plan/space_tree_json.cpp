// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/space_tree_json.h"

#include <vector>

namespace tessaly {
namespace {

QStringView kindName(SpaceKind kind) {
  switch (kind) {
    case SpaceKind::Folder: return u"folder";
    case SpaceKind::File: return u"file";
    case SpaceKind::Other: return u"other";
  }
  return u"other";
}

// Opens the item's object; a folder's "items" array is left open for its children.
void beginItem(JsonWriter& json, const SpaceTree& tree, SpaceItemId item) {
  json.beginObject();
  json.key(u"name");
  json.string(tree.name(item));
  json.key(u"kind");
  json.string(kindName(tree.kind(item)));
  json.key(u"bytes");
  json.number(tree.length(item));
  json.key(u"disk_bytes");
  json.number(tree.diskBytes(item));
  if (tree.kind(item) != SpaceKind::Folder) {
    json.endObject();
    return;
  }
  json.key(u"items");
  json.beginArray();
}

}  // namespace

void writeSpaceTree(JsonWriter& json, SpaceTree& tree, SpaceMeasure measure) {
  tree.sortChildren(measure);
  json.key(u"tree");
  json.beginArray();
  // The next child to write of each open folder, from the top down.
  std::vector<SpaceItemId> next{tree.firstChild(SpaceTree::kTop)};
  while (!next.empty()) {
    const SpaceItemId item = next.back();
    if (item == kNoSpaceItem) {
      next.pop_back();
      json.endArray();
      if (!next.empty()) json.endObject();  // the folder whose items these were
      continue;
    }
    next.back() = tree.nextSibling(item);
    beginItem(json, tree, item);
    if (tree.kind(item) == SpaceKind::Folder) next.push_back(tree.firstChild(item));
  }
}

}  // namespace tessaly
