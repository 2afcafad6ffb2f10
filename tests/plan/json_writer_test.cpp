// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/json_writer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/host_path.h"

namespace tessaly {
namespace {

// Checks JSON output. jsonString quotes and escapes one text. JsonWriter streams a document to a
// callback, places commas and colons itself, and ends with a line feed on finish(). Every string
// case is also read back with QJsonDocument to show that the written bytes yield the same QString,
// including lone surrogates that stand for raw name bytes. The large case shows the output arrives
// in several pieces.
struct StringCase {
  QString text;
  QByteArray json;
};

TEST(JsonString, EscapesWhatJsonNeedsAndCarriesRawBytesAsLoneSurrogates) {
  const StringCase cases[] = {
      {QStringLiteral("plain"), R"("plain")"},
      {QStringLiteral("quote\" back\\slash"), R"("quote\" back\\slash")"},
      {QStringLiteral("tab\tnew\nline\rcr\x01"), R"("tab\tnew\nline\rcr\u0001")"},
      {QStringLiteral("-leading dash"), R"("-leading dash")"},
      {QStringLiteral("caf\u00e9 \u20ac"), "\"caf\xc3\xa9 \xe2\x82\xac\""},
      {QStringLiteral("\U0001F600"), "\"\xf0\x9f\x98\x80\""},
      // The byte 0xE9 of a Latin-1 name, as host_path holds it.
      {platform::decodePath(QByteArray("caf\xe9")), R"("caf\udce9")"},
      {QString(QChar(0xD800)) + u'x', R"("\ud800x")"},
  };
  for (const StringCase& test : cases) {
    EXPECT_EQ(jsonString(test.text), test.json);
    // Qt's reader gets the very string back, lone surrogates too.
    const QJsonDocument read = QJsonDocument::fromJson("[" + test.json + "]");
    EXPECT_EQ(read.array().at(0).toString(), test.text) << test.json.toStdString();
  }
}

TEST(JsonWriter, PutsCommasAndColonsAndEndsWithALineFeed) {
  QByteArray out;
  JsonWriter json([&out](const QByteArray& bytes) { out += bytes; });
  json.beginObject();
  json.key(u"a");
  json.beginArray();
  json.number(qint64(-1));
  // The largest quint64 must appear as its exact digits, a value a double cannot hold.
  json.number(quint64(18446744073709551615ULL));
  json.beginObject();
  json.endObject();
  // An empty object followed by null shows that a comma comes after an empty container just as
  // after any other value.
  json.null();
  json.endArray();
  json.key(u"b");
  json.boolean(false);
  json.endObject();
  json.finish();
  EXPECT_EQ(out, QByteArray(R"({"a":[-1,18446744073709551615,{},null],"b":false})"
                            "\n"));
}

TEST(JsonWriter, HandsLargeDocumentsOverInPieces) {
  QByteArrayList pieces;
  JsonWriter json([&pieces](const QByteArray& bytes) { pieces.append(bytes); });
  constexpr int kItems = 100000;
  json.beginArray();
  for (int item = 0; item < kItems; ++item) {
    json.beginObject();
    json.key(u"path");
    json.string(QStringLiteral("/some/folder/with/a/long/enough/name/%1").arg(item));
    json.endObject();
  }
  json.endArray();
  json.finish();
  // More than two pieces means output was handed to the callback during the loop rather than in
  // one block at the end.
  EXPECT_GT(pieces.size(), 2);
  // The pieces joined in order must still parse to all 100000 records, so no bytes are lost at
  // piece boundaries.
  const QJsonDocument read = QJsonDocument::fromJson(pieces.join());
  ASSERT_EQ(read.array().size(), kItems);
  EXPECT_EQ(read.array().last()[u"path"].toString(), QStringLiteral("/some/folder/with/a/long/enough/name/99999"));
}

}  // namespace
}  // namespace tessaly
