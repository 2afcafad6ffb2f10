// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/zip_reader.h"

#include <zip.h>

#include <QCoreApplication>
#include <QFile>

#include "core/archive/entry_attributes.h"
#include "core/archive/zip_error_text.h"
#include "platform/host_path.h"
#include "platform/path_names.h"
#include "platform/restore_folder.h"

namespace tessaly {
namespace {

using platform::RestoreFailure;
using platform::RestoreFolder;

// Entry data is copied to the file 64 KiB at a time.
constexpr qint64 kCopyChunk = 1 << 16;
// A file from an archive that records no mode gets what a new file gets.
constexpr quint32 kDefaultPermissions = 0644;

const char* const kLinkEntry = QT_TRANSLATE_NOOP("ZipReader", "The entry is a link, and links are not restored.");

QString countOf(int count) { return QString::number(count); }

// Extracts one entry and records what went wrong. It holds references to the caller's name,
// question and failure list, so it lives only for one call from extractAll. The password pointer
// is shared across entries, so a password given once is tried on the later ones.
class EntryExtraction {
 public:
  EntryExtraction(zip_t* archive, qint64 index, const QString& name, const PasswordQuestion& askPassword,
                  QString* password, QList<EntryFailure>& failures)
      : archive_(archive),
        index_(zip_uint64_t(index)),
        name_(name),
        askPassword_(askPassword),
        password_(password),
        failures_(failures) {}

  // The entry below the destination; what went wrong has been reported.
  RestoreFailure run(const RestoreFolder& destination);

 private:
  // Appends the entry's name, reason and engine text, and returns the kind, so a caller can end
  // with one return fail(...).
  RestoreFailure fail(RestoreFailure kind, const QString& reason, const QString& engineText = {}) {
    failures_.append({name_, reason, engineText});
    return kind;
  }
  std::optional<quint32> storedMode() const;
  qint64 modifiedTime() const;
  zip_file_t* openData();

  zip_t* archive_;
  zip_uint64_t index_;
  // False when there is no question to ask; otherwise the question's own answer.
  bool asked(QString* password) const { return askPassword_ && askPassword_(password); }

