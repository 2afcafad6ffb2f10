// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/grid/result_table.h"

namespace tessaly {

inline constexpr int kScreenPixelsPerReportCharacter = 6;

// The lines every report starts with: the title, "Printed : " with the date and time, two
// empty lines. The indent goes in front of each text line.
QStringList reportHeading(const QString& title, const QDateTime& printedAt, const QString& indent = QString());

// One line per grid row, the heading row first: each cell padded to its column's screen width / 6
// characters, then one blank. A longer text loses its middle to an ellipsis, except in a number
// column, which widens to its longest value. Names are shown, their raw bytes escaped.
QStringList gridReportLines(const GridTable& grid);

}  // namespace tessaly
