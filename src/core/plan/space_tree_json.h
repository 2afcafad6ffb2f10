// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/plan/json_writer.h"
#include "core/space/space_tree.h"

namespace tessaly {

// "tree": the roots a run walked, each folder with its "items" nested, largest first by the
// measure, as the folder map draws them. An item has "name" (a root's is its full path), "kind"
// ("folder", "file" or "other"), "bytes" and "disk_bytes" (a folder's: everything below it).
// Written without recursion, so a chain of folders however deep needs no stack.
void writeSpaceTree(JsonWriter& json, SpaceTree& tree, SpaceMeasure measure);

}  // namespace tessaly
