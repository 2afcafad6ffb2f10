// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

namespace tessaly {

// A vector of fixed-size blocks: growing never moves what is stored, so a tree of a million
// items never holds two copies of its items while it grows, as a doubling vector would.
template <typename T, int kBlockBits = 16>
class BlockVector {
 public:
  static constexpr quint32 kBlockSize = 1u << kBlockBits;

  T& operator[](quint32 index) { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  const T& operator[](quint32 index) const { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  quint32 size() const { return size_; }

  // The index of the new item.
  quint32 push(const T& value) {
    if ((size_ & (kBlockSize - 1)) == 0 && (size_ >> kBlockBits) == blocks_.size())
      blocks_.push_back(std::make_unique<T[]>(kBlockSize));
    (*this)[size_] = value;
    return size_++;
  }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  size_t memoryBytes() const { return blocks_.size() * kBlockSize * sizeof(T); }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  quint32 size_ = 0;
};

}  // namespace tessaly
