// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/grid/file_table.h"
#include "core/plan/json_writer.h"

namespace tessaly {

// The JSON document of tessaly-cli's listings (docs/cli-json.md), written here and read back by
// plan_reader: the one place that knows its keys.
//
//   {"format": "tessaly-cli", "version": 1, "command": ..., then the command's own keys:
//    "match" and "verified" (duplicates), "groups": [{"id": 1, "files": [FILE...]}...],
//    "files": [FILE...], "folders": [FOLDER...]}
inline const QString kListingFormat = QStringLiteral("tessaly-cli");
inline constexpr qint64 kListingVersion = 1;

// Opens the document with its first three keys; the caller adds the command's keys, closes the
// object and finishes the writer.
void beginListing(JsonWriter& json, const QString& command);

// FILE: path, bytes, disk_bytes, device, inode, modified, modified_ns, accessed, created, marked;
// more writes a command's own keys into the same object.
void writeFile(JsonWriter& json, const FoundFiles& files, const FoundFile& file, bool marked,
               const std::function<void(JsonWriter&)>& more = {});
// "files": the file of every row that lists one, in row order; marks has one flag per row.
void writeFileRows(JsonWriter& json, const FileTable& table, const std::vector<bool>& marks);
// "groups": the rows as duplicate groups numbered from 1, each beginning at its row of
// groupStarts.
void writeGroupRows(JsonWriter& json, const FileTable& table, const std::vector<quint32>& groupStarts,
                    const std::vector<bool>& marks);

// FOLDER: what a listing of folders says of one.
struct JsonFolder {
  QString path;
  qint64 bytes = 0;      // the length of its files
  qint64 diskBytes = 0;  // the space they take on the disk
  qint64 files = 0;
  qint64 folders = 0;
};
void writeFolder(JsonWriter& json, const JsonFolder& folder);
// "groups" of folders: [{"id": 1, "folders": [FOLDER...]}...], numbered from 1.
void writeFolderGroups(JsonWriter& json, const std::vector<std::vector<JsonFolder>>& groups);
// FOLDER of a listing that tells only where the folder is (browse's sub-folders): its path alone.
void writeFolderPath(JsonWriter& json, const QString& path);

}  // namespace tessaly
