// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_url.h"

#include "platform/host_path.h"

namespace tessaly::platform {

QUrl fileUrl(const QString& path) {
  return QUrl::fromEncoded(QByteArrayLiteral("file://") + encodePath(path).toPercentEncoding("/"));
}

}  // namespace tessaly::platform
