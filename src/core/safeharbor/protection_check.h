// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace tessaly {

// Reason codes of the safe harbor check.
enum ProtectionReason : int {
  NotProtected = 0,
  SystemFolderReason = 1,
  SearchPathReason = 2,
  InstalledSoftwareReason = 3,
  ProtectedTypeReason = 4,
};

// The safe harbor check as the tools and the deletion window ask it.
class ProtectionCheck {
 public:
  virtual ~ProtectionCheck() = default;
  // True when the file (isFile) or folder is protected; *reason gets the code (0 if not).
  virtual bool isInExceptionList(const QString& path, bool isFile, int* reason) = 0;
  // Empties the one-entry cache (the stand-by window does this when shown or hidden).
  virtual void forgetLastChecked() = 0;
};

// The words for a reason code; empty for 0 and unknown codes.
inline QString exceptionReasonText(int reason) {
  switch (reason) {
    case SystemFolderReason: return QCoreApplication::translate("ProtectionCheck", "in a system folder");
    case SearchPathReason: return QCoreApplication::translate("ProtectionCheck", "in the search path");
    // folders.txt holds the folders of installed software and the user's own alike.
    case InstalledSoftwareReason:
      return QCoreApplication::translate("ProtectionCheck", "on your list of safe harbor folders");
    case ProtectedTypeReason:
      return QCoreApplication::translate("ProtectionCheck", "included in the protected file extensions");
    default: return {};
  }
}

}  // namespace tessaly
