// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/duplicate_groups.h"

#include <algorithm>

#include "core/grid/row_order.h"
#include "core/grid/stamp_texts.h"

namespace tessaly {
namespace {

int compareField(const FileCollection& collection, const FoundFile& a, const FoundFile& b, LineField field) {
  switch (field) {
    case LineField::Filename: return compareKeyText(a.name(), b.name());
    case LineField::Size: return threeWay(a.size, b.size);
    case LineField::Modified: return threeWay(dateKey(a.writeStamp), dateKey(b.writeStamp));
    case LineField::Time: return threeWay(timeKey(a.writeStamp), timeKey(b.writeStamp));
    case LineField::Access: return threeWay(dateKey(a.accessStamp), dateKey(b.accessStamp));
    case LineField::Folder:
      return a.folder == b.folder ? 0 : compareKeyText(collection.folderText(a), collection.folderText(b));
    case LineField::Type: return threeWay(collection.typeRank(a), collection.typeRank(b));
  }
  return 0;
}

int compareFields(const FileCollection& collection, const FoundFile& a, const FoundFile& b,
                  std::span<const LineField> fields) {
  for (LineField field : fields) {
    if (const int order = compareField(collection, a, b, field)) return order;
  }
  return 0;
}

// The colour fields are compared as the keys are, so the rows of one group always share
// one shade.
bool sameColour(const FileCollection& collection, const FoundFile& a, const FoundFile& b, MatchMode mode) {
  return compareFields(collection, a, b, colourFields(mode)) == 0;
}

// The order of sortCollection, with each file's keys formed once: a comparison of a million
// files reads numbers and a name's first characters, and looks up no text; only names that
// begin alike are read from the files.
class CollectionOrder {
 public:
  CollectionOrder(const FileCollection& collection, MatchMode mode)
      : files_(collection.files()),
        key_(keyFields(mode)),
        line_(lineFields(mode)),
        folderRanks_(keyTextRanks(collection.folders())),
        typeRanks_(collection.typeRanks()) {}

  // Puts the files in sorted order.
  void sort(FoundFiles::Files& files) {
    entries_.reserve(files_.size());
    for (quint32 file = 0; file < files_.size(); ++file) entries_.push_back(entryOf(file));
    sortEntries();
    // The sorted entries' files are the order itself, so no second array of a million is made.
    EntryFiles order{entries_};
    applyOrder(files, order);
  }

  // Puts some of the files, by collection index, in sorted order.
  void sort(std::vector<quint32>& files) {
    entries_.reserve(files.size());
    // Reading the keys is bound by memory latency (the files lie scattered in the collection):
    // the records of files ahead are fetched early, then their names.
    constexpr size_t kRecordsAhead = 16;
    constexpr size_t kNamesAhead = 8;
    for (size_t i = 0; i < files.size(); ++i) {
      if (i + kRecordsAhead < files.size()) __builtin_prefetch(&files_[files[i + kRecordsAhead]]);
      if (i + kNamesAhead < files.size()) __builtin_prefetch(files_[files[i + kNamesAhead]].name().data());
      entries_.push_back(entryOf(files[i]));
    }
    sortEntries();
    for (size_t place = 0; place < files.size(); ++place) files[place] = entries_[place].file;
  }

 private:
  // The first twelve characters of a trimmed name, folded, a byte a character and big-endian,
  // zero-padded so heads compare as their texts do up to their length. A character that does
  // not fit below 0xFF ends the head as 0xFF, above every character that fits; a tie leaves
  // the rest to compareFoldedTexts.
  struct NameHead {
    quint64 first = 0;  // characters 1 to 8
    quint32 more = 0;   // 9 to 12
    friend auto operator<=>(const NameHead&, const NameHead&) = default;
  };
  // 24 bytes a file: the head's last four characters fill what would be padding.
  struct Entry {
    qint64 size;
    quint64 nameHead;
    quint32 file;
    quint32 nameHeadMore;
    NameHead head() const { return {nameHead, nameHeadMore}; }
  };
  // The order applyOrder takes: place i takes file order[i].
  struct EntryFiles {
    std::vector<Entry>& entries;
    size_t size() const { return entries.size(); }
    quint32& operator[](size_t place) { return entries[place].file; }
  };
  static constexpr int kHeadCharacters = 12;
  static constexpr int kFirstCharacters = 8;
  static constexpr int kBitsPerCharacter = 8;
  static constexpr char16_t kBeyondOneByte = 0xFF;

  Entry entryOf(quint32 file) const {
    const FoundFile& found = files_[file];
    const NameHead head = foldedHead(trimmedName(found));
    return {found.size, head.first, file, head.more};
  }

  void sortEntries() {
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) { return before(a, b); });
  }

  static NameHead foldedHead(QStringView text) {
    NameHead head;
    for (int i = 0; i < kHeadCharacters && i < text.size(); ++i) {
      char16_t c = text[i].unicode();
      if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
      const quint64 byte = std::min(c, kBeyondOneByte);
      if (i < kFirstCharacters)
        head.first |= byte << (kBitsPerCharacter * (kFirstCharacters - 1 - i));
      else
        head.more |= quint32(byte << (kBitsPerCharacter * (kHeadCharacters - 1 - i)));
      if (c >= kBeyondOneByte) break;
    }
    return head;
  }

