// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <numeric>
#include <set>

#include "core/inspect/viewer_document.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/scratch_file.h"

namespace tessaly::fuzz {
namespace {

constexpr qint64 kBlock = TextLineRules::kLongLineBlock;
// How many line numbers, and places in a line, are asked for at most; the rest are passed over
// evenly, so that a long input does not take long.
constexpr size_t kAsked = 50;
constexpr int kLargestTabSize = 16;

bool isLineEnd(char byte) { return byte == '\n' || byte == '\r'; }

// The line starts of the text view, worked out byte by byte from the rules as the manual
// states them: a line begins after LF, after CR not followed by LF, and where a line that
// began at least a block earlier reaches a multiple of the block that is not a line end.
std::vector<qint64> referenceLineStarts(QByteArrayView bytes) {
  std::vector<qint64> starts;
  if (bytes.isEmpty()) return starts;
  starts.push_back(0);
  for (qint64 q = 1; q < bytes.size(); ++q) {
    const char before = bytes[q - 1];
    const char here = bytes[q];
    const bool afterLineEnd = before == '\n' || (before == '\r' && here != '\n');
    const bool broken = q % kBlock == 0 && q - starts.back() >= kBlock && !isLineEnd(here);
    if (afterLineEnd || broken) starts.push_back(q);
  }
  return starts;
}

QString listed(const std::vector<qint64>& offsets) {
  QStringList texts;
  for (const qint64 offset : offsets) texts.append(QString::number(offset));
  return texts.join(u' ');
}

// Each column's byte offset begins at 0, never falls, and ends with the number of bytes.
void checkShownText(QByteArrayView bytes, const TextLook& look, QStringList* problems) {
  const std::vector<qint32> columns = shownText(bytes, look, true).byteOfColumn;
  const qsizetype characters = shownText(bytes, look).text.size();
  if (columns.size() != size_t(characters) + 1 || columns.front() != 0 || columns.back() != bytes.size() ||
      !std::is_sorted(columns.begin(), columns.end()))
    problems->append(QStringLiteral("the columns' byte offsets of a line of %1 bytes do not fit its %2 characters")
                         .arg(bytes.size())
                         .arg(characters));
}

// Every stride-th of the values, and the last.
template <typename Value>
std::vector<Value> spread(const std::vector<Value>& values, size_t most) {
  std::vector<Value> chosen;
  const size_t stride = qMax<size_t>(1, values.size() / most);
  for (size_t i = 0; i < values.size(); i += stride) chosen.push_back(values[i]);
  if (!values.empty() && chosen.back() != values.back()) chosen.push_back(values.back());
  return chosen;
}

// A place found for any byte where a character begins leads back to that byte.
void checkTextPlaces(ViewerDocument& document, const std::vector<qint64>& starts, QStringList* problems) {
  for (size_t i = 0; i < starts.size(); ++i) {
    const qint64 line = starts[i];
    const qint64 next = i + 1 < starts.size() ? starts[i + 1] : document.size();
    const QByteArray bytes = document.file().read(line, next - line);
    qsizetype textLength = 0;
    while (textLength < bytes.size() && !isLineEnd(bytes[textLength])) ++textLength;
    const QByteArrayView text = QByteArrayView(bytes).first(textLength);
    checkShownText(text, document.look(), problems);
    const ShownText shown = shownText(text, document.look(), true);
    const std::set<qint32> characterStarts(shown.byteOfColumn.begin(), shown.byteOfColumn.end() - 1);
    for (const qint32 start : spread(std::vector<qint32>(characterStarts.begin(), characterStarts.end()), kAsked)) {
      const ViewerPosition place = document.positionOf(line + start);
      const qint64 back = document.offsetOf(place);
      if (place.line != line || back != line + start)
        problems->append(QStringLiteral("byte %1 shows on line %2 column %3, which leads back to byte %4")
                             .arg(line + start)
                             .arg(place.line)
                             .arg(place.column)
                             .arg(back));
    }
    if (document.offsetOf({line, int(shown.text.size()) + 1}) != line + textLength)
      problems->append(QStringLiteral("past the end of line %1 is not byte %2").arg(line).arg(line + textLength));
  }
}

void checkHexPlaces(ViewerDocument& document, QStringList* problems) {
  std::vector<qint64> forward;
  for (std::optional<qint64> line = document.firstLine(); line; line = document.nextLine(*line)) {
    forward.push_back(*line);
    document.lineText(*line);
  }
  if (qint64(forward.size()) != document.lineCount())
    problems->append(QStringLiteral("%1 hexadecimal lines, counted %2").arg(forward.size()).arg(*document.lineCount()));
  for (qint64 offset = 0; offset < document.size(); ++offset) {
    const qint64 back = document.offsetOf(document.positionOf(offset));
    if (back != offset)
      problems->append(QStringLiteral("hexadecimal byte %1 leads back to byte %2").arg(offset).arg(back));
  }
}

TextLook lookFor(QByteArrayView input) {
  const quint8 first = quint8(input.front());
  return TextLook{(first & 1) == 0, 1 + (first >> 1) % kLargestTabSize};
}

}  // namespace

QStringList lineRuleProblems(ViewerDocument& document, QByteArrayView bytes) {
  QStringList problems;
  const std::vector<qint64> starts = referenceLineStarts(bytes);
  if (bytes.isEmpty()) {
    if (document.lineCount() != 0) problems.append(QStringLiteral("an empty file has lines"));
    return problems;
  }
  std::vector<qint64> forward;
  for (std::optional<qint64> line = document.firstLine(); line; line = document.nextLine(*line))
    forward.push_back(*line);
  if (forward != starts)
    problems.append(QStringLiteral("forward the lines start at %1, not %2").arg(listed(forward), listed(starts)));
  std::vector<qint64> backward;
  for (std::optional<qint64> line = document.lastLine(); line; line = document.previousLine(*line))
    backward.insert(backward.begin(), *line);
  if (backward != starts)
    problems.append(QStringLiteral("backward the lines start at %1, not %2").arg(listed(backward), listed(starts)));

  // Each line's first and last byte, and the bytes around each block boundary.
  std::vector<qint64> offsets;
  for (size_t i = 0; i < starts.size(); ++i) {
    offsets.push_back(starts[i]);
    offsets.push_back((i + 1 < starts.size() ? starts[i + 1] : bytes.size()) - 1);
  }
  for (qint64 boundary = kBlock; boundary < bytes.size(); boundary += kBlock)
    offsets.insert(offsets.end(), {boundary - 1, boundary, boundary + 1});
  for (const qint64 offset : offsets) {
    if (offset < 0 || offset >= bytes.size()) continue;
    const qint64 holder = *std::prev(std::upper_bound(starts.begin(), starts.end(), offset));
    const qint64 found = document.lineHolding(offset);
    if (found != holder)
      problems.append(QStringLiteral("byte %1 is on the line at %2, not %3").arg(offset).arg(found).arg(holder));
  }

  while (!document.countFurther(1000)) {
  }
  const qint64 lines = qint64(starts.size());
  if (document.lineCount() != lines)
    problems.append(QStringLiteral("%1 lines counted, not %2").arg(document.lineCount().value_or(-1)).arg(lines));
  std::vector<qint64> numbers(size_t(lines), 0);
  std::iota(numbers.begin(), numbers.end(), 0);
  for (const qint64 n : spread(numbers, kAsked)) {
    if (document.lineNumber(starts[size_t(n)]) != n || document.lineAt(n) != starts[size_t(n)])
      problems.append(QStringLiteral("line %1 at %2 is numbered %3 and found at %4")
                          .arg(n)
                          .arg(starts[size_t(n)])
                          .arg(document.lineNumber(starts[size_t(n)]).value_or(-1))
                          .arg(document.lineAt(n).value_or(-1)));
  }
  return problems;
}

QStringList viewerLinesProblems(QByteArrayView input) {
  ViewerDocument document;
  if (!document.open(writeScratchFile(QStringLiteral("viewed.txt"), input)))
    return {QStringLiteral("the viewer cannot open the file")};
  if (input.isEmpty()) return lineRuleProblems(document, input);
  document.setLook(lookFor(input));
  QStringList problems;
  // Asked before any counting, the last line's number is counted on the spot.
  const std::vector<qint64> starts = referenceLineStarts(input);
  if (document.lineNumber(document.lastLine()) != qint64(starts.size()) - 1)
    problems.append(QStringLiteral("the last line is numbered %1 before the count, not %2")
                        .arg(document.lineNumber(document.lastLine()).value_or(-1))
                        .arg(starts.size() - 1));
  problems += lineRuleProblems(document, input);
  checkTextPlaces(document, starts, &problems);
  document.setMode(ViewMode::Hex);
  checkHexPlaces(document, &problems);
  return problems;
}

}  // namespace tessaly::fuzz
