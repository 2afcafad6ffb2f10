// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/found_files.h"

#include <algorithm>
#include <limits>

#include "core/common/file_types.h"

namespace tessaly {
namespace {

constexpr quint32 kTypeBits = (1u << 31) - 1;  // FoundFile::type's width: far more types than texts fit
constexpr qsizetype kLongestName = std::numeric_limits<quint16>::max();
constexpr size_t kMostDevices = size_t(std::numeric_limits<quint16>::max()) + 1;

std::u16string_view keyOf(QStringView text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

}  // namespace

FoundFiles::FoundFiles() : types_(1) {}

FoundFiles::FoundFiles(const FoundFiles& other)
    : folders_(other.folders_),
      types_(other.types_),
      extensions_(other.extensions_),
      typeByExtension_(other.typeByExtension_),
      devices_(other.devices_) {
  for (const FoundFile& file : other.files_) {
    FoundFile copy = file;
    copy.nameData_ = keepName(file.name());
    files_.push(copy);
  }
}

void FoundFiles::add(const QString& folder, const QString& name, const FileStamps& stamps,
                     const platform::FileSnapshot& snapshot, qint64 allocatedBytes) {
  add(folder, name, typeIndex(name), false, stamps, snapshot, allocatedBytes);
}

void FoundFiles::addFolder(const QString& folder, const QString& name, const QString& description,
                           const FileStamps& stamps, const platform::FileSnapshot& snapshot, qint64 allocatedBytes) {
  qsizetype type = qsizetype(std::find(types_.begin(), types_.end(), description) - types_.begin());
  if (type == qsizetype(types_.size())) types_.push_back(description);
  add(folder, name, quint32(type), true, stamps, snapshot, allocatedBytes);
}

void FoundFiles::add(const QString& folder, QStringView name, quint32 type, bool isFolder, const FileStamps& stamps,
                     const platform::FileSnapshot& snapshot, qint64 allocatedBytes) {
  FoundFile file;
  file.size = snapshot.size;
  file.device_ = deviceIndex(snapshot.device);
  file.inode = snapshot.inode;
  file.modifiedNanoseconds = snapshot.modifiedNanoseconds;
  file.allocatedBytes = allocatedBytes;
  file.nameData_ = keepName(name);
  file.nameLength_ = quint16(std::min<qsizetype>(name.size(), kLongestName));
  file.writeStamp = stamps.write;
  file.accessStamp = stamps.access;
  file.creationStamp = stamps.creation;
  file.folder = folderIndex(folder);
  file.type = type & kTypeBits;
  file.isFolder = isFolder;
  files_.push(file);
}

const char16_t* FoundFiles::keepName(QStringView name) {
  // Sized for many names a block; a longer name than that gets a block of its own.
  constexpr qsizetype kNameBlockCharacters = 32 * 1024;
  if (name.isEmpty()) return u"";
  if (name.size() > nameRoom_) {
    const qsizetype size = std::max(kNameBlockCharacters, name.size());
    nameBlocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(size)));
    nameRoom_ = size;
    nameEnd_ = nameBlocks_.back().get();
  }
  char16_t* kept = nameEnd_;
  std::copy(name.utf16(), name.utf16() + name.size(), kept);
  nameEnd_ += name.size();
  nameRoom_ -= name.size();
  return kept;
}

QString FoundFiles::fullPath(const FoundFile& file) const {
  // joinPath's rule, in one allocation: a grid of paths asks this of every file.
  const QString& folder = folderText(file);
  QString path;
  const QStringView name = file.name();
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (!folder.endsWith(u'/')) path += u'/';
  path += name;
  return path;
}

quint16 FoundFiles::deviceIndex(quint64 device) {
  // Files come folder by folder, so mostly from the device of the file before.
  if (!devices_.empty() && devices_.back() == device) return quint16(devices_.size() - 1);
  const auto found = std::find(devices_.begin(), devices_.end(), device);
  if (found != devices_.end()) return quint16(found - devices_.begin());
  // No system mounts so many; were it to, a wrong device fails every removal's check, safely.
  if (devices_.size() == kMostDevices) return quint16(kMostDevices - 1);
  devices_.push_back(device);
  return quint16(devices_.size() - 1);
}

quint32 FoundFiles::folderIndex(const QString& folder) {
  // A walk hands over a folder's files one after another, so the last folder is the one.
  if (folders_.empty() || folders_.back() != folder) folders_.push_back(folder);
  return quint32(folders_.size() - 1);
}

quint32 FoundFiles::typeIndex(QStringView name) {
  const QStringView extension = extensionIn(name);
  if (extension.isEmpty()) return 0;
  const auto found = typeByExtension_.find(keyOf(extension));
  if (found != typeByExtension_.end()) return found->second;
  const quint32 index = quint32(types_.size());
  const QString& kept = extensions_.emplace_back(extension.toString());
  types_.push_back(fileTypeDescription(kept));
  typeByExtension_.emplace(keyOf(kept), index);
  return index;
}

}  // namespace tessaly