  // Most names have no blanks around them: the check is cheaper than trimming.
  static QStringView trimmedName(const FoundFile& file) {
    const QStringView name = file.name();
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace()) return name.trimmed();
    return name;
  }
  QStringView nameOf(const Entry& entry) const { return trimmedName(files_[entry.file]); }

  int compareField(const Entry& x, const Entry& y, LineField field) const {
    if (field == LineField::Filename) {
      if (const auto order = x.head() <=> y.head(); order != 0) return order < 0 ? -1 : 1;
      return compareFoldedTexts(nameOf(x), nameOf(y));
    }
    if (field == LineField::Size) return threeWay(x.size, y.size);
    // The rest is read from the files, which only ties of the fields above reach.
    const FoundFile& a = files_[x.file];
    const FoundFile& b = files_[y.file];
    switch (field) {
      case LineField::Filename:
      case LineField::Size: break;
      case LineField::Modified: return threeWay(dateKey(a.writeStamp), dateKey(b.writeStamp));
      case LineField::Time: return threeWay(timeKey(a.writeStamp), timeKey(b.writeStamp));
      case LineField::Access: return threeWay(dateKey(a.accessStamp), dateKey(b.accessStamp));
      case LineField::Folder: return threeWay(folderRanks_[a.folder], folderRanks_[b.folder]);
      case LineField::Type: return threeWay(typeRanks_[a.type], typeRanks_[b.type]);
    }
    return 0;
  }

  bool before(const Entry& x, const Entry& y) const {
    for (std::span<const LineField> fields : {key_, line_}) {
      for (LineField field : fields) {
        if (const int order = compareField(x, y, field)) return order < 0;
      }
    }
    // Lines that read the same still get one order, so each run comes out the same.
    const FoundFile& a = files_[x.file];
    const FoundFile& b = files_[y.file];
    if (const int order = a.name().compare(b.name())) return order < 0;
    if (a.folder != b.folder) return a.folder < b.folder;
    return x.file < y.file;
  }

  const FoundFiles::Files& files_;
  std::span<const LineField> key_;
  std::span<const LineField> line_;
  std::vector<quint32> folderRanks_;
  const std::vector<quint32>& typeRanks_;
  std::vector<Entry> entries_;
};

}  // namespace

void sortCollection(FileCollection& collection, MatchMode mode) {
  CollectionOrder(collection, mode).sort(collection.files());
}

void sortFound(const FileCollection& collection, MatchMode mode, std::vector<std::vector<quint32>>& groups,
               std::vector<std::vector<quint32>*> lists) {
  std::vector<quint32> found;
  for (const std::vector<quint32>& group : groups) found.insert(found.end(), group.begin(), group.end());
  for (const std::vector<quint32>* list : lists) found.insert(found.end(), list->begin(), list->end());
  CollectionOrder(collection, mode).sort(found);
  std::vector<quint32> place(collection.files().size());
  for (size_t i = 0; i < found.size(); ++i) place[found[i]] = quint32(i);
  const auto byPlace = [&](quint32 a, quint32 b) { return place[a] < place[b]; };
  for (std::vector<quint32>& group : groups) std::sort(group.begin(), group.end(), byPlace);
  for (std::vector<quint32>* list : lists) std::sort(list->begin(), list->end(), byPlace);
  std::sort(groups.begin(), groups.end(), [&](const std::vector<quint32>& a, const std::vector<quint32>& b) {
    return byPlace(a.front(), b.front());
  });
}

std::vector<ResultEntry> addDups(const FileCollection& collection, MatchMode mode) {
  const FoundFiles::Files& files = collection.files();
  const std::span<const LineField> key = keyFields(mode);
  std::vector<ResultEntry> results;
  // Room for every file at once, so the rows are never copied as they grow; the pages of the
  // room no row takes are never touched.
  results.reserve(files.size());
  auto append = [&](size_t index) {
    bool shaded = true;
    if (!results.empty()) {
      const ResultEntry& above = results.back();
      shaded = sameColour(collection, files[above.file], files[index], mode) ? above.shaded : !above.shaded;
    }
    results.push_back(ResultEntry{quint32(index), shaded});
  };
  size_t i = 0;
  while (i + 1 < files.size()) {
    size_t j = i + 1;
    while (j < files.size() && compareFields(collection, files[i], files[j], key) == 0) {
      if (j == i + 1) append(i);
      append(j);
      ++j;
    }
    i = j;
  }
  return results;
}

std::vector<quint32> groupFirstRows(const FileCollection& collection, const std::vector<ResultEntry>& rows,
                                    MatchMode mode) {
  const FoundFiles::Files& files = collection.files();
  std::vector<quint32> starts;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (row == 0 || compareFields(collection, files[rows[row - 1].file], files[rows[row].file], keyFields(mode)) != 0)
      starts.push_back(quint32(row));
  }
  return starts;
}

std::vector<ResultEntry> reSort(const FileCollection& collection, bool byLength) {
  const FoundFiles::Files& files = collection.files();
  std::vector<ResultEntry> results(files.size());
  for (size_t i = 0; i < files.size(); ++i) results[i].file = quint32(i);
  std::sort(results.begin(), results.end(), [&](const ResultEntry& x, const ResultEntry& y) {
    const FoundFile& a = files[x.file];
    const FoundFile& b = files[y.file];
    if (!byLength && a.allocatedBytes != b.allocatedBytes) return a.allocatedBytes > b.allocatedBytes;
    if (a.size != b.size) return a.size > b.size;
    if (a.folder != b.folder) {
      if (const int order = collection.folderText(a).compare(collection.folderText(b))) return order < 0;
    }
    return a.name() < b.name();
  });
  return results;
}

}  // namespace tessaly
