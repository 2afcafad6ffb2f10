// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/found_files.h"

#include <algorithm>

#include "core/common/file_types.h"

namespace tessaly {

FoundFiles::FoundFiles() : types_(1) {}

void FoundFiles::add(const QString& folder, const QString& name, const FileStamps& stamps,
                     const platform::FileSnapshot& snapshot, qint64 allocatedBytes) {
  files_.push_back(FoundFile{name, snapshot.size, stamps.write, stamps.access, stamps.creation, folderIndex(folder),
                             typeIndex(name), false, snapshot.device, snapshot.inode, snapshot.modifiedNanoseconds,
                             allocatedBytes});
}

void FoundFiles::addFolder(const QString& folder, const QString& name, const QString& description,
                           const FileStamps& stamps, const platform::FileSnapshot& snapshot, qint64 allocatedBytes) {
  qsizetype type = qsizetype(std::find(types_.begin(), types_.end(), description) - types_.begin());
  if (type == qsizetype(types_.size())) types_.push_back(description);
  files_.push_back(FoundFile{name, snapshot.size, stamps.write, stamps.access, stamps.creation, folderIndex(folder),
                             quint32(type), true, snapshot.device, snapshot.inode, snapshot.modifiedNanoseconds,
                             allocatedBytes});
}

QString FoundFiles::fullPath(const FoundFile& file) const {
  // joinPath's rule, in one allocation: a grid of paths asks this of every file.
  const QString& folder = folderText(file);
  QString path;
  path.reserve(folder.size() + 1 + file.name.size());
  path += folder;
  if (!folder.endsWith(u'/')) path += u'/';
  path += file.name;
  return path;
}

quint32 FoundFiles::folderIndex(const QString& folder) {
  // A walk hands over a folder's files one after another, so the last folder is the one.
  if (folders_.empty() || folders_.back() != folder) folders_.push_back(folder);
  return quint32(folders_.size() - 1);
}

quint32 FoundFiles::typeIndex(const QString& name) {
  const QString extension = extensionOf(name);
  if (extension.isEmpty()) return 0;
  const auto found = typeByExtension_.constFind(extension);
  if (found != typeByExtension_.cend()) return *found;
  const quint32 index = quint32(types_.size());
  types_.push_back(fileTypeDescription(extension));
  typeByExtension_.insert(extension, index);
  return index;
}

}  // namespace tessaly
