// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/same_folders.h"

#include <QByteArray>
#include <algorithm>

namespace tessaly {
namespace {

// A class tells trees apart: folders of one class hold the same tree, as far as the classes of
// their files tell. Folder and file classes never meet, and no class is kUnknown.
constexpr quint64 kUnknown = ~quint64(0);
constexpr quint64 kFolderClass = quint64(1) << 63;
constexpr quint64 kLoneFile = quint64(1) << 62;  // a file of no content group: its own class

struct SignatureItem {
  quint64 name = 0;
  quint64 kind = 0;  // the entry's class, kFolderClass set for a folder
  auto operator<=>(const SignatureItem&) const = default;
};

class TreeClasses {
 public:
  explicit TreeClasses(const std::vector<TreeFolder>& folders) : folders_(folders) {}

  // Each folder's class, kUnknown for a tree that is not whole or holds a file of class
  // kUnknown. Sub-folders come after their parents, so going backwards meets them first.
  template <typename FileClass>
  std::vector<quint64> classify(FileClass fileClass) {
    std::vector<quint64> classes(folders_.size(), kUnknown);
    QHash<QByteArray, quint64> known;
    std::vector<SignatureItem> signature;
    for (size_t i = folders_.size(); i-- > 0;) {
      const TreeFolder& folder = folders_[i];
      if (!folder.whole) continue;
      signature.clear();
      bool whole = true;
      for (const TreeFolder::Entry& entry : folder.entries) {
        const quint64 kind = entry.isFolder ? classes[entry.target] : fileClass(entry.target);
        if (kind == kUnknown) {
          whole = false;
          break;
        }
        signature.push_back({nameId(entry.name), entry.isFolder ? kind | kFolderClass : kind});
      }
      if (!whole) continue;
      std::sort(signature.begin(), signature.end());
      const QByteArray key(reinterpret_cast<const char*>(signature.data()),
                           qsizetype(signature.size() * sizeof(SignatureItem)));
      auto found = known.constFind(key);
      if (found == known.cend()) found = known.insert(key, quint64(known.size()));
      classes[i] = *found;
    }
    return classes;
  }

 private:
  quint64 nameId(const QString& name) {
    auto found = names_.constFind(name);
    if (found == names_.cend()) found = names_.insert(name, quint64(names_.size()));
    return *found;
  }

