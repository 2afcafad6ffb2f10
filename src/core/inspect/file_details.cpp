// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/file_details.h"

#include <QCoreApplication>

#include "core/common/date_texts.h"
#include "core/common/file_types.h"
#include "core/common/text_routines.h"
#include "core/walk/directory_walk.h"
#include "core/walk/entry_facts.h"
#include "platform/directory_reader.h"
#include "platform/drive_table.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

const QString kBlankLine = QStringLiteral(" ");
// 15 is the width of "Size of file : ", so the cluster line's tab lines its text up with the size
// value above it.
constexpr int kClusterLineIndent = 15;

}  // namespace

std::optional<FileDetails> readFileDetails(const QString& path) {
  platform::EntryStatus status;
  // A path with no readable entry status gives no details at all.
  if (!platform::pathStatus(path, &status)) return std::nullopt;
  FileDetails details;
  details.path = path;
  // The type comes from the extension of the path's last name only.
  details.type = fileTypeDescription(extensionOf(platform::fileNameOf(path)));
  details.size = status.size;
  details.clusterSize = platform::driveTable().blockSize(path);
  const EntryStamps stamps = entryStamps(status);
  details.creation = stamps.creation;
  details.modification = stamps.write;
  details.access = stamps.access;
  // The name is passed to entryAttributes as a UTF-8 C string.
  const QByteArray name = platform::fileNameOf(path).toUtf8();
  details.attributes = entryAttributes(name.constData(), status);
  return details;
}

QString wastedClusterSpace(qint64 size, qint64 clusterSize) {
  // A block size of zero or less gives the unknown text, and this also avoids dividing by it
  // below.
  if (clusterSize <= 0) return QCoreApplication::translate("FileDetails", "Cluster size: unknown");
  // The count is rounded up: a size of 5000 with 4096-byte clusters gives 1 + 1 = 2, and a size of
  // 0 gives 0.
  const qint64 clusters = size / clusterSize + (size % clusterSize ? 1 : 0);
  return QCoreApplication::translate("FileDetails", "Cluster size: ") + formatThousands(clusterSize) +
         QCoreApplication::translate("FileDetails", "  Clusters used : ") + formatThousands(clusters);
}

QString dateRowText(DosStamp stamp, const QDateTime& now) {
  const QString date = stampDateText(stamp);
  if (date.isEmpty()) return QStringLiteral("???");
  return date + QStringLiteral("  ") + relativeDateBetween(now, unpackDosStamp(stamp));
}

// The words appear in table order. Each word starts with a blank, so the result starts with one
// whenever any bit is set, and it is empty when none is.
QString attributesText(quint8 attributes) {
  static const struct {
    quint8 bit;
    const char* text;
  } kNames[] = {{ReadOnlyAttribute, " ReadOnly"},   {HiddenAttribute, " Hidden"},
                {SystemAttribute, " System"},       {VolumeLabelAttribute, " VolumeID"},
                {DirectoryAttribute, " Directory"}, {ArchiveAttribute, " Archive"}};
  QString text;
  for (const auto& name : kNames) {
    if (attributes & name.bit) text += QLatin1String(name.text);
  }
  return text;
}

DetailsTexts detailsTexts(const FileDetails& details, const QDateTime& now) {
  // The fields are listed in DetailsTexts member order, so this order must follow the struct's.
  return {details.path,
          details.type,
          formatThousands(details.size) + QCoreApplication::translate("FileDetails", " bytes"),
          wastedClusterSpace(details.size, details.clusterSize),
          dateRowText(details.creation, now),
          dateRowText(details.modification, now),
          dateRowText(details.access, now),
          attributesText(details.attributes)};
}

QStringList detailsReportLines(const DetailsTexts& texts, const QStringList& versionLines) {
  const QString tab = QStringLiteral("\t");
  QStringList lines{QCoreApplication::translate("FileDetails", "Name of file : ") + tab + texts.name,
                    QCoreApplication::translate("FileDetails", "Type of file : ") + tab + texts.type,
                    kBlankLine,
                    QCoreApplication::translate("FileDetails", "Size of file : ") + tab + texts.bytes,
                    QString(kClusterLineIndent, u' ') + tab + texts.clusters,
                    kBlankLine,
                    QCoreApplication::translate("FileDetails", "Creation date     : ") + tab + texts.created,
                    QCoreApplication::translate("FileDetails", "Modification date : ") + tab + texts.modified,
                    QCoreApplication::translate("FileDetails", "Access date       : ") + tab + texts.accessed,
                    kBlankLine,
                    QCoreApplication::translate("FileDetails", "Attributes : ") + tab + texts.attributes,
                    kBlankLine};
  // The version lines come after the closing blank line.
  return lines + versionLines;
}

QString detailsReportTitle(const QString& path) {
  return QCoreApplication::translate("FileDetails", "File details of ") + path;
}

QList<QPair<QString, QString>> detailsFields(const DetailsTexts& texts, const QList<VersionItem>& version) {
  QList<QPair<QString, QString>> fields{
      {QCoreApplication::translate("FileDetails", "Name of file"), texts.name},
      {QCoreApplication::translate("FileDetails", "Type of file"), texts.type},
      {QCoreApplication::translate("FileDetails", "Size"), texts.bytes},
      {QCoreApplication::translate("FileDetails", "Clusters"), texts.clusters},
      {QCoreApplication::translate("FileDetails", "Creation date"), texts.created},
      {QCoreApplication::translate("FileDetails", "Modification date"), texts.modified},
      {QCoreApplication::translate("FileDetails", "Access date"), texts.accessed},
      {QCoreApplication::translate("FileDetails", "Attributes"), texts.attributes.trimmed()},
  };
  // Each version label is trimmed and then loses its last character, so "Company:" becomes
  // "Company".
  for (const VersionItem& item : version) fields.append({item.label.trimmed().chopped(1), item.value});
  return fields;
}

}  // namespace tessaly
