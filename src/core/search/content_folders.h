// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

#include "core/search/file_collection.h"
#include "platform/directory_reader.h"

namespace tessaly {

// The folders of a search's files, each opened once, when first needed, and kept open while the
// search reads: the phases come back to the files of one folder again and again, the byte
// comparison in any order, and a name looked up in an open folder costs a fraction of a whole
// path. A folder whose parent is a folder of the collection too is opened through the parent's
// descriptor. The readers share them: the first to need a folder opens it, and one that needs it
// meanwhile is given none.
class CandidateFolders {
 public:
  // budget: how many folders may be held open at once.
  CandidateFolders(const FileCollection& collection, int budget);

  // The folder by its index in the collection. Not open when it cannot be opened, while another
  // reader opens it, or once the budget is spent: its files are then opened by their paths.
  const platform::OpenFolder& folder(quint32 index);

 private:
  enum State : quint8 { kUnopened, kOpening, kSettled };

  const std::vector<QString>& paths_;
  std::vector<qint32> parents_;  // each folder's parent in the collection, or -1
  std::vector<platform::OpenFolder> folders_;
  std::unique_ptr<std::atomic<quint8>[]> states_;
  std::atomic<int> unspent_;
};

}  // namespace tessaly