  const QString& name_;
  const PasswordQuestion& askPassword_;
  QString* password_;
  QList<EntryFailure>& failures_;
};

// A mode is taken only from entries made on Unix. A mode of 0 counts as none, so the file gets
// kDefaultPermissions.
std::optional<quint32> EntryExtraction::storedMode() const {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive_, index_, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
    return std::nullopt;
  const quint32 mode = modeOfExternalAttributes(attributes);
  return mode == 0 ? std::nullopt : std::optional<quint32>(mode);
}

qint64 EntryExtraction::modifiedTime() const {
  // The central directory's field is tried before the local header's. Failing both, the header's
  // DOS time from zip_stat is used, and 0 when even that is not valid.
  for (const zip_flags_t where : {ZIP_FL_CENTRAL, ZIP_FL_LOCAL}) {
    zip_uint16_t length = 0;
    const zip_uint8_t* field =
        zip_file_extra_field_get_by_id(archive_, index_, kExtendedTimestampField, 0, &length, where);
    if (const std::optional<qint64> seconds = modifiedTimeOf(field, length)) return *seconds;
  }
  zip_stat_t st;
  return zip_stat_index(archive_, index_, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME) ? qint64(st.mtime) : 0;
}

zip_file_t* EntryExtraction::openData() {
  zip_file_t* data = zip_fopen_index(archive_, index_, 0);
  // The password path is taken only when libzip reports a missing password. A password already
  // held is tried before anyone is asked.
  if (!data && zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_NOPASSWD) {
    if (!password_->isEmpty() || asked(password_))
      data = zip_fopen_index_encrypted(archive_, index_, 0, password_->toUtf8().constData());
    // After a wrong password the user is asked once more. A second wrong answer leaves the data
    // null.
    if (!data && zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_WRONGPASSWD && asked(password_))
      data = zip_fopen_index_encrypted(archive_, index_, 0, password_->toUtf8().constData());
  }
  return data;
}

RestoreFailure EntryExtraction::run(const RestoreFolder& destination) {
  // Empty parts mean the name is empty or leads out of the destination, and nothing is touched on
  // disk.
  QStringList parts = extractionParts(name_);
  if (parts.isEmpty())
    return fail(RestoreFailure::Refused,
                QCoreApplication::translate("ZipReader", "The path leads out of the destination folder."));
  RestoreFailure failure = RestoreFailure::None;
  QString reason;
  // A name ending in '/' is a folder entry: only its path is entered, and no data is read.
  if (name_.endsWith(u'/')) {
    destination.enter(parts, &failure, &reason);
    return failure == RestoreFailure::None ? failure : fail(failure, reason);
  }
  const std::optional<quint32> mode = storedMode();
  // Links are refused before any folder on the way is entered.
  if (mode && (*mode & kFileTypeMask) == kLinkType)
    return fail(RestoreFailure::Refused, QCoreApplication::translate("ZipReader", kLinkEntry));
  // The last part is the file's name; the parts left are the folders to go through.
  const QString fileName = parts.takeLast();
  const platform::OpenFolder folder = destination.enter(parts, &failure, &reason);
  if (failure != RestoreFailure::None) return fail(failure, reason);

  zip_file_t* data = openData();
  if (!data) {
    // The engine's text is taken before the archive's error is cleared. This matters because
    // openData judges the next entry by the archive's current error code.
    const QString engineText = QString::fromUtf8(zip_strerror(archive_));
    zip_error_clear(archive_);
    return fail(RestoreFailure::System, QString(), engineText);
  }
  QFile out;
  // The output file is created only after the entry's data opened, so a password failure leaves
  // nothing behind.
  failure = RestoreFolder::createFile(folder, fileName, &out, &reason);
  if (failure != RestoreFailure::None) {
    zip_fclose(data);
    return fail(failure, failure == RestoreFailure::Exists
                             ? QCoreApplication::translate(
                                   "ZipReader", "A file of that name is there already, and it is never replaced.")
                             : reason);
  }
  // Left uninitialised, since each read overwrites the bytes it returns.
  QByteArray buffer(kCopyChunk, Qt::Uninitialized);
  QString engineText;
  for (;;) {
    // A negative count keeps the engine's text and 0 ends the file; both stop the loop. A short
    // write keeps the system's reason instead.
    const zip_int64_t got = zip_fread(data, buffer.data(), zip_uint64_t(buffer.size()));
    if (got < 0) engineText = QString::fromUtf8(zip_file_strerror(data));
    if (got <= 0) break;
    if (out.write(buffer.constData(), got) != got) {
      reason = out.errorString();
      break;
    }
  }
  zip_fclose(data);
  // The file is finished, with its mode and time, only when neither reading nor writing failed.
  if (engineText.isEmpty() && reason.isEmpty() &&
      RestoreFolder::finishFile(folder, fileName, &out, mode.value_or(kDefaultPermissions), modifiedTime(), &reason))
    return RestoreFailure::None;
  // On any failure the partly written file is closed and removed.
  out.close();
  RestoreFolder::discardFile(folder, fileName);
  return fail(RestoreFailure::System, reason, engineText);
}

}  // namespace

QString extractionSummaryText(const ExtractionSummary& summary) {
  if (summary.complete()) return QCoreApplication::translate("ZipReader", "Files were unzipped");
  // For 10 entries with 7 extracted this gives "7 of 10 files were unzipped; 3 were not." Each
  // line after it is added only when its count is above zero.
  QString text =
      QCoreApplication::translate("ZipReader", "%1 of %2 files were unzipped; %3 were not.")
          .arg(countOf(summary.extracted), countOf(summary.entries), countOf(summary.entries - summary.extracted));
  if (summary.existing > 0)
    text += QCoreApplication::translate("ZipReader", "\n%1 already there: an existing file is never replaced.")
                .arg(summary.existing);
  if (summary.refused > 0)
    text +=
        QCoreApplication::translate(
            "ZipReader",
            "\n%1 refused: the path leaves the destination folder, passes a link that is not followed, or is a link.")
            .arg(summary.refused);
  if (summary.failed > 0)
    text += QCoreApplication::translate("ZipReader", "\n%1 could not be written or read.").arg(summary.failed);
  if (summary.notReached > 0)
    text += QCoreApplication::translate("ZipReader", "\n%1 not reached: the extraction was stopped.")
                .arg(summary.notReached);
  return text;
}

QStringList entryFailureTexts(const QString& archiveName, const EntryFailure& failure) {
  // The first text names the entry and the archive, with the reason on a new line when there is
  // one. The engine's text is a separate second item.
  QString text = QCoreApplication::translate("ZipReader", "Cannot extract ") +
                 platform::displayPath(failure.entryName) + QCoreApplication::translate("ZipReader", " from ") +
                 platform::displayPath(archiveName);
  if (!failure.reason.isEmpty()) text += u'\n' + failure.reason;
  QStringList texts{text};
  if (!failure.engineText.isEmpty()) texts.append(failure.engineText);
  return texts;
}

QStringList extractionParts(const QString& entryName) {
  QString name = entryName;
  // Only one leading slash is stripped, so a name starting with "//" is refused.
  if (name.startsWith(u'/')) name.remove(0, 1);
  if (name.isEmpty() || name.startsWith(u'/')) return {};
  QStringList kept;
  // Empty parts and "." are dropped, and any ".." refuses the whole name: "/a/./b//c" gives [a, b,
  // c], while "a/../b" gives nothing.
  for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
    if (part == QStringLiteral("..")) return {};
    if (part != QStringLiteral(".")) kept.append(part);
  }
  return kept;
}

