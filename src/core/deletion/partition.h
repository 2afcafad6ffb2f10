// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/common/known_file.h"
#include "core/safeharbor/protection_check.h"
#include "platform/host_files.h"

namespace tessaly {

// Both panels keep their entries sorted by path without regard to case, in the user's locale.
void sortPanelEntries(std::vector<KnownFile>& entries);

struct Partition {
  std::vector<KnownFile> toDelete;
  std::vector<KnownFile> protectedFiles;
};

// The safe harbor check's reason for a file, asked about the path as given and, when a link
// leads elsewhere, about the file's real place; 0 when neither is protected.
int protectionReasonOf(const QString& path, ProtectionCheck& check);
// The same, each folder resolved once for many files.
int protectionReasonOf(const QString& path, ProtectionCheck& check, platform::PathResolver& folders);
// The same for a file of a folder the caller holds open (parent), which the safe harbor knows by
// its identity, wherever the path leads by now.
int protectionReasonOf(const platform::OpenFolder& parent, const QString& path, ProtectionCheck& check);

// Asks the safe harbor check about every file, last first as the window's walk does;
// examined(n) is told how many entries were looked at before the current one.
Partition partitionFiles(const std::vector<KnownFile>& files, ProtectionCheck& check,
                         const std::function<void(int)>& examined);

// The text of "Reason that file is on this list" for an entry of the safe harbor panel.
QString protectionReasonMessage(const QString& path, ProtectionCheck& check);

}  // namespace tessaly
