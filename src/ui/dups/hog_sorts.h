// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/grid/sort_directions.h"

namespace tessaly {

// The file-hogs window's sort commands, in the order of the "Sort" menu.
enum HogSort { SortBySize, SortByDate, SortByAccessDate, SortByName, SortByType, SortByDiskBytes };

// "&Size" by "Size", "&Date" by "Modified", "&Access Date" by "Access", "&Name" by "FileName",
// "&Type" by "Type", "&On disk" by "On disk"; "Time" has none.
const std::vector<SortCommand>& hogSorts();

// The directions of the commands: they live for the whole run of the program, not for one
// window.
SortDirections& hogSortDirections();

}  // namespace tessaly
