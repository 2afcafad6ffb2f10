// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "core/safeharbor/safe_harbor.h"
#include "platform/trash.h"
#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "ui/deletion/really_delete_window.h"

namespace tessaly::testkit {

// What the deletion window that the next click opens, with the program's safe harbor check,
// shows on its two panels; the user then cancels it.
struct DeletionPanels {
  QStringList toDelete;
  QStringList safeHarbor;
};
inline void cancelNextDeletion(RecordingDesktop& desktop, DeletionPanels& seen) {
  desktop.answerDeletion = [&seen](const DeletionRequest& request, QWidget* owner) {
    QString zipPath;
    TfrmReallyDelete deletion(request, {protectionCheck(), zipPath, platform::desktopTrash()}, owner);
    onNextModal<TfrmReallyDelete>([&seen](TfrmReallyDelete& shown) {
      seen = {shown.deletionPanel(), shown.safeHarborPanel()};
      shown.reject();
    });
    return deletion.exec() != QDialog::Rejected;
  };
}

}  // namespace tessaly::testkit
