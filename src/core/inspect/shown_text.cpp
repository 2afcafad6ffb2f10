// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/shown_text.h"

namespace tessaly {
namespace {

constexpr char16_t kReplacementMark = 0xFFFD;
constexpr char16_t kControlMark = 0x00B7;  // middle dot
constexpr int kHexBytesPerLine = 16;
constexpr int kHexGroup = 8;

// The length of the valid UTF-8 sequence at the start of bytes and its code point, or 0.
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t* codePoint) {
  // The lead byte fixes the length. For E2 82 AC the lead E2 gives length 3 and value 2. The two
  // following bytes give 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC. That is not below
  // 0x800, so 3 is returned.
  const quint8 lead = quint8(bytes[at]);
  int length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the bytes is invalid, so each of its bytes shows as a
  // replacement mark.
  if (at + length > bytes.size()) return 0;
  for (int i = 1; i < length; ++i) {
    const quint8 next = quint8(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = value << 6 | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *codePoint = value;
  return length;
}

// C0 controls, DEL and the C1 range 0x80-0x9F.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

}  // namespace

ShownText shownText(QByteArrayView bytes, const TextLook& look, bool withOffsets) {
  ShownText shown;
  shown.text.reserve(bytes.size());
  const auto add = [&](char16_t c, qsizetype from) {
    shown.text.append(QChar(c));
    // Every UTF-16 unit appended gets an entry, so the blanks of an expanded tab and both halves
    // of a surrogate pair all map to the byte where their character starts.
    if (withOffsets) shown.byteOfColumn.push_back(qint32(from));
  };
  for (qsizetype at = 0; at < bytes.size();) {
    char32_t c = 0;
    const int length = utf8Sequence(bytes, at, &c);
    if (length == 0) {
      add(kReplacementMark, at);
      // Skipping a single byte lets the next byte start a fresh sequence, so one bad byte never
      // hides the valid text after it.
      ++at;
      continue;
    }
    if (c == '\t') {
      int width = 1;
      // The stop is counted in UTF-16 units already shown. With tabSize 8 and 5 units shown, width
      // = 8 - 5 = 3; with 8 shown it is a full 8. A tabSize of 0 makes the tab vanish, and
      // unexpanded tabs take one blank.
      if (look.expandTabs) width = look.tabSize == 0 ? 0 : look.tabSize - int(shown.text.size() % look.tabSize);
      for (int i = 0; i < width; ++i) add(u' ', at);
    } else if (isControl(c)) {
      add(kControlMark, at);
    } else if (c > 0xFFFF) {
      add(QChar::highSurrogate(c), at);
      add(QChar::lowSurrogate(c), at);
    } else {
      add(char16_t(c), at);
    }
    at += length;
  }
  // The closing entry lets the column just past the text map to the end of the bytes.
  if (withOffsets) shown.byteOfColumn.push_back(qint32(bytes.size()));
  return shown;
}

QString hexLine(qint64 offset, QByteArrayView bytes, int offsetDigits) {
  static const char kDigits[] = "0123456789ABCDEF";
  QString line = QStringLiteral("%1  ").arg(offset, offsetDigits, 16, QLatin1Char('0')).toUpper();
  QString characters;
  for (int i = 0; i < kHexBytesPerLine; ++i) {
    if (i == kHexGroup) line += u' ';
    if (i < bytes.size()) {
      const quint8 byte = quint8(bytes[i]);
      line += QLatin1Char(kDigits[byte >> 4]);
      line += QLatin1Char(kDigits[byte & 0xF]);
      line += u' ';
      characters += byte >= 0x20 && byte < 0x7F ? QLatin1Char(char(byte)) : QLatin1Char('.');
    } else {
      // Missing bytes of a short last line are padded with three blanks, so its character column
      // lines up with full lines.
      line += QStringLiteral("   ");
    }
  }
  return line + u' ' + characters;
}

// With 8 offset digits, index 9 gives 8 + 2 + 27 + 1 = 38.
int hexColumnOf(int index, int offsetDigits) { return offsetDigits + 2 + 3 * index + (index >= kHexGroup ? 1 : 0); }

int hexIndexOf(int column, int offsetDigits) {
  // With 8 offset digits, hexColumnOf(16) is 58, so characters start at 60: the 8 digits, 2
  // blanks, 48 digit columns, the group blank and the separating blank. Column 63 then gives byte
  // 3, and columns past the last character give 15.
  const int charactersStart = hexColumnOf(kHexBytesPerLine, offsetDigits) + 1;
  if (column >= charactersStart) return qMin(column - charactersStart, kHexBytesPerLine - 1);
  int index = 0;
  while (index + 1 < kHexBytesPerLine && hexColumnOf(index + 1, offsetDigits) <= column) ++index;
  return index;
}

}  // namespace tessaly
