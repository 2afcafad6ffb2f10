// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly::platform {

// The XDG base folders, read from the environment on every call so that tests can
// point them at temporary folders.
QString configHome();
QString dataHome();
QString cacheHome();
QString homeFolder();

// The thumbnail cache the desktops share, and the user's home trash (its files/ and info/).
QString thumbnailCacheFolder();
QString homeTrashFolder();

// The per-user hive: one INI file holding every "registry" key of the program.
QString hiveFilePath();

// The safe harbor folder list; the program's own folder is not writable here.
QString foldersListPath();

// The folder holding the shipped HTML manual.
QString manualFolder();
// The program's translations (tessaly_de.qm and the like): share/tessaly/translations beside the
// installed program, else the build tree's.
QString translationsFolder();

}  // namespace tessaly::platform
