// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/json_writer.h"

namespace tessaly {
namespace {

// The buffer goes to the sink beyond this size.
constexpr qsizetype kFlushBytes = 1 << 20;

constexpr char kHexDigits[] = "0123456789abcdef";

void appendUnicodeEscape(QByteArray& out, char16_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// Callers pass only code points of 0x80 or more, so the one-byte form is never needed; the last
// continuation byte is shared by all three forms. U+00E9 becomes C3 A9.
void appendUtf8(QByteArray& out, char32_t code) {
  if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
  }
  out += char(0x80 | (code & 0x3F));
}

void appendString(QByteArray& out, QStringView text) {
  out += '"';
  for (qsizetype at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at].unicode();
    // Printable ASCII is copied as it is, with a backslash placed before a quote or a backslash.
    if (unit >= 0x20 && unit < 0x80) {
      if (unit == u'"' || unit == u'\\') out += '\\';
      out += char(unit);
    } else if (unit < 0x20) {
      switch (unit) {
        case u'\n': out += "\\n"; break;
        case u'\t': out += "\\t"; break;
        case u'\r': out += "\\r"; break;
        default: appendUnicodeEscape(out, unit);
      }
    } else if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      appendUtf8(out, QChar::surrogateToUcs4(unit, text[at + 1].unicode()));
      ++at;
    } else if (QChar::isSurrogate(unit)) {
      appendUnicodeEscape(out, unit);
    } else {
      appendUtf8(out, unit);
    }
  }
  out += '"';
}

}  // namespace

// The buffer is emptied only when a container closes after passing the threshold, so room beyond
// that threshold is reserved up front.
JsonWriter::JsonWriter(Sink sink) : sink_(std::move(sink)) { buffer_.reserve(kFlushBytes + 4096); }

void JsonWriter::beginValue() {
  // The value that follows a key takes no comma, because the key has already written its colon;
  // clearing the flag lets the next item of the object get its comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At the top level nothing is open, so no comma is written. Inside a container, every item but
  // the first gets one: for [1,2], the first number finds false and sets it, and the second writes
  // ','.
  if (!hasItems_.empty()) {
    if (hasItems_.back()) buffer_ += ',';
    hasItems_.back() = true;
  }
}

void JsonWriter::open(char bracket) {
  beginValue();
  buffer_ += bracket;
  hasItems_.push_back(false);
}

void JsonWriter::close(char bracket) {
  // This must pair with an earlier open(); popping an empty stack is undefined.
  hasItems_.pop_back();
  buffer_ += bracket;
  // The buffer is flushed only at the end of a container, so each chunk the sink receives ends
  // just after a bracket.
  flushIfLarge();
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(QStringView name) {
  beginValue();
  appendString(buffer_, name);
  buffer_ += ':';
  // The flag tells the value's beginValue() not to write a comma between the key and its value.
  afterKey_ = true;
}

void JsonWriter::string(QStringView text) {
  beginValue();
  appendString(buffer_, text);
}

void JsonWriter::number(qint64 value) {
  beginValue();
  buffer_ += QByteArray::number(value);
}

void JsonWriter::number(quint64 value) {
  beginValue();
  buffer_ += QByteArray::number(value);
}

void JsonWriter::boolean(bool value) {
  beginValue();
  buffer_ += value ? "true" : "false";
}

void JsonWriter::null() {
  beginValue();
  buffer_ += "null";
}

void JsonWriter::flushIfLarge() {
  if (buffer_.size() < kFlushBytes) return;
  sink_(buffer_);
  buffer_.resize(0);
}

void JsonWriter::finish() {
  // finish() always calls the sink, even when only the line feed is buffered.
  buffer_ += '\n';
  sink_(buffer_);
  buffer_.resize(0);
}

QByteArray jsonString(QStringView text) {
  QByteArray out;
  appendString(out, text);
  return out;
}

}  // namespace tessaly
