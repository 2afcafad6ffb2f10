// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/installed_software.h"

namespace tessaly {

// "Build list of folders" of the safe harbor window and `tessaly-cli safe-harbor --build`.

// What a build keeps of the list before it scans: the entries with "*.*".
QStringList entriesKeptByBuild(const QStringList& entries);

// The built list: the entries kept, every folder installed software names added (added is told
// of each as it is found), and the entries a "*.*" entry covers pruned.
QStringList buildFolderList(const QStringList& entries, const platform::InstalledSoftwareSource& source,
                            const std::function<void(const QString& folder)>& added);

// The text of the last build as the window shows it: its date and time, or "Not recorded".
QString lastBuildText();
// Stores now as the time of the last build (or "Not recorded" for an empty list); returns the text.
QString recordBuild(bool hasEntries);

}  // namespace tessaly
