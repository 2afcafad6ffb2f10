// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/file_collection.h"

#include <algorithm>

namespace tessaly {

// Only ASCII a–z is folded, by subtracting 32 (for example 'e' 0x65 becomes 'E' 0x45); every other
// code unit is compared as it is. When one text is a prefix of the other, the shorter sorts first,
// so "ab" comes before "ABC".
int compareFoldedTexts(QStringView a, QStringView b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x >= u'a' && x <= u'z') x -= 32;
    if (y >= u'a' && y <= u'z') y -= 32;
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareKeyText(QStringView a, QStringView b) { return compareFoldedTexts(a.trimmed(), b.trimmed()); }

// Indices are sorted by text, then equal neighbours share a rank. Example: {"txt", "TXT", "doc"}
// sorts to doc, txt, TXT and gives ranks {1, 1, 0}.
std::vector<quint32> keyTextRanks(const std::vector<QString>& texts) {
  std::vector<quint32> order(texts.size());
  for (quint32 i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&texts](quint32 a, quint32 b) { return compareKeyText(texts[a], texts[b]) < 0; });
  std::vector<quint32> ranks(texts.size(), 0);
  quint32 rank = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && compareKeyText(texts[order[i - 1]], texts[order[i]]) != 0) ++rank;
    ranks[order[i]] = rank;
  }
  return ranks;
}

FileCollection::FileCollection() { clear(); }

void FileCollection::clear() {
  files_ = std::make_shared<FoundFiles>();
  typeRanks_.assign(1, 0);  // the empty type text of files without an extension
  seen_.clear();
}

bool FileCollection::add(const QString& folder, const WalkEntry& entry) {
  // A second name of a file already collected is refused and nothing is stored.
  if (!seen_.firstVisit(entry.device, entry.inode)) return false;
  files_->add(folder, entry.name, FileStamps{entry.writeStamp, entry.accessStamp, entry.creationStamp},
              entry.snapshot(), entry.allocatedBytes);
  // All ranks are rebuilt, and only when this add brought a type text not yet ranked, because a
  // new text can shift the ranks of every text after it.
  if (files_->types().size() > typeRanks_.size()) rankTypes();
  return true;
}

void FileCollection::rankTypes() { typeRanks_ = keyTextRanks(files_->types()); }

}  // namespace tessaly
