// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace tessaly::platform {

// The file's URL, made of its path's own bytes (see host_path.h), so that a name that is not
// UTF-8 reaches the desktop's opener as itself and not as a look-alike.
QUrl fileUrl(const QString& path);

}  // namespace tessaly::platform
