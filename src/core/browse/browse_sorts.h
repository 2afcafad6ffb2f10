// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

#include "core/grid/file_table.h"
#include "core/grid/grid_table.h"
#include "core/grid/sort_directions.h"

namespace tessaly {

// The columns of the browse window's grid, left to right.
enum BrowseColumn : int { BrowseModified, BrowseTime, BrowseAccess, BrowseSize, BrowseFilename, BrowseType };
// Their headings and values in that order, at their design widths; Filename and Type share
// what the four others leave.
std::vector<FileColumn> browseColumns();

// The five sort commands of the browse window's menu, in menu order: "Name" first.
const std::vector<SortCommand>& browseSorts();
// Their directions, shared by every browse window for the whole run of the program. A command
// turns its direction round and then sorts that way; loading a folder sorts by the checked
// command in its direction as it stands.
SortDirections& browseSortDirections();

}  // namespace tessaly
