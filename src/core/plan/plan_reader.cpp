// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/plan_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

#include "core/plan/listing_json.h"

namespace tessaly {
namespace {

// The lowest qint64 serves as the "not an integer" marker, so a value that really is that number
// is rejected as well.
constexpr qint64 kNotAnInteger = std::numeric_limits<qint64>::min();

// A whole number that JSON held exactly, else nullopt (a fraction, a text, a number beyond 64 bits).
std::optional<qint64> integerOf(const QJsonValue& value) {
  // toInteger falls back to the default for a fraction, a string, a missing key or a number beyond
  // 64 bits, and that fallback is turned into nullopt.
  const qint64 number = value.toInteger(kNotAnInteger);
  if (number == kNotAnInteger) return std::nullopt;
  return number;
}

// Reads one FILE into the plan; the problem names its place (1 for the document's first FILE).
bool readFile(const QJsonValue& value, qint64 group, qsizetype place, Plan& plan, QString* problem) {
  // A value that is not an object reads as an empty object, so it fails on the "path" check below.
  const QJsonObject file = value.toObject();
  const auto missing = [&](const QString& key) {
    *problem = QStringLiteral("File %1 of the plan has no valid \"%2\".").arg(place).arg(key);
    return false;
  };
  PlanFile read;
  read.group = group;
  read.path = file.value(u"path").toString();
  if (read.path.isEmpty()) return missing(QStringLiteral("path"));
  const std::optional<qint64> device = integerOf(file.value(u"device"));
  const std::optional<qint64> inode = integerOf(file.value(u"inode"));
  const std::optional<qint64> bytes = integerOf(file.value(u"bytes"));
  const std::optional<qint64> modified = integerOf(file.value(u"modified_ns"));
  // The device and the byte count may be 0, but the inode must be positive; modified_ns may be any
  // integer, including one before 1970.
  if (!device || *device < 0) return missing(QStringLiteral("device"));
  if (!inode || *inode <= 0) return missing(QStringLiteral("inode"));
  if (!bytes || *bytes < 0) return missing(QStringLiteral("bytes"));
  if (!modified) return missing(QStringLiteral("modified_ns"));
  // "marked" must be present as a real boolean; a missing key or a string does not default to
  // false.
  if (!file.value(u"marked").isBool()) return missing(QStringLiteral("marked"));
  // The casts to quint64 happen only after the sign checks above have passed.
  read.snapshot = {quint64(*device), quint64(*inode), *bytes, *modified};
  // "disk_bytes" is optional; a missing or non-integer value reads as 0.
  read.diskBytes = integerOf(file.value(u"disk_bytes")).value_or(0);
  read.marked = file.value(u"marked").toBool();
  plan.files.push_back(std::move(read));
  return true;
}

}  // namespace

std::optional<Plan> readPlan(const QByteArray& document, QString* problem) {
  QString ignored;
  // A caller may pass null for problem; the messages are then written to a local and dropped.
  if (!problem) problem = &ignored;
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(document, &error);
  if (error.error != QJsonParseError::NoError) {
    *problem = QStringLiteral("The plan is not JSON: %1 at byte %2.").arg(error.errorString()).arg(error.offset);
    return std::nullopt;
  }
  // A document whose top level is not an object gives an empty object, so it fails the format
  // check.
  const QJsonObject top = json.object();
  if (top.value(u"format").toString() != kListingFormat) {
    *problem = QStringLiteral("The plan is not a listing written by tessaly-cli --json.");
    return std::nullopt;
  }
  const std::optional<qint64> version = integerOf(top.value(u"version"));
  // nullopt compares unequal to the version, so a missing or non-integer "version" is rejected
  // along with any other number.
  if (version != kListingVersion) {
    *problem = QStringLiteral("The plan is of version %1; this program reads version %2.")
                   .arg(top.value(u"version").toVariant().toString())
                   .arg(kListingVersion);
    return std::nullopt;
  }
  Plan plan;
  // These keys are optional: a missing one leaves an empty text, or false for "verified".
  plan.command = top.value(u"command").toString();
  plan.match = top.value(u"match").toString();
  plan.verified = top.value(u"verified").toBool(false);
  qsizetype place = 0;
  qsizetype groupPlace = 0;
  for (const QJsonValue& group : top.value(u"groups").toArray()) {
    ++groupPlace;
    // Each group's id must be a positive integer; ids are taken as written and are not checked for
    // duplicates.
    const std::optional<qint64> id = integerOf(group.toObject().value(u"id"));
    if (!id || *id <= 0) {
      *problem = QStringLiteral("Group %1 of the plan has no valid \"id\".").arg(groupPlace);
      return std::nullopt;
    }
    for (const QJsonValue& file : group.toObject().value(u"files").toArray()) {
      if (!readFile(file, *id, ++place, plan, problem)) return std::nullopt;
    }
  }
  // Files listed at the top level are given group 0; a document may hold both "groups" and
  // "files", and they are read in that order.
  for (const QJsonValue& file : top.value(u"files").toArray()) {
    if (!readFile(file, 0, ++place, plan, problem)) return std::nullopt;
  }
  // A document with neither "groups" nor "files" still succeeds, with an empty list of files.
  return plan;
}

}  // namespace tessaly
