// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/zip_writer.h"

#include <zip.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <cstring>

#include "core/archive/deflate_pool.h"
#include "core/archive/deflate_window.h"
#include "core/archive/entry_attributes.h"
#include "core/archive/zip_error_text.h"
#include "platform/directory_reader.h"
#include "platform/file_sync.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {

// One queued file: a small one read whole when queued, any other held open until its batch is
// saved. The save reads it through the window, which decides whether it is deflated.
struct ZipWriter::Pending {
  QString entryName;
  QByteArray entryBytes;  // the name's own bytes
  platform::FileSnapshot snapshot;
  qint64 modified = 0;  // seconds
  quint32 permissions = 0;
  std::unique_ptr<QFile> file;  // null once the file is held
  QByteArray held;
  // What the save in hand made of it.
  zip_t* archive = nullptr;
  zip_uint64_t archiveIndex = 0;
  DeflateWindow* window = nullptr;
  int windowIndex = 0;
  bool deflated = false;
  quint32 crc = 0;
  QByteArray serving;  // the piece being given to the archive
  qsizetype served = 0;
  QString readFailure;
};

namespace {

constexpr qint64 kReadBackChunk = 256 * 1024;
// Files up to this length are read when queued and closed, so a batch of many small files
// holds few descriptors; a full batch of them holds at most BatchLimits::files times this.
constexpr qint64 kHeldFileBytes = 16 * 1024;
constexpr double kSaveProgressStep = 0.01;

quint32 emptyCrc() { return quint32(crc32(0, nullptr, 0)); }

// Asks the window how the entry is kept. The entry was added to the archive to be deflated;
// one that is stored is told so before the archive looks at its method.
bool decideMethod(ZipWriter::Pending* entry) {
  if (!entry->window->method(entry->windowIndex, &entry->deflated)) {
    entry->readFailure = entry->window->failure(entry->windowIndex);
    return false;
  }
  if (!entry->deflated) zip_set_file_compression(entry->archive, entry->archiveIndex, ZIP_CM_STORE, 0);
  return true;
}

zip_int64_t serve(ZipWriter::Pending* entry, char* data, zip_uint64_t length) {
  zip_uint64_t copied = 0;
  while (copied < length) {
    if (entry->served == entry->serving.size()) {
      if (!entry->window->next(entry->windowIndex, &entry->serving)) {
        entry->readFailure = entry->window->failure(entry->windowIndex);
        return -1;
      }
      entry->served = 0;
      if (entry->serving.isEmpty()) {
        entry->crc = entry->window->crc(entry->windowIndex);
        break;
      }
    }
    const qsizetype part =
        qsizetype(std::min<zip_uint64_t>(length - copied, zip_uint64_t(entry->serving.size() - entry->served)));
    std::memcpy(data + copied, entry->serving.constData() + entry->served, size_t(part));
    entry->served += part;
    copied += zip_uint64_t(part);
  }
  return zip_int64_t(copied);
}

zip_int64_t pendingSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* entry = static_cast<ZipWriter::Pending*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      entry->serving.clear();
      entry->served = 0;
      return decideMethod(entry) ? 0 : -1;
    case ZIP_SOURCE_READ: return serve(entry, static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_STAT: {
      if (!decideMethod(entry)) return -1;
      // Deflated data is copied as it is; its CRC is known once it has all been read.
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD;
      st->size = zip_uint64_t(entry->snapshot.size);
      st->mtime = time_t(entry->modified);
      st->comp_method = entry->deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
      if (entry->window->ended(entry->windowIndex)) {
        st->valid |= ZIP_STAT_CRC;
        st->crc = entry->window->crc(entry->windowIndex);
      }
      return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR: {
      int* codes = static_cast<int*>(data);
      codes[0] = ZIP_ER_READ;
      codes[1] = 0;
      return 2 * sizeof(int);
    }
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
    default: return -1;
  }
}

// The entries by their stored bytes. libzip's own look-up by name compares names converted
// from the code page a name without the UTF-8 flag is guessed to be in, so it cannot find
// such a name by its bytes.
QHash<QByteArray, zip_int64_t> entriesByRawName(zip_t* archive) {
  QHash<QByteArray, zip_int64_t> byName;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  byName.reserve(qsizetype(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW)) byName.insert(QByteArray(name), i);
  }
  return byName;
}

