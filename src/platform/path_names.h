// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly::platform {

// The parts of an absolute path, by its last "/". The path is taken as written: nothing is
// resolved and no file is looked at.

// The folder that holds the entry: "/" for an entry in the root.
QString parentFolder(const QString& path);
// The entry's own name: everything after the last "/".
QString fileNameOf(const QString& path);
// folder + "/" + name, without doubling a trailing "/".
QString joinPath(const QString& folder, const QString& name);
// The folder ending in "/".
QString withTrailingSlash(const QString& folder);
// The path without the "/" at its end, "/" itself kept.
QString withoutTrailingSlash(QString path);

}  // namespace tessaly::platform
