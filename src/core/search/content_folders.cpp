// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/content_folders.h"

#include <QHash>

#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

// Finds each folder's parent by cutting the path at its last "/" and looking that prefix up among
// the collection's own paths; -1 where there is none. "/home/a/b" finds "/home/a" if it is listed.
// A path with its last "/" at the start (as "/x"), with no "/", or ending in "/" is given no
// parent. The hash keys are views into paths, which outlive it.
std::vector<qint32> parentsOf(const std::vector<QString>& paths) {
  QHash<QStringView, qint32> indexes;
  indexes.reserve(qsizetype(paths.size()));
  for (size_t i = 0; i < paths.size(); ++i) indexes.insert(paths[i], qint32(i));
  std::vector<qint32> parents(paths.size(), -1);
  for (size_t i = 0; i < paths.size(); ++i) {
    const qsizetype slash = paths[i].lastIndexOf(u'/');
    if (slash <= 0 || slash == paths[i].size() - 1) continue;
    parents[i] = indexes.value(QStringView(paths[i]).left(slash), -1);
  }
  return parents;
}

// One shared default-constructed folder, handed out wherever no opened folder can be given;
// callers then open by path.
const platform::OpenFolder& noFolder() {
  static const platform::OpenFolder none;
  return none;
}

}  // namespace

CandidateFolders::CandidateFolders(const FileCollection& collection, int budget)
    : paths_(collection.folders()),
      parents_(parentsOf(paths_)),
      folders_(paths_.size()),
      states_(std::make_unique<std::atomic<quint8>[]>(paths_.size())),
      unspent_(budget) {
  // The descriptors for the whole budget are reserved before any folder is opened.
  platform::reserveDescriptors(budget);
}

const platform::OpenFolder& CandidateFolders::folder(quint32 index) {
  std::atomic<quint8>& state = states_[index];
  quint8 seen = state.load(std::memory_order_acquire);
  // Only the one thread whose exchange moves the state from unopened to opening opens the folder.
  // Every other caller sees opening or settled and does not wait.
  if (seen == kUnopened && state.compare_exchange_strong(seen, kOpening, std::memory_order_acquire)) {
    platform::OpenFolder opened;
    // The count is taken down even past zero. A folder met after the budget is spent is settled
    // unopened and never tried again.
    if (unspent_.fetch_sub(1, std::memory_order_relaxed) > 0) {
      const qint32 parent = parents_[index];
      // The parent is opened first, through this same method and from the same budget. If the
      // parent cannot be given, the folder is opened by its whole path.
      const platform::OpenFolder& above = parent >= 0 ? folder(quint32(parent)) : noFolder();
      const QString& path = paths_[index];
      opened = above.isOpen() ? above.openChild(platform::encodePath(platform::fileNameOf(path)).constData())
                              : platform::OpenFolder::openReal(path);
    }
    folders_[index] = std::move(opened);
    // The release store makes the stored folder visible to a reader whose acquire load at the top
    // then sees it settled.
    state.store(kSettled, std::memory_order_release);
    return folders_[index];
  }
  // A folder still being opened by another reader comes back as noFolder, so the caller falls back
  // to the file's path.
  return seen == kSettled ? folders_[index] : noFolder();
}

}  // namespace tessaly
