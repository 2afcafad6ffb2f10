// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <vector>

#include "core/common/block_vector.h"

namespace tessaly {

// An item of a space tree, by its place in the tree's storage.
using SpaceItemId = quint32;
inline constexpr SpaceItemId kNoSpaceItem = 0xFFFFFFFF;

enum class SpaceKind : quint8 {
  Folder,
  File,
  Other,  // a link, a device, a socket: its own blocks only
};

// Which of an item's two sizes a view shows.
enum class SpaceMeasure : quint8 {
  DiskBytes,  // the blocks it takes, each file counted once however many names it has
  Length,     // the bytes its files hold, as the folder hogs grid has always totalled them
};

// The folders and files one run walked, planned for size: 32 bytes an item, no object per item,
// names kept once in a pool of their host bytes, items linked by index rather than pointer.
// Item 0 is the run itself; the roots walked are its children, named by their full path.
class SpaceTree {
 public:
  static constexpr SpaceItemId kTop = 0;

  SpaceTree();

  // Building. An item's sizes are its own until finish() adds each folder's items into it;
  // every item is added after its folder, so one pass from the last item to the first does it.
  SpaceItemId addRoot(const QString& path);
  SpaceItemId add(SpaceItemId folder, QByteArrayView hostName, SpaceKind kind, qint64 diskBytes, qint64 length);
  // A folder's own blocks, known once its parent lists it.
  void addOwnBytes(SpaceItemId folder, qint64 diskBytes) { items_[folder].diskBytes += diskBytes; }
  void finish();

  // Reading (after finish: a folder's sizes hold everything below it).
  quint32 itemCount() const { return items_.size(); }
  qint64 diskBytes(SpaceItemId item) const { return items_[item].diskBytes; }
  qint64 length(SpaceItemId item) const { return items_[item].length; }
  qint64 size(SpaceItemId item, SpaceMeasure measure) const {
    return measure == SpaceMeasure::DiskBytes ? diskBytes(item) : length(item);
  }
  // What a folder takes itself, beside its items: its own blocks.
  qint64 ownSize(SpaceItemId folder, SpaceMeasure measure) const;
  SpaceKind kind(SpaceItemId item) const { return SpaceKind(names_.tag(items_[item].name)); }
  SpaceItemId parent(SpaceItemId item) const { return items_[item].parent; }
  SpaceItemId firstChild(SpaceItemId item) const { return items_[item].firstChild; }
  SpaceItemId nextSibling(SpaceItemId item) const { return items_[item].nextSibling; }
  // The name as the host spells it; a root's is its full path.
  QByteArrayView hostName(SpaceItemId item) const { return names_.bytes(items_[item].name); }
  QString name(SpaceItemId item) const;
  // The full path; empty for the top.
  QString path(SpaceItemId item) const;
  // The item at a path, or kNoSpaceItem when the run did not reach it.
  SpaceItemId find(const QString& path) const;
  bool contains(SpaceItemId ancestor, SpaceItemId item) const;
  // False once the item or a folder above it was removed.
  bool isAttached(SpaceItemId item) const;

  // Links each folder's items largest first by the measure (equal ones by name), so views meet
  // the large ones first and may stop at the first that is too small to show.
  void sortChildren(SpaceMeasure measure);
  // Takes an item out of the tree, its sizes out of every folder above it (a cleaned folder).
  void remove(SpaceItemId item);

  size_t memoryBytes() const { return items_.memoryBytes() + names_.memoryBytes(); }

 private:
  struct Item {
    qint64 diskBytes;
    qint64 length;
    SpaceItemId parent;
    SpaceItemId firstChild;
    SpaceItemId nextSibling;
    quint32 name;  // where the kind and name are in the pool
  };
  static_assert(sizeof(Item) == 32);

  // Names as records of a kind byte, a two-byte length and the bytes, in blocks that never move.
  class NamePool {
   public:
    quint32 add(quint8 tag, QByteArrayView bytes);
    quint8 tag(quint32 at) const { return quint8(*place(at)); }
    QByteArrayView bytes(quint32 at) const;
    size_t memoryBytes() const { return blocks_.size() * kBlockSize; }

   private:
    static constexpr int kBlockBits = 20;
    static constexpr quint32 kBlockSize = 1u << kBlockBits;
    const char* place(quint32 at) const { return blocks_[at >> kBlockBits].get() + (at & (kBlockSize - 1)); }
    std::vector<std::unique_ptr<char[]>> blocks_;
    quint32 next_ = 0;
  };

  SpaceItemId childNamed(SpaceItemId folder, QByteArrayView hostName) const;

  BlockVector<Item> items_;
  NamePool names_;
};

}  // namespace tessaly
