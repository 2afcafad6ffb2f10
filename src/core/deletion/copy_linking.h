// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/common/known_file.h"
#include "core/search/copy_group.h"

namespace tessaly {

// Every file is a copy of a group found by "Same contents", so it can be linked to another.
bool everyFileIsAProvenCopy(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups);

// Some file lies on a file system that cannot share blocks, so linking it takes a hard link.
bool linkingNeedsHardLinks(const std::vector<KnownFile>& files);

// The deletion window's warning before hard links; its Yes makes copies into one file.
QString hardLinkQuestion();

}  // namespace tessaly
