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

// The folders and files one run walked, planned for size: 20 bytes an item, no object per item,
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
  void addOwnBytes(SpaceItemId folder, qint64 diskBytes) { addSizes(folder, diskBytes, 0); }
  void finish();

  // Reading (after finish: a folder's sizes hold everything below it).
  quint32 itemCount() const { return items_.size(); }
  qint64 diskBytes(SpaceItemId item) const;
  qint64 length(SpaceItemId item) const;
  qint64 size(SpaceItemId item, SpaceMeasure measure) const {
    return measure == SpaceMeasure::DiskBytes ? diskBytes(item) : length(item);
  }
  // What a folder takes itself, beside its items: its own blocks.
  qint64 ownSize(SpaceItemId folder, SpaceMeasure measure) const;
  SpaceKind kind(SpaceItemId item) const { return kindOf(items_[item]); }
  SpaceItemId parent(SpaceItemId item) const;
  SpaceItemId firstChild(SpaceItemId item) const;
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

  size_t memoryBytes() const { return items_.memoryBytes() + wideSizes_.memoryBytes() + names_.memoryBytes(); }

 private:
  // A folder's sizes are in wideSizes_; a file's (or a link's) stay in the item when each fits 32
  // bits, its blocks counted in sectors, and are in wideSizes_ too when not (large files, odd
  // block counts).
  struct Item {
    quint32 parentAndKind;  // the folder above, the kind in the top bits
    SpaceItemId nextSibling;
    quint32 name;  // where the name is in the pool
    // A folder: its first item. A file: its length, or where its sizes are in wideSizes_.
    quint32 childOrLength;
    // A folder: where its sizes are in wideSizes_. A file: its blocks in sectors, or kWideSizes.
    quint32 sizesOrSectors;
  };
  static_assert(sizeof(Item) == 20);
  struct WideSizes {
    qint64 diskBytes;
    qint64 length;
  };
  static constexpr int kKindShift = 30;
  // All ones: the top has none. A tree holds fewer items, past what memory would hold anyway.
  static constexpr quint32 kParentMask = (1u << kKindShift) - 1;
  static constexpr qint64 kSectorBytes = 512;
  static constexpr quint32 kWideSizes = 0xFFFFFFFF;

  static SpaceKind kindOf(const Item& item) { return SpaceKind(item.parentAndKind >> kKindShift); }
  // Where the item's sizes are in wideSizes_, or kWideSizes when the item holds them itself.
  static quint32 widePlace(const Item& item);

  // Names as records of a one-byte length (three bytes for a long one) and the bytes, in blocks
  // that never move.
  class NamePool {
   public:
    quint32 add(QByteArrayView bytes);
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
  void setSizes(SpaceItemId item, qint64 diskBytes, qint64 length);
  void addSizes(SpaceItemId item, qint64 diskBytes, qint64 length) {
    setSizes(item, this->diskBytes(item) + diskBytes, this->length(item) + length);
  }

  BlockVector<Item> items_;
  BlockVector<WideSizes, 12> wideSizes_;  // the folders' and a few files': small blocks
  NamePool names_;
};

}  // namespace tessaly
