// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace tessaly {

// The sub-folders one level of a walk entered, in the order entered, each by what the visitor
// keeps of it. The level's file scan lists them again in that order, and only there are their
// own blocks known: each folder listed is matched to the next entered one of its name.
template <typename Entered>
class EnteredFolders {
 public:
  void clear() {
    entered_.clear();
    matched_ = 0;
  }
  void add(Entered entered) { entered_.push_back(entered); }
  // The first entered folder not matched yet that isNamed accepts; null when the walk did not
  // enter the folder listed (hidden, another drive, no access).
  template <typename IsNamed>
  const Entered* match(IsNamed isNamed) {
    for (size_t at = matched_; at < entered_.size(); ++at) {
      if (!isNamed(entered_[at])) continue;
      matched_ = at + 1;
      return &entered_[at];
    }
    return nullptr;
  }

 private:
  std::vector<Entered> entered_;
  size_t matched_ = 0;
};

}  // namespace tessaly
