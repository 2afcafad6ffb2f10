// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/removal_plan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaly {
namespace {

const QString kFormat = QStringLiteral("tessaly-cli");
constexpr int kVersion = 1;

// A number of the document that must be a whole one; JSON numbers are doubles, exact up to 2^53,
// which holds every size, inode and time of a file today.
std::optional<qint64> wholeNumber(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  if (!value.isDouble()) return std::nullopt;
  const qint64 whole = value.toInteger(-1);
  if (double(whole) != value.toDouble()) return std::nullopt;
  return whole;
}

std::optional<KnownFile> fileOf(const QJsonValue& value, bool* marked, QString* error) {
  const QJsonObject object = value.toObject();
  const QString path = object.value(QStringLiteral("path")).toString();
  const std::optional<qint64> bytes = wholeNumber(object, QStringLiteral("bytes"));
  const std::optional<qint64> device = wholeNumber(object, QStringLiteral("device"));
  const std::optional<qint64> inode = wholeNumber(object, QStringLiteral("inode"));
  const std::optional<qint64> modified = wholeNumber(object, QStringLiteral("modified_ns"));
  if (!path.startsWith(u'/') || !bytes || !device || !inode || !modified) {
    *error = QStringLiteral("A file of the plan lacks its path, bytes, device, inode or modified_ns: ") +
             QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return std::nullopt;
  }
  *marked = object.value(QStringLiteral("marked")).toBool(false);
  return KnownFile{path,
                   {quint64(*device), quint64(*inode), *bytes, *modified},
                   wholeNumber(object, QStringLiteral("disk_bytes")).value_or(0)};
}

}  // namespace

std::optional<RemovalPlan> readRemovalPlan(const QByteArray& json, QString* error) {
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
  if (document.isNull()) {
    *error = QStringLiteral("The plan is not JSON: ") + parse.errorString();
    return std::nullopt;
  }
  const QJsonObject top = document.object();
  if (top.value(QStringLiteral("format")).toString() != kFormat ||
      top.value(QStringLiteral("version")).toInt() != kVersion) {
    *error = QStringLiteral("The plan is not a tessaly-cli document of version 1.");
    return std::nullopt;
  }
  RemovalPlan plan;
  plan.command = top.value(QStringLiteral("command")).toString();
  plan.verified = top.value(QStringLiteral("verified")).toBool(false);
  bool marked = false;
  for (const QJsonValue& value : top.value(QStringLiteral("files")).toArray()) {
    const std::optional<KnownFile> file = fileOf(value, &marked, error);
    if (!file) return std::nullopt;
    if (marked) plan.marked.push_back(*file);
  }
  for (const QJsonValue& group : top.value(QStringLiteral("groups")).toArray()) {
    CopyGroup copies{{}, plan.verified};
    bool anyMarked = false;
    for (const QJsonValue& value : group.toObject().value(QStringLiteral("files")).toArray()) {
      const std::optional<KnownFile> file = fileOf(value, &marked, error);
      if (!file) return std::nullopt;
      copies.copies.push_back(*file);
      if (marked) plan.marked.push_back(*file);
      anyMarked = anyMarked || marked;
    }
    if (anyMarked) plan.groups.push_back(std::move(copies));
  }
  return plan;
}

}  // namespace tessaly
