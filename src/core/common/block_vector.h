// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <iterator>
#include <memory>
#include <vector>

namespace tessaly {

// A vector of fixed-size blocks: growing never moves what is stored, so a million items never
// lie in memory twice while they grow, as in a doubling vector, and an item's address holds.
template <typename T, int kBlockBits = 16>
class BlockVector {
 public:
  // With the default 16 bits, a block holds 65,536 items.
  static constexpr quint32 kBlockSize = 1u << kBlockBits;

  // Walks the items by index, so the standard algorithms (sort, find) work on them.
  template <typename Owner, typename Item>
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    Iterator(Owner* owner, quint32 index) : owner_(owner), index_(index) {}
    Item& operator*() const { return (*owner_)[index_]; }
    Item* operator->() const { return &(*owner_)[index_]; }
    // Positions are quint32 indices, and the offset is added in that width.
    Item& operator[](difference_type n) const { return (*owner_)[quint32(index_ + n)]; }
    Iterator& operator++() { return ++index_, *this; }
    Iterator operator++(int) { return {owner_, index_++}; }
    Iterator& operator--() { return --index_, *this; }
    Iterator operator--(int) { return {owner_, index_--}; }
    Iterator& operator+=(difference_type n) { return index_ = quint32(index_ + n), *this; }
    Iterator& operator-=(difference_type n) { return index_ = quint32(index_ - n), *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    // Signed difference of the two indices, so end() - begin() equals size().
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
      return difference_type(a.index_) - difference_type(b.index_);
    }
    // Only the index is compared, not the owner.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

   private:
    Owner* owner_ = nullptr;
    quint32 index_ = 0;
  };
  using iterator = Iterator<BlockVector, T>;
  using const_iterator = Iterator<const BlockVector, const T>;

  // For index 70,000 with 16 bits: block 70,000 >> 16 = 1, slot 70,000 & 65,535 = 4,464.
  T& operator[](size_t index) { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  const T& operator[](size_t index) const { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  quint32 size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

  // The index of the new item.
  quint32 push(const T& value) {
    // A block is allocated only when size_ is on a block boundary and every block is full, e.g.
    // size_ 65,536 with one block. make_unique<T[]> value-initialises the whole block at once.
    if ((size_ & (kBlockSize - 1)) == 0 && (size_ >> kBlockBits) == blocks_.size())
      blocks_.push_back(std::make_unique<T[]>(kBlockSize));
    (*this)[size_] = value;
    // Returns the index the value was stored at, then counts it.
    return size_++;
  }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  // Counts whole blocks, so a single item still reports 65,536 * sizeof(T).
  size_t memoryBytes() const { return blocks_.size() * kBlockSize * sizeof(T); }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  quint32 size_ = 0;
};

}  // namespace tessaly
