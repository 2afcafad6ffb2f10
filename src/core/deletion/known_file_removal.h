// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/common/known_file.h"
#include "core/common/progress.h"
#include "core/deletion/removal_report.h"
#include "core/deletion/removal_run.h"
#include "core/search/copy_group.h"

namespace tessaly {

// Removes listed files, in their order, by the run's method: the deletion window's panel, and
// every removal of the command line. Each file's folder is opened by its path and the file is
// checked through it (see RemovalRun); a copy of a duplicate group goes only while the copy
// guard lets it (see CopyGuard). The progress hears each file as its item, with the count done
// and the total; cancelling it stops the run before the next file. The removal totals get what
// was really removed. A link run links each copy to a twin of its group that stays; where every
// copy of a group was handed over, the group's first copy stays as the one the others share.
RemovalReport removeKnownFiles(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups,
                               const RemovalOptions& options, Progress& progress);

// The files a link run of these would replace: all but the first copy of a group whose every
// copy is among them.
std::vector<KnownFile> filesLinked(const std::vector<KnownFile>& files, const std::vector<CopyGroup>& groups);

}  // namespace tessaly
