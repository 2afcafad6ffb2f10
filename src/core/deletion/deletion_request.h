// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

#include "core/common/known_file.h"
#include "core/search/copy_group.h"

namespace tessaly {

// What a tool hands to the deletion confirmation window.
struct DeletionRequest {
  std::vector<KnownFile> files;  // one per marked file, as it was listed
  double potentialSavings = 0;   // the caller's total of their sizes, shown to the user
  QString archiveTag;            // "Duplicates", "TempClean", "FileDates", "InternetCache" or empty
  // From the duplicates window: the groups that hold a marked file, so that removing every
  // file of a group is not done without a warning, and a copy goes only while another stays.
  std::vector<CopyGroup> copyGroups = {};
};

}  // namespace tessaly
