// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/cache_files.h"

#include <algorithm>

#include "core/common/settings_store.h"
#include "platform/browser_caches.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {

// The browsers' folders are looked up on every call, even when a stored list makes them unused.
QStringList readCacheFolders() {
  return programSettings().readList(kCacheFilesSection, platform::browserCacheFolders());
}

void writeCacheFolders(const QStringList& folders) { programSettings().writeList(kCacheFilesSection, folders); }

QStringList CacheCollection::paths() const {
  QStringList paths;
  paths.reserve(qsizetype(files.size()));
  for (const CacheFile& file : files) paths.append(file.path);
  return paths;
}

std::vector<KnownFile> CacheCollection::knownFiles() const {
  std::vector<KnownFile> known;
  known.reserve(files.size());
  // Each KnownFile takes the path, snapshot and allocated bytes as gathered, in the collection's
  // order.
  for (const CacheFile& file : files) known.push_back({file.path, file.snapshot, file.allocatedBytes});
  return known;
}

// Gathers into a local vector, sorts it, and only then appends and adds sizes, so earlier folders'
// files stay first in into.
void collectCacheFiles(const QString& folder, int minimumAgeDays, const QDate& today, CacheCollection& into) {
  if (folder.isEmpty()) return;
  const platform::OpenFolder open = platform::OpenFolder::openRoot(folder);
  platform::FolderListing listing;
  if (!open.isOpen() || !listing.read(open)) return;
  std::vector<CacheFile> found;
  for (const platform::FolderListing::Entry entry : listing) {
    platform::EntryStatus status;
    // Links, sockets and the like are no cache data, and the removal would refuse them.
    if (!open.entryStatus(entry.name, &status) || status.kind != platform::EntryStatus::File) continue;
    const DosStamp accessed = dosStampFromEpoch(status.accessSeconds);
    // Age in days from the last access: with minimumAgeDays 7, a file read 3 days ago is skipped
    // and one read 10 days ago is taken.
    if (ageInDaysOn(accessed, today) < minimumAgeDays) continue;
    found.push_back({platform::joinPath(folder, platform::decodePath(entry.name, qstrlen(entry.name))), status.size,
                     accessed, dosStampFromEpoch(status.writeSeconds),
                     status.hasBirth ? dosStampFromEpoch(status.birthSeconds) : DosStamp(0), status.snapshot(),
                     status.allocatedBytes});
  }
  // Every path shares the folder prefix, so path order is name order here.
  std::sort(found.begin(), found.end(), [](const CacheFile& a, const CacheFile& b) { return a.path < b.path; });
  for (CacheFile& file : found) {
    into.bytes += file.size;
    into.files.push_back(std::move(file));
  }
}

CacheCollection collectCacheFolders(const QStringList& folders, int minimumAgeDays, const QDate& today) {
  CacheCollection collection;
  for (const QString& folder : folders) collectCacheFiles(folder, minimumAgeDays, today, collection);
  return collection;
}

}  // namespace tessaly
