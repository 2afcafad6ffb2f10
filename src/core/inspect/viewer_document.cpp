// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/viewer_document.h"

namespace tessaly {
namespace {

// The offset column is never narrower than eight hex digits.
constexpr int kSmallestOffsetDigits = 8;
constexpr int kBitsPerHexDigit = 4;

}  // namespace

// close() comes first so that a failed open leaves an empty document, not the previous file. The
// rules are made before the index because the index is built on them.
bool ViewerDocument::open(const QString& path) {
  close();
  if (!file_.open(path)) return false;
  path_ = path;
  rules_ = std::make_unique<TextLineRules>(file_);
  index_ = std::make_unique<LineIndex>(file_, *rules_);
  return true;
}

// Teardown runs in reverse creation order: the index goes before the rules it was built on, and
// both go before the file they read.
void ViewerDocument::close() {
  index_.reset();
  rules_.reset();
  file_.close();
  path_.clear();
}

// Adds one digit at a time until size() shifted right by 4 bits per digit is zero, up to 16. For a
// file of 0x100000000 bytes, shifting by 32 bits leaves 1, so the width becomes 9.
int ViewerDocument::offsetDigits() const {
  int digits = kSmallestOffsetDigits;
  while (digits < 16 && (size() >> (digits * kBitsPerHexDigit)) != 0) ++digits;
  return digits;
}

qint64 ViewerDocument::lineHolding(qint64 offset) {
  // Clamps any offset into the file so that it names a line. This needs at least one byte, because
  // otherwise the upper bound is -1.
  offset = qBound<qint64>(0, offset, size() - 1);
  // Hex lines start at multiples of 16. For example, offset 37 gives 37 - 37 % 16 = 32.
  if (mode_ == ViewMode::Hex) return offset - offset % kHexBytesPerLine;
  return rules_->lineStartAtOrBefore(offset);
}

qint64 ViewerDocument::lastLine() { return lineHolding(size() - 1); }

std::optional<qint64> ViewerDocument::nextLine(qint64 line) {
  if (mode_ == ViewMode::Text) return rules_->nextLineStart(line);
  if (line + kHexBytesPerLine >= size()) return std::nullopt;
  return line + kHexBytesPerLine;
}

std::optional<qint64> ViewerDocument::previousLine(qint64 line) {
  if (line <= 0) return std::nullopt;
  if (mode_ == ViewMode::Text) return rules_->previousLineStart(line);
  return line - kHexBytesPerLine;
}

qint64 ViewerDocument::textEnd(qint64 line) {
  if (mode_ == ViewMode::Hex) return qMin(size(), line + kHexBytesPerLine);
  return rules_->textEnd(line);
}

QString ViewerDocument::lineText(qint64 line) {
  const QByteArray bytes = file_.read(line, textEnd(line) - line);
  if (mode_ == ViewMode::Hex) return hexLine(line, bytes, offsetDigits());
  return shownText(bytes, look_).text;
}

std::optional<qint64> ViewerDocument::lineNumber(qint64 line) {
  // Hex line numbers are known at once. Text numbers wait until the index has counted up to the
  // line.
  if (mode_ == ViewMode::Hex) return line / kHexBytesPerLine;
  return index_->lineNumberOf(line);
}

std::optional<qint64> ViewerDocument::lineAt(qint64 number) {
  if (mode_ == ViewMode::Hex) {
    // With size 40, numbers 0 to 2 are valid (2 * 16 = 32 < 40), while 3 gives 48 >= 40 and yields
    // nothing.
    if (number < 0 || number * kHexBytesPerLine >= size()) return std::nullopt;
    return number * kHexBytesPerLine;
  }
  return index_->lineStartOf(number);
}

std::optional<qint64> ViewerDocument::lineCount() {
  if (!isOpen()) return 0;
  // Rounds up, so 40 bytes make 3 lines.
  if (mode_ == ViewMode::Hex) return (size() + kHexBytesPerLine - 1) / kHexBytesPerLine;
  return index_->lineCount();
}

bool ViewerDocument::countFurther(qint64 budget) {
  // Hex mode needs no counting, so it reports the count as known straight away.
  if (!isOpen() || mode_ == ViewMode::Hex) return true;
  return index_->countFurther(budget);
}

int ViewerDocument::countedPercent() const {
  // An empty file or hex mode reports 100 here, which also avoids dividing by zero.
  if (!isOpen() || size() == 0 || mode_ == ViewMode::Hex) return 100;
  return int(index_->countedBytes() * 100 / size());
}

ViewerPosition ViewerDocument::positionOf(qint64 offset) {
  if (size() == 0) return {};
  // An offset at or past the end maps to the end of the last line's shown text.
  if (offset >= size()) {
    const qint64 line = lastLine();
    return {line, int(lineText(line).size())};
  }
  const qint64 line = lineHolding(offset);
  if (mode_ == ViewMode::Hex) return {line, hexColumnOf(int(offset - line), offsetDigits())};
  // The column is the shown length of the bytes from the line start to the offset, so it counts
  // shown characters, not bytes. An offset beyond textEnd lands at the end of the shown text.
  const qint64 end = qMin(offset, textEnd(line));
  return {line, int(shownText(file_.read(line, end - line), look_).text.size())};
}

qint64 ViewerDocument::offsetOf(const ViewerPosition& position) {
  if (size() == 0) return 0;
  // The byte index is capped at size(), so a column past the last byte gives the end of the file.
  if (mode_ == ViewMode::Hex) return qMin(size(), position.line + hexIndexOf(position.column, offsetDigits()));
  const QByteArray bytes = file_.read(position.line, textEnd(position.line) - position.line);
  // The third argument asks for byteOfColumn, which is indexed up to and including the text
  // length. This maps every shown column, and the place after the last one, to a byte offset
  // within the line.
  const ShownText shown = shownText(bytes, look_, true);
  const size_t column = size_t(qBound(0, position.column, int(shown.text.size())));
  return position.line + shown.byteOfColumn[column];
}

std::pair<ViewerPosition, ViewerPosition> ViewerDocument::rangePositions(qint64 start, qint64 end) {
  // In hex, the end place comes from the last byte plus its two digits. For the range 0..16,
  // positionOf(16) would fall on the next line, whereas positionOf(15) + 2 stays on the line that
  // holds the byte.
  if (mode_ == ViewMode::Text || end <= start) return {positionOf(start), positionOf(end)};
  ViewerPosition last = positionOf(end - 1);
  last.column += 2;  // both digits of the last byte
  return {positionOf(start), last};
}

}  // namespace tessaly