  const std::vector<TreeFolder>& folders_;
  QHash<QString, quint64> names_;
};

// How many folders each class has; kUnknown counts for none.
std::vector<int> classSizes(const std::vector<quint64>& classes) {
  std::vector<int> sizes;
  for (quint64 kind : classes) {
    if (kind == kUnknown) continue;
    if (kind >= sizes.size()) sizes.resize(size_t(kind) + 1, 0);
    ++sizes[size_t(kind)];
  }
  return sizes;
}

// The files of the folders that agree with another in names, sizes and shape: only they can
// make a copy, and only they are read.
std::vector<bool> filesWorthReading(const std::vector<TreeFolder>& folders, const FileCollection& collection) {
  const FoundFiles::Files& files = collection.files();
  const std::vector<quint64> shapes =
      TreeClasses(folders).classify([&files](quint32 file) { return quint64(files[file].size); });
  const std::vector<int> sizes = classSizes(shapes);
  std::vector<bool> wanted(files.size(), false);
  for (size_t i = 0; i < folders.size(); ++i) {
    if (shapes[i] == kUnknown || sizes[size_t(shapes[i])] < 2) continue;
    for (const TreeFolder::Entry& entry : folders[i].entries)
      if (!entry.isFolder) wanted[entry.target] = true;
  }
  return wanted;
}

// The content class of every file: its group's, its own, or kUnknown when it could not be
// read or changed.
std::vector<quint64> contentClasses(const ContentGroups& contents, size_t fileCount) {
  std::vector<quint64> classes(fileCount);
  for (size_t file = 0; file < fileCount; ++file) classes[file] = kLoneFile | file;
  for (size_t g = 0; g < contents.groups.size(); ++g)
    for (quint32 file : contents.groups[g]) classes[file] = g;
  for (quint32 file : contents.unreadable) classes[file] = kUnknown;
  for (quint32 file : contents.changed) classes[file] = kUnknown;
  return classes;
}

struct Shape {
  std::vector<TreeTotals> totals;
  std::vector<int> heights;  // 0 for a folder without sub-folders
};

Shape shapeOf(const std::vector<TreeFolder>& folders, const FileCollection& collection) {
  Shape shape{std::vector<TreeTotals>(folders.size()), std::vector<int>(folders.size(), 0)};
  for (size_t i = folders.size(); i-- > 0;) {
    TreeTotals& totals = shape.totals[i];
    for (const TreeFolder::Entry& entry : folders[i].entries) {
      if (entry.isFolder) {
        const TreeTotals& below = shape.totals[entry.target];
        totals.bytes += below.bytes;
        totals.diskBytes += below.diskBytes;
        totals.files += below.files;
        totals.folders += below.folders + 1;
        totals.newestWrite = std::max(totals.newestWrite, below.newestWrite);
        shape.heights[i] = std::max(shape.heights[i], shape.heights[entry.target] + 1);
        continue;
      }
      const FoundFile& file = collection.files()[entry.target];
      totals.bytes += file.size;
      if (entry.firstName) totals.diskBytes += file.allocatedBytes;
      ++totals.files;
      totals.newestWrite = std::max(totals.newestWrite, file.writeStamp);
    }
  }
  return shape;
}

}  // namespace

FolderGroups findSameFolders(const std::vector<TreeFolder>& folders, const FileCollection& collection,
                             const SizeLimits& limits, Progress& progress) {
  FolderGroups found;
  const std::vector<bool> wanted = filesWorthReading(folders, collection);
  found.contents = ContentSearch(progress).run(collection, wanted);
  if (progress.cancelled()) return found;
  const std::vector<quint64> contents = contentClasses(found.contents, collection.files().size());
  const std::vector<quint64> classes =
      TreeClasses(folders).classify([&contents](quint32 file) { return contents[file]; });
  Shape shape = shapeOf(folders, collection);

  std::vector<std::vector<quint32>> members(classSizes(classes).size());
  for (size_t i = 0; i < folders.size(); ++i)
    if (classes[i] != kUnknown) members[size_t(classes[i])].push_back(quint32(i));
  // A parent's tree is higher than its sub-folders': deciding the highest first, a group's
  // parents are decided before it.
  std::vector<size_t> order;
  for (size_t c = 0; c < members.size(); ++c) {
    const quint32 first = members[c].front();
    if (members[c].size() >= 2 && shape.totals[first].files > 0) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return shape.heights[members[a].front()] > shape.heights[members[b].front()];
  });
  // A class covers its sub-folders' classes once it is listed, or lies wholly in covering folders.
  std::vector<bool> covers(members.size(), false);
  for (size_t c : order) {
    const std::vector<quint32>& group = members[c];
    covers[c] = std::all_of(group.begin(), group.end(), [&](quint32 folder) {
      const quint32 parent = folders[folder].parent;
      return parent != TreeFolder::kNoParent && classes[parent] != kUnknown && covers[size_t(classes[parent])];
    });
    if (covers[c] || !limits.accepts(shape.totals[group.front()].bytes)) continue;
    covers[c] = true;
    std::vector<quint32> sorted = group;
    std::sort(sorted.begin(), sorted.end(), [&](quint32 a, quint32 b) { return folders[a].path < folders[b].path; });
    found.groups.push_back(std::move(sorted));
  }
  std::stable_sort(found.groups.begin(), found.groups.end(),
                   [&](const std::vector<quint32>& a, const std::vector<quint32>& b) {
                     const qint64 left = shape.totals[a.front()].bytes, right = shape.totals[b.front()].bytes;
                     if (left != right) return left > right;
                     return folders[a.front()].path < folders[b.front()].path;
                   });
  found.totals = std::move(shape.totals);
  return found;
}

}  // namespace tessaly
