// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include "platform/directory_reader.h"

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
  // The same about a file of a folder the caller holds open (parent): the folder is the one
  // the descriptor holds, whatever its path says now.
  virtual bool isInExceptionList(const platform::OpenFolder& parent, const QString& path, int* reason) {
    Q_UNUSED(parent)
    return isInExceptionList(path, true, reason);
  }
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