QString extractionTarget(const QString& destination, const QString& entryName) {
  const QStringList parts = extractionParts(entryName);
  if (parts.isEmpty()) return {};
  QString folder = destination;
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return (folder.endsWith(u'/') ? folder : folder + u'/') + parts.join(u'/');
}

ZipReader::~ZipReader() {
  if (archive_) zip_discard(archive_);
}

bool ZipReader::open(const QString& archivePath, QString* reason) {
  int error = 0;
  // The archive is opened read-only with consistency checks. On failure the archive already open
  // stays as it was, since archive_ is replaced only after a success.
  zip_t* opened = zip_open(platform::encodePath(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!opened) {
    if (reason) *reason = zipErrorText(error);
    return false;
  }
  if (archive_) zip_discard(archive_);
  archive_ = opened;
  archivePath_ = archivePath;
  entries_.clear();
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  // Raw names: a name that is not UTF-8 is the file's own bytes, not a guess at a code page.
  for (zip_int64_t i = 0; i < count; ++i) {
    // An entry whose name cannot be had is kept as an empty name, so indexes still match the
    // archive's.
    const char* name = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_RAW);
    entries_.append(name ? platform::decodePath(name, qsizetype(qstrlen(name))) : QString());
  }
  int commentLength = 0;
  // ZIP_FL_ENC_GUESS has libzip convert the comment to UTF-8, which fromUtf8 then reads.
  const char* comment = zip_get_archive_comment(archive_, &commentLength, ZIP_FL_ENC_GUESS);
  comment_ = comment ? QString::fromUtf8(comment, commentLength) : QString();
  return true;
}

ExtractionSummary ZipReader::extractAll(const QString& destination, Progress& progress,
                                        const PasswordQuestion& askPassword) {
  ExtractionSummary summary;
  // With no archive open, the summary's counts all stay zero.
  if (!archive_) return summary;
  summary.entries = int(entries_.size());
  RestoreFolder folder;
  QString openFailure;
  // When the destination cannot be opened, every entry still goes through the loop, failing with
  // that reason and counted as failed.
  const bool opened = folder.open(destination, &openFailure);
  QString password;
  const QString archiveName = platform::fileNameOf(archivePath_);
  ProgressStatus status;
  status.itemsTotal = summary.entries;
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    // Only the failures added for this entry are reported, the ones from this index on.
    const qsizetype failuresBefore = summary.failures.size();
    // Starts as System so that an entry skipped for an unopened destination counts as failed.
    RestoreFailure failure = RestoreFailure::System;
    if (opened)
      failure = EntryExtraction(archive_, i, entries_[i], askPassword, &password, summary.failures).run(folder);
    else
      summary.failures.append({entries_[i], openFailure, QString()});
    for (qsizetype f = failuresBefore; f < summary.failures.size(); ++f) {
      for (const QString& text : entryFailureTexts(archiveName, summary.failures[f])) progress.failure(text);
    }
    switch (failure) {
      case RestoreFailure::None: ++summary.extracted; break;
      case RestoreFailure::Exists: ++summary.existing; break;
      case RestoreFailure::Refused: ++summary.refused; break;
      case RestoreFailure::System: ++summary.failed; break;
    }
    status.item = entries_[i];
    status.itemsDone = i + 1;
    progress.report(status);
    if (progress.cancelled()) {
      // Cancellation is checked after each entry; the rest are counted as not reached. With 10
      // entries, a cancel after the fourth (i = 3) gives 6.
      summary.notReached = int(entries_.size() - i - 1);
      break;
    }
  }
  return summary;
}

}  // namespace tessaly
