// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringView>
#include <functional>
#include <vector>

namespace tessaly {

// Writes one JSON document as it goes, into a buffer that is handed to the sink whenever it has
// grown: a listing of a million files needs neither the whole text nor a tree of values in memory.
// The caller keeps the nesting right; the writer puts the commas and colons.
//
// Strings are written as UTF-8. A lone surrogate, which is how a file name's byte that is not
// UTF-8 is held (platform/host_path.h), is written as its escape "\udcXX", so a reader gets the
// very string back (Python: json.load, then os.fsencode gives the name's bytes).
class JsonWriter {
 public:
  using Sink = std::function<void(const QByteArray& bytes)>;
  explicit JsonWriter(Sink sink);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The key of the next value, inside an object.
  void key(QStringView name);

  void string(QStringView text);
  void number(qint64 value);
  void number(quint64 value);
  void boolean(bool value);
  void null();

  // Hands what is buffered to the sink; the end of the document ends with a line feed.
  void finish();

 private:
  void beginValue();
  void open(char bracket);
  void close(char bracket);
  void flushIfLarge();

  Sink sink_;
  QByteArray buffer_;
  std::vector<bool> hasItems_;  // per open object or array
  bool afterKey_ = false;
};

// The JSON string of the text, quotes included, as JsonWriter writes it.
QByteArray jsonString(QStringView text);

}  // namespace tessaly
