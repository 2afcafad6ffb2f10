// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/common/dos_time.h"

namespace tessaly {

// ISO 8601 local time with its offset from UTC: "2026-12-13T09:28:23.123456789+01:00", the
// fraction only when there is one.
QString isoLocalTime(qint64 nanosecondsSinceEpoch);
// A packed stamp at the two seconds it keeps: "2026-12-13T09:28:22+01:00"; empty for a stamp that
// holds no date or does not unpack.
QString isoLocalTime(DosStamp stamp);

}  // namespace tessaly
