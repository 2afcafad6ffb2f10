// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/trash_question.h"

#include <QCoreApplication>

namespace tessaly {

// The text is translated again on each call in the TrashQuestion context, so it follows the
// translation loaded at the time of the call.
QString trashQuestion() {
  return QCoreApplication::translate(
      "TrashQuestion",
      "Note that files in the trash still take up disk space until the trash is emptied, and that once it has been "
      "emptied they cannot be recovered from it.\n\nSend to the trash anyway?");
}

}  // namespace tessaly