// The saved entry has the file's size and CRC, and its data inflates to exactly that.
bool readsBackAs(zip_t* archive, zip_int64_t index, const ZipWriter::Pending& entry) {
  zip_stat_t st;
  if (index < 0 || zip_stat_index(archive, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      !(st.valid & ZIP_STAT_CRC) || qint64(st.size) != entry.snapshot.size || st.crc != entry.crc)
    return false;
  zip_file_t* data = zip_fopen_index(archive, zip_uint64_t(index), 0);
  if (!data) return false;
  QByteArray buffer(kReadBackChunk, Qt::Uninitialized);
  quint32 crc = emptyCrc();
  qint64 total = 0;
  zip_int64_t got = 0;
  while ((got = zip_fread(data, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
    crc = quint32(crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got)));
    total += got;
  }
  zip_fclose(data);
  return got == 0 && total == entry.snapshot.size && crc == entry.crc;
}

// Adds the entry with its mode and exact time; false with the engine's reason.
bool addEntry(zip_t* archive, ZipWriter::Pending* entry, QString* reason) {
  // A name that is not UTF-8 is stored as its bytes, without the UTF-8 flag.
  const zip_flags_t encoding = platform::hasRawBytes(entry->entryName) ? ZIP_FL_ENC_GUESS : ZIP_FL_ENC_UTF_8;
  zip_source_t* source = zip_source_function(archive, pendingSource, entry);
  const zip_int64_t index = source ? zip_file_add(archive, entry->entryBytes.constData(), source, encoding) : -1;
  if (index < 0) {
    if (source) zip_source_free(source);
    *reason = zipFailureText(zip_get_error(archive));
    return false;
  }
  const zip_uint64_t at = zip_uint64_t(index);
  entry->archive = archive;
  entry->archiveIndex = at;
  zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, externalAttributesOf(entry->permissions));
  const QByteArray stamp = extendedTimestamp(entry->modified);
  if (!stamp.isEmpty())
    zip_file_extra_field_set(archive, at, kExtendedTimestampField, ZIP_EXTRA_FIELD_NEW,
                             reinterpret_cast<const zip_uint8_t*>(stamp.constData()), zip_uint16_t(stamp.size()),
                             ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
  return true;
}

struct SaveProgress {
  Progress* progress = nullptr;
  bool aborted = false;
};

// libzip's steps only let the window handle its events and hear a cancel: the percentage is the
// deflate window's, by bytes, where libzip's stands still through a file that deflates well.
void onSaveProgress(zip_t*, double, void* state) {
  auto* save = static_cast<SaveProgress*>(state);
  if (!save->progress) return;
  save->progress->pump();
  if (save->progress->cancelled()) save->aborted = true;
}

int onSaveCancel(zip_t*, void* state) { return static_cast<SaveProgress*>(state)->aborted ? 1 : 0; }

}  // namespace

ZipWriter::ZipWriter(QString archivePath, QString comment, BatchLimits limits)
    : archivePath_(std::move(archivePath)), comment_(std::move(comment)), limits_(limits) {}

ZipWriter::~ZipWriter() = default;

AddResult ZipWriter::add(std::unique_ptr<QFile> file, const platform::EntryStatus& status, const QString& entryName,
                         QString* reason) {
  if (status.kind != platform::EntryStatus::File) {
    *reason = QCoreApplication::translate("ZipWriter", "It is not a regular file.");
    return AddResult::Refused;
  }
  auto entry = std::make_unique<Pending>();
  entry->entryName = entryName;
  entry->entryBytes = platform::encodePath(entryName);
  entry->snapshot = status.snapshot();
  entry->modified = status.writeSeconds;
  entry->permissions = status.permissions;
  if (status.size <= kHeldFileBytes) {
    if (!readWhole(*file, entry->snapshot, &entry->held, reason)) return AddResult::Refused;
  } else {
    entry->file = std::move(file);
    ++openFiles_;
  }
  pendingBytes_ += status.size;
  pending_.push_back(std::move(entry));
  return AddResult::Queued;
}

bool ZipWriter::batchFull() const {
  if (archiveBytes_ < 0) {
    platform::EntryStatus archive;
    archiveBytes_ = platform::pathStatus(archivePath_, &archive) ? archive.size : 0;
  }
  return pendingCount() >= limits_.files || openFiles_ >= limits_.openFiles ||
         pendingBytes_ >= std::max(limits_.minimumBytes, archiveBytes_);
}

CommitResult ZipWriter::commit(Progress* progress) {
  std::vector<std::unique_ptr<Pending>> batch;
  batch.swap(pending_);
  pendingBytes_ = 0;
  openFiles_ = 0;
  std::vector<Pending*> toSave;
  for (auto& entry : batch) toSave.push_back(entry.get());
  CommitResult result;
  if (!pool_) pool_ = std::make_unique<DeflatePool>(QThread::idealThreadCount());
  if (!toSave.empty()) saveInParts(toSave, progress, result);
  archiveBytes_ = -1;
  return result;
}

