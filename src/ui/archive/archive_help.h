// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessaly {

// The manual's page that F1 opens in the unzip window and the dialogs it opens.
inline const QString kUnzipHelpPage = QStringLiteral("unzip.html");

}  // namespace tessaly
