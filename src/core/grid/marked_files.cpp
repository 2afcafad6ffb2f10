// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/marked_files.h"

#include <algorithm>
#include <vector>

#include "core/common/count_texts.h"
#include "core/common/text_routines.h"
#include "platform/directory_reader.h"

namespace tessaly {

// Taking a mark away subtracts the size the mark counted when it was added, not sizeNow, which is
// ignored in that case. A mark added without a size changed neither total, so removing it changes
// neither.
bool MarkedFiles::toggle(const KnownFile& file, std::optional<qint64> sizeNow) {
  const auto found = marks_.constFind(file.path);
  if (found == marks_.cend()) {
    add(file, sizeNow);
    return true;
  }
  if (found->countedSize) {
    --count_;
    bytes_ -= *found->countedSize;
  }
  marks_.erase(found);
  return false;
}

// A path that is already marked keeps its first order and counted size.
void MarkedFiles::mark(const KnownFile& file, std::optional<qint64> sizeNow) {
  if (!marks_.contains(file.path)) add(file, sizeNow);
}

void MarkedFiles::add(const KnownFile& file, std::optional<qint64> sizeNow) {
  // nextOrder_ only grows, and clear leaves it as it is, so each mark gets a larger order than
  // every mark before it.
  marks_.insert(file.path, Mark{nextOrder_++, sizeNow, file});
  if (sizeNow) {
    ++count_;
    bytes_ += *sizeNow;
  }
}

void MarkedFiles::clear() {
  marks_.clear();
  count_ = 0;
  bytes_ = 0;
}

// A QHash gives no useful order, so the marks are sorted by order; orders are unique, so the
// result is fixed. The pointers point into marks_ and hold only while it is unchanged.
std::vector<const MarkedFiles::Mark*> MarkedFiles::inOrder() const {
  std::vector<const Mark*> ordered;
  ordered.reserve(size_t(marks_.size()));
  for (const Mark& mark : marks_) ordered.push_back(&mark);
  std::sort(ordered.begin(), ordered.end(), [](const Mark* a, const Mark* b) { return a->order < b->order; });
  return ordered;
}

std::vector<KnownFile> MarkedFiles::files() const {
  std::vector<KnownFile> files;
  for (const Mark* mark : inOrder()) files.push_back(mark->file);
  return files;
}

QStringList MarkedFiles::paths() const {
  QStringList paths;
  for (const Mark* mark : inOrder()) paths.append(mark->file.path);
  return paths;
}

QString markedCounterText(const QString& prefix, const MarkedFiles& marks) {
  return prefix + fileCountText(marks.count()) + u' ' + byteCountText(marks.bytes());
}

std::optional<qint64> currentFileSize(const QString& path) {
  platform::EntryStatus status;
  // Returns none when pathStatus fails; otherwise returns the size it reports.
  if (!platform::pathStatus(path, &status)) return std::nullopt;
  return status.size;
}

std::optional<qint64> listedFolderSize(const KnownFile& folder) {
  platform::EntryStatus status;
  // Only a folder at the same device and inode as in the snapshot counts; its size comes from the
  // snapshot, not from a new reading.
  if (!platform::pathStatus(folder.path, &status) || status.kind != platform::EntryStatus::Folder ||
      status.device != folder.snapshot.device || status.inode != folder.snapshot.inode)
    return std::nullopt;
  return folder.snapshot.size;
}

}  // namespace tessaly
