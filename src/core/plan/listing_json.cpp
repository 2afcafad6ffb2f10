// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plan/listing_json.h"

#include "core/plan/iso_time.h"

namespace tessaly {
namespace {

// isoLocalTime returns an empty text for a stamp of 0 or one that does not unpack, and that case
// is written as null rather than as "".
void stampOrNull(JsonWriter& json, QStringView key, DosStamp stamp) {
  json.key(key);
  const QString text = isoLocalTime(stamp);
  if (text.isEmpty()) {
    json.null();
  } else {
    json.string(text);
  }
}

}  // namespace

// The object is left open, so the keys the caller adds next become part of this same object.
void beginListing(JsonWriter& json, const QString& command) {
  json.beginObject();
  json.key(u"format");
  json.string(kListingFormat);
  json.key(u"version");
  json.number(kListingVersion);
  json.key(u"command");
  json.string(command);
}

void writeFile(JsonWriter& json, const FoundFiles& files, const FoundFile& file, bool marked,
               const std::function<void(JsonWriter&)>& more) {
  json.beginObject();
  json.key(u"path");
  // The full path and the device come from FoundFiles rather than from the FoundFile itself.
  json.string(files.fullPath(file));
  json.key(u"bytes");
  json.number(file.size);
  json.key(u"disk_bytes");
  json.number(file.allocatedBytes);
  json.key(u"device");
  json.number(files.device(file));
  json.key(u"inode");
  json.number(file.inode);
  json.key(u"modified");
  // The time is written twice: as ISO text for people to read, and as exact nanoseconds in
  // "modified_ns", which is what plan_reader checks.
  json.string(isoLocalTime(file.modifiedNanoseconds));
  json.key(u"modified_ns");
  json.number(file.modifiedNanoseconds);
  stampOrNull(json, u"accessed", file.accessStamp);
  stampOrNull(json, u"created", file.creationStamp);
  json.key(u"marked");
  json.boolean(marked);
  // Extra keys are written before the object closes, so they sit beside the standard ones.
  if (more) more(json);
  json.endObject();
}

void writeFileRows(JsonWriter& json, const FileTable& table, const std::vector<bool>& marks) {
  json.key(u"files");
  json.beginArray();
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    // Rows that list no file are skipped, but marks is still indexed by row, so it needs one entry
    // for every row, not one per file.
    if (const FoundFile* file = table.fileOf(row)) writeFile(json, table.files(), *file, marks[size_t(row)]);
  }
  json.endArray();
}

void writeGroupRows(JsonWriter& json, const FileTable& table, const std::vector<quint32>& groupStarts,
                    const std::vector<bool>& marks) {
  json.key(u"groups");
  json.beginArray();
  for (size_t group = 0; group < groupStarts.size(); ++group) {
    // A group ends where the next one begins, and the last group ends at rowCount. With
    // groupStarts {0, 3, 5} and 7 rows, the groups are rows 0-2, 3-4 and 5-6, with ids 1, 2 and 3.
    const qsizetype end = group + 1 < groupStarts.size() ? qsizetype(groupStarts[group + 1]) : table.rowCount();
    json.beginObject();
    json.key(u"id");
    // Ids start at 1 because plan_reader rejects an id of 0 or less and uses 0 for files outside
    // any group.
    json.number(qint64(group + 1));
    json.key(u"files");
    json.beginArray();
    // A row without a file inside a group is skipped too, so a group's "files" may hold fewer
    // entries than it has rows.
    for (qsizetype row = groupStarts[group]; row < end; ++row) {
      if (const FoundFile* file = table.fileOf(row)) writeFile(json, table.files(), *file, marks[size_t(row)]);
    }
    json.endArray();
    json.endObject();
  }
  json.endArray();
}

void writeFolder(JsonWriter& json, const JsonFolder& folder) {
  json.beginObject();
  json.key(u"path");
  json.string(folder.path);
  json.key(u"bytes");
  json.number(folder.bytes);
  json.key(u"disk_bytes");
  json.number(folder.diskBytes);
  json.key(u"files");
  json.number(folder.files);
  json.key(u"folders");
  json.number(folder.folders);
  json.endObject();
}

void writeFolderGroups(JsonWriter& json, const std::vector<std::vector<JsonFolder>>& groups) {
  json.key(u"groups");
  json.beginArray();
  for (size_t group = 0; group < groups.size(); ++group) {
    json.beginObject();
    json.key(u"id");
    // Folder groups are numbered from 1, in the order of the outer vector.
    json.number(qint64(group + 1));
    json.key(u"folders");
    json.beginArray();
    for (const JsonFolder& folder : groups[group]) writeFolder(json, folder);
    json.endArray();
    json.endObject();
  }
  json.endArray();
}

// The object holds the "path" key alone.
void writeFolderPath(JsonWriter& json, const QString& path) {
  json.beginObject();
  json.key(u"path");
  json.string(path);
  json.endObject();
}

}  // namespace tessaly
