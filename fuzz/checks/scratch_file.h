// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

namespace tessaly::fuzz {

// A temporary folder that lives as long as the process; each check works below it.
QString scratchFolder();
// Writes the bytes to a file of that name in the scratch folder and returns its path.
QString writeScratchFile(const QString& name, QByteArrayView bytes);
// Writes the bytes to the file at path, replacing what it held.
void writeFile(const QString& path, QByteArrayView bytes);

}  // namespace tessaly::fuzz
