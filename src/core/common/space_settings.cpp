// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/space_settings.h"

#include "core/common/settings_store.h"

namespace tessaly {
namespace {

// Folder hogs asked these first; every window that measures space shares its keys.
const QString kSection = QStringLiteral("FolderHogs");
const QString kHiddenKey = QStringLiteral("IncludeHidden");
const QString kLengthsKey = QStringLiteral("ShowLengths");

}  // namespace

bool storedIncludeHidden() { return programSettings().readInteger(kSection, kHiddenKey, 1) != 0; }

void storeIncludeHidden(bool included) { programSettings().writeInteger(kSection, kHiddenKey, included); }

bool storedShowLengths() { return programSettings().readInteger(kSection, kLengthsKey, 0) != 0; }

void storeShowLengths(bool shown) { programSettings().writeInteger(kSection, kLengthsKey, shown); }

}  // namespace tessaly
