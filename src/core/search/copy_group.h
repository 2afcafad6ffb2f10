// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/common/known_file.h"

namespace tessaly {

// The files of one duplicate group as the duplicates window listed them.
struct CopyGroup {
  std::vector<KnownFile> copies;
  // Found by "Same contents": every copy was proven byte by byte to hold the same data, so a
  // copy may go only while a copy that stays still holds that data.
  bool sameContents = false;
  // The user accepted that no copy of this group stays ("Remove every copy anyway?" answered
  // Yes, or --all-copies): its copies go without looking at the others.
  bool everyCopyMayGo = false;
};

}  // namespace tessaly
