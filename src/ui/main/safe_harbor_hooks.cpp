// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/safe_harbor_hooks.h"

#include "core/safeharbor/safe_harbor.h"

namespace tessaly {

SafeHarborHooks safeHarborHooks() {
  return SafeHarborHooks{
      .forgetLastChecked = [] { protectionCheck().forgetLastChecked(); },
      .readSafeHarborExtensions = [] { safeHarbor().ReadSafeHarborExtensions(); },
      .getSearchPath =
          [] {
            // The missing state is read right after GetSearchPath loads the lists, so the returned
            // flag reflects the load just made.
            safeHarbor().GetSearchPath();
            return safeHarbor().missing();
          },
  };
}

}  // namespace tessaly
