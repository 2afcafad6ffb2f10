// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "support/next_modal.h"
#include "ui/deletion/really_delete_window.h"

namespace tessaly::testkit {

// What the deletion window that the next click opens shows on its two panels; the user then
// cancels it.
struct DeletionPanels {
  QStringList toDelete;
  QStringList safeHarbor;
};
inline void cancelNextDeletion(DeletionPanels& seen) {
  onNextModal<TfrmReallyDelete>([&seen](TfrmReallyDelete& deletion) {
    seen = {deletion.deletionPanel(), deletion.safeHarborPanel()};
    deletion.reject();
  });
}

}  // namespace tessaly::testkit
