// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// The folders a folder run refuses: "/" and every drive's mount point, a system folder, the
// home folder itself.
enum class FolderRefusal { None, RootFolder, SystemFolder, HomeFolder };
// The folder is compared as written and by identity, so /usr/lib reached as /lib, a system
// folder reached through a bind mount and the home folder written in another letter case are
// refused too.
FolderRefusal folderRefusal(const QString& folder);

// The words of the browse window and the command line for a refusal; empty for None.
QString folderRefusalText(FolderRefusal refusal);
// Why a folder may not be handed to a folder run; empty when it may.
QString folderDeletionRefusal(const QString& folder);

}  // namespace tessaly
