// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_folders.h"

namespace tessaly::platform {

// Absolute paths without a trailing "/"; /var itself is not in the list, only /var/lib.
QStringList systemFolders() {
  return {QStringLiteral("/bin"),   QStringLiteral("/boot"),   QStringLiteral("/etc"), QStringLiteral("/lib"),
          QStringLiteral("/lib32"), QStringLiteral("/lib64"),  QStringLiteral("/opt"), QStringLiteral("/sbin"),
          QStringLiteral("/usr"),   QStringLiteral("/var/lib")};
}

// An unset PATH gives an empty string; the value is not split here.
QString searchPathVariable() { return qEnvironmentVariable("PATH"); }

}  // namespace tessaly::platform
