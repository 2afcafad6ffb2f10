// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/browse/folder_files.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/walk/directory_walk.h"
#include "core/walk/entry_facts.h"
#include "core/walk/seen_files.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

// A leading dot hides a name, so ".profile" is hidden and "a.b" is not.
bool isHidden(const QString& name) { return name.startsWith(u'.'); }

// Names without regard to case first, as the user reads a list; ties by case.
bool nameSortsBefore(const QString& a, const QString& b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  // "b" and "B" fold equal, so the plain comparison decides and "B" comes first, while "apple"
  // still comes before "Banana".
  return folded != 0 ? folded < 0 : a < b;
}

// Keeps the status read in the first pass, so the second pass, after sorting, needs no second
// status call per file.
struct ListedFile {
  QString name;
  platform::EntryStatus status;
};

}  // namespace

// Works in two passes. The first filters the listing and reads each candidate's status; the
// second, in name order, adds files to result.files and sums their sizes. A folder that does not
// open or cannot be read returns the empty default result.
FolderFiles listFolderFiles(const QString& folder, const QString& pattern) {
  FolderFiles result;
  const platform::OpenFolder open = platform::OpenFolder::openReal(folder);
  platform::FolderListing listing;
  if (!open.isOpen() || !listing.read(open)) return result;
  std::vector<ListedFile> listed;
  for (const platform::FolderListing::Entry entry : listing) {
    // Drops folders and other entries by the listing's own type before any decoding, and whatever
    // passes is checked again by its status below.
    if (entry.type == platform::ListedType::Folder || entry.type == platform::ListedType::Other) continue;
    // entry.name is a NUL-terminated byte name, so its length comes from strlen before it is
    // decoded into the shown name.
    ListedFile file{platform::decodePath(entry.name, qsizetype(std::strlen(entry.name))), {}};
    // Hidden and non-matching names are dropped before the status call, so only candidates cost a
    // lookup.
    if (isHidden(file.name) || !matchesPattern(file.name, pattern)) continue;
    // A file gone since the listing is left out.
    if (!open.entryStatus(entry.name, &file.status) || file.status.kind != platform::EntryStatus::File) continue;
    listed.push_back(std::move(file));
  }
  std::sort(listed.begin(), listed.end(),
            [](const ListedFile& a, const ListedFile& b) { return nameSortsBefore(a.name, b.name); });
  // One instance serves the whole folder, so two names of one file (same device and inode) add its
  // blocks to result.diskBytes once.
  DiskBytesOnce once;
  for (const ListedFile& file : listed) {
    const platform::EntryStatus& status = file.status;
    // The walk's stamps: the local offset is looked up once per quarter hour, not per file.
    const EntryStamps stamps = entryStamps(status);
    const qint64 diskBytes = once.diskBytes(status.device, status.inode, status.linkCount, status.allocatedBytes);
    result.files->add(folder, file.name, {stamps.write, stamps.access, stamps.creation}, status.snapshot(), diskBytes);
    // The length is added for each listed name, so a file with two names counts twice here.
    result.totalBytes += status.size;
    result.diskBytes += diskBytes;
  }
  return result;
}

// The read's success is not checked; only the entries it filled are filtered.
QStringList visibleSubFolders(const QString& folder) {
  std::vector<platform::NamedEntry> entries;
  platform::readNamedEntries(platform::OpenFolder::openReal(folder), &entries);
  QStringList folders;
  for (const platform::NamedEntry& entry : entries) {
    // Filtering on the entry's own kind leaves links to folders out.
    if (entry.kind == platform::EntryStatus::Folder && !isHidden(entry.name)) folders.append(entry.name);
  }
  std::sort(folders.begin(), folders.end(), nameSortsBefore);
  return folders;
}

QString nearestOpenFolder(const QString& folder) {
  // Climbs one parent at a time: "/a/b/c" that fails to open tries "/a/b", then "/a", then "/",
  // which is returned whether or not it opens.
  QString nearest = platform::absolutePath(folder);
  while (nearest != QStringLiteral("/") && !platform::OpenFolder::openReal(nearest).isOpen())
    nearest = platform::absolutePath(platform::parentFolder(nearest));
  return nearest;
}

}  // namespace tessaly
