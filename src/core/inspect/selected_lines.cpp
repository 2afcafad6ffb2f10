// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/selected_lines.h"

namespace tessaly {

SelectedLines::SelectedLines(ViewerDocument& document, const ViewerPosition& from, const ViewerPosition& to)
    : document_(document), from_(from), to_(to) {
  // An empty document, or a range whose end comes before its start, leaves next_ empty, so atEnd()
  // is true at once and take() must not be called.
  if (document.size() > 0 && !(to < from)) next_ = from.line;
}

SelectedLines::Line SelectedLines::take() {
  const qint64 line = *next_;
  Line taken;
  taken.text = document_.lineText(line);
  const int length = int(taken.text.size());
  // Only the first line is cut at from_.column and only the last at to_.column, each clamped to
  // the line's length; qBound keeps endColumn at or past startColumn, so a one-line range with
  // to.column below from.column gives an empty slice.
  taken.startColumn = line == from_.line ? qMin(from_.column, length) : 0;
  taken.endColumn = line == to_.line ? qBound(taken.startColumn, to_.column, length) : length;
  // Taking the line at to_.line empties next_, which ends the walk, as does running out of lines.
  next_ = line < to_.line ? document_.nextLine(line) : std::nullopt;
  return taken;
}

int SelectedLines::percentDone() const {
  if (!next_) return 100;
  const qint64 span = qMax<qint64>(to_.line - from_.line, 1);
  // Progress is measured in line values, not in taken lines: from 10 to 30 with next_ at 20 gives
  // (20 - 10) * 100 / 20 = 50. Because span is at least 1, a one-line range cannot divide by zero.
  return int((*next_ - from_.line) * 100 / span);
}

QString printedSelectionLine(const SelectedLines::Line& line) {
  return QString(line.startColumn, u' ') + line.text.mid(line.startColumn, line.endColumn - line.startColumn);
}

QString copiedSelectionLine(const SelectedLines::Line& line) {
  return line.text.mid(line.startColumn, line.endColumn - line.startColumn);
}

ViewerPosition endOfDocument(ViewerDocument& document) {
  if (document.size() == 0) return {};
  const qint64 last = document.lastLine();
  return {last, int(document.lineText(last).size())};
}

}  // namespace tessaly