// A full disk refuses the whole batch; its first half may still fit, and then perhaps part
// of the rest. Once a single file does not fit, the rest of the batch is not tried again.
ZipWriter::PartResult ZipWriter::saveInParts(std::vector<Pending*> entries, Progress* progress, CommitResult& result) {
  const auto failAll = [&result](const std::vector<Pending*>& failing, const QString& why) {
    for (Pending* entry : failing) result.failed.append({entry->entryName, why});
  };
  QString reason;
  switch (saveOnce(entries, progress, result, &reason)) {
    case SaveStatus::Saved: checkSaved(entries, result); return PartResult::Done;
    case SaveStatus::Aborted:
      for (Pending* entry : entries) result.abandoned.append(entry->entryName);
      return PartResult::Aborted;
    case SaveStatus::Failed: failAll(entries, reason); return PartResult::Done;
    case SaveStatus::DiskFull: break;
  }
  if (entries.size() == 1) {
    failAll(entries, reason);
    return PartResult::DiskFull;
  }
  const auto middle = entries.begin() + qsizetype(entries.size() / 2);
  const std::vector<Pending*> rest(middle, entries.end());
  entries.erase(middle, entries.end());
  switch (saveInParts(entries, progress, result)) {
    case PartResult::Done: return saveInParts(rest, progress, result);
    case PartResult::Aborted:
      for (Pending* entry : rest) result.abandoned.append(entry->entryName);
      return PartResult::Aborted;
    case PartResult::DiskFull: failAll(rest, reason); return PartResult::DiskFull;
  }
  return PartResult::Done;
}

// One write of the archive with these entries. A file that cannot be read fails the whole
// write; it is taken out (reported in result) and the write repeated.
ZipWriter::SaveStatus ZipWriter::saveOnce(std::vector<Pending*>& entries, Progress* progress, CommitResult& result,
                                          QString* reason) {
  while (!entries.empty()) {
    int openError = 0;
    zip_t* archive = zip_open(platform::encodePath(archivePath_).constData(), ZIP_CREATE, &openError);
    if (!archive) {
      *reason = zipErrorText(openError);
      return SaveStatus::Failed;
    }
    const QByteArray comment = comment_.toUtf8();
    zip_set_archive_comment(archive, comment.constData(), zip_uint16_t(comment.size()));
    std::vector<Pending*> added;
    QHash<QByteArray, zip_int64_t> names = entriesByRawName(archive);
    for (Pending* entry : entries) {
      QString refusal;
      // An entry of the same name holds an earlier file that may exist nowhere else.
      if (names.contains(entry->entryBytes)) {
        result.failed.append({entry->entryName, QCoreApplication::translate(
                                                    "ZipWriter", "The archive already holds a file of that name.")});
      } else if (!addEntry(archive, entry, &refusal)) {
        result.failed.append({entry->entryName, refusal});
      } else {
        entry->readFailure.clear();
        names.insert(entry->entryBytes, -1);
        added.push_back(entry);
      }
    }
    entries = added;
    if (added.empty()) {
      zip_discard(archive);
      return SaveStatus::Saved;
    }
    std::vector<DeflateWindow::File> files;
    for (Pending* entry : added) files.push_back({entry->file.get(), entry->snapshot, entry->held});
    DeflateWindow window(std::move(files), *pool_, progress);
    for (size_t i = 0; i < added.size(); ++i) {
      added[i]->window = &window;
      added[i]->windowIndex = int(i);
    }
    SaveProgress save{progress};
    zip_register_progress_callback_with_state(archive, kSaveProgressStep, onSaveProgress, nullptr, &save);
    zip_register_cancel_callback_with_state(archive, onSaveCancel, nullptr, &save);
    if (zip_close(archive) == 0) return SaveStatus::Saved;
    *reason = zipFailureText(zip_get_error(archive));
    const bool diskFull = zipFailedForSpace(zip_get_error(archive));
    zip_discard(archive);
    if (save.aborted || window.aborted()) return SaveStatus::Aborted;
    std::vector<Pending*> readable;
    for (Pending* entry : added) {
      // The window may have found files it could not read beyond the one the archive failed on.
      if (const QString& failure = window.failure(entry->windowIndex); !failure.isEmpty()) entry->readFailure = failure;
      if (entry->readFailure.isEmpty())
        readable.push_back(entry);
      else
        result.failed.append({entry->entryName, entry->readFailure});
    }
    if (readable.size() == added.size()) return diskFull ? SaveStatus::DiskFull : SaveStatus::Failed;
    entries = readable;
  }
  return SaveStatus::Saved;
}

void ZipWriter::checkSaved(const std::vector<Pending*>& entries, CommitResult& result) {
  if (entries.empty()) return;
  if (!platform::syncToDisk(archivePath_)) {
    for (Pending* entry : entries)
      result.failed.append(
          {entry->entryName, QCoreApplication::translate("ZipWriter", "The archive could not be written to disk.")});
    return;
  }
  int openError = 0;
  zip_t* saved = zip_open(platform::encodePath(archivePath_).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
  if (!saved) {
    for (Pending* entry : entries)
      result.failed.append(
          {entry->entryName,
           QCoreApplication::translate("ZipWriter", "The saved archive cannot be read: ") + zipErrorText(openError)});
    return;
  }
  const QHash<QByteArray, zip_int64_t> names = entriesByRawName(saved);
  for (Pending* entry : entries) {
    if (readsBackAs(saved, names.value(entry->entryBytes, -1), *entry))
      result.archived.append(entry->entryName);
    else
      result.failed.append(
          {entry->entryName, QCoreApplication::translate("ZipWriter", "The saved entry does not match the file.")});
  }
  zip_discard(saved);
}

}  // namespace tessaly
