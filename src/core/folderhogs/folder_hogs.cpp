// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_hogs.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/common/file_types.h"
#include "core/grid/stamp_texts.h"

namespace tessaly {
namespace {

WalkRequest requestFor(FolderHogsMode mode, const FolderHogsOptions& options) {
  WalkRequest request;
  request.pattern = QStringLiteral("*.*");
  request.fileMask = kAllEntriesMask;
  request.skipFilesWhenListingIsEmpty = mode == FolderHogsMode::AllFolders;
  request.enterHiddenFolders = options.includeHidden;
  return request;
}

void addFile(FolderTotals& totals, const WalkEntry& entry) {
  totals.length += entry.size;
  ++totals.files;
  totals.newestAccess = std::max(totals.newestAccess, entry.accessStamp);
}

// The text order of two counts' decimal texts ("10" before "9").
int compareCountTexts(qint64 a, qint64 b) {
  constexpr size_t kMostDigits = 20;
  char aDigits[kMostDigits];
  char bDigits[kMostDigits];
  const std::string_view aText(aDigits, size_t(std::to_chars(aDigits, aDigits + kMostDigits, a).ptr - aDigits));
  const std::string_view bText(bDigits, size_t(std::to_chars(bDigits, bDigits + kMostDigits, b).ptr - bDigits));
  return aText.compare(bText);
}

// The order the tool has always given folders of one size: their lines' texts, last first. The
// texts are compared cell by cell instead of joined by tabs, which orders them the same: no cell
// but the last (the path) holds a character that sorts before the tab. The size cells are equal.
int compareLinesOfOneSize(const FolderRecord& a, const FolderRecord& b, double bytes, StampTexts& dates) {
  if (a.driveTotal != b.driveTotal) {
    if (const int order = driveShareText(bytes, a.driveTotal).compare(driveShareText(bytes, b.driveTotal)))
      return order;
  }
  if (const int order = compareCountTexts(a.totals.files, b.totals.files)) return order;
  if (const int order = compareCountTexts(a.totals.subFolders, b.totals.subFolders)) return order;
  if (dateKey(a.totals.newestAccess) != dateKey(b.totals.newestAccess)) {
    if (const int order = dates.dateText(a.totals.newestAccess).compare(dates.dateText(b.totals.newestAccess)))
      return order;
  }
  return a.path.compare(b.path);
}

// The grid of the records, largest first by the measure.
FolderTable orderedTable(std::vector<FolderRecord> records, SpaceMeasure measure, SizeStyle style) {
  StampTexts dates;
  std::sort(records.begin(), records.end(), [measure, &dates](const FolderRecord& a, const FolderRecord& b) {
    const qint64 aSize = a.totals.size(measure);
    const qint64 bSize = b.totals.size(measure);
    if (aSize != bSize) return aSize > bSize;
    return compareLinesOfOneSize(a, b, double(aSize), dates) > 0;
  });
  FolderTable table(measure, style);
  table.records = std::move(records);
  return table;
}

}  // namespace

QString folderCountText(int folders) {
  return QCoreApplication::translate("FolderHogs", "Folders : ") + QString::number(folders);
}

const std::vector<SortCommand>& folderHogsSorts() {
  static const std::vector<SortCommand> sorts = {
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Sort by &Size")), FolderSizeColumn, SortKey::Number, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Sort by # &Files")), FolderFilesColumn, SortKey::Number, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Sort by # Sub-f&olders")), FolderSubFoldersColumn,
       SortKey::Number, true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Sort by &Access Date")), FolderAccessColumn, SortKey::Date,
       true},
      {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "Sort by &Name")), FolderNameColumn, SortKey::Text, false},
  };
  return sorts;
}

SortDirections& folderHogsSortDirections() {
  static SortDirections directions(folderHogsSorts());
  return directions;
}

FolderHogsScan::FolderHogsScan(FolderHogsMode mode, Progress& progress, FolderHogsOptions options)
    : mode_(mode),
      progress_(progress),
      walk_(requestFor(mode, options), *this, progress),
      keepTree_(options.keepTree) {}

void FolderHogsScan::run(const QList<WalkRoot>& roots) {
  progress_.resetCancel();
  records_.clear();
  diskBytes_ = {};
  tree_.reset();
  builder_.reset();
  if (keepTree_) {
    tree_ = std::make_shared<SpaceTree>();
    builder_.emplace(*tree_);
  }
  walk_.walkRoots(roots, [this](const WalkRoot& root) { driveTotal_ = getDiskSpace(root.path).totalBytes; });
  if (tree_) tree_->finish();
}

FolderTable FolderHogsScan::table(SpaceMeasure measure, SizeStyle style) const {
  return orderedTable(records_, measure, style);
}

FolderTable FolderHogsScan::takeTable(SpaceMeasure measure, SizeStyle style) {
  return orderedTable(std::move(records_), measure, style);
}

void FolderHogsScan::folderEntered(const QString& path, int depth) {
  if (builder_) builder_->folderEntered(path, depth);
  depth_ = depth;
  if (entered_.size() <= size_t(depth)) entered_.resize(size_t(depth) + 1);
  entered_[size_t(depth)].clear();
  if (mode_ == FolderHogsMode::MainFolders) {
    if (depth == 1) main_ = {};
    if (depth >= 2) ++main_.totals.subFolders;
    return;
  }
  if (open_.size() <= size_t(depth)) open_.resize(size_t(depth) + 1);
  open_[size_t(depth)] = {};
  // No listing above a root gives its own blocks.
  if (depth == 0) open_[0].totals.diskBytes = rootOwnBytes(path);
}

void FolderHogsScan::fileScanBegins(const QString&, int depth) {
  depth_ = depth;
  if (mode_ == FolderHogsMode::AllFolders) open_[size_t(depth)].scanned = true;
}

// A line's disk bytes count as du counts them: everything below the folder (main folders), or
// the folder and its items but its sub-folders, which have lines of their own (all folders, du -S).
// Every file's blocks are asked for in the walk's order, listed or not, so a file with several
// names takes them where du would.
void FolderHogsScan::entryFound(const QString&, const WalkEntry& entry) {
  const qint64 diskBytes = entry.isFolder() ? entry.allocatedBytes : diskBytes_.diskBytes(entry);
  if (builder_) builder_->addEntry(entry, diskBytes);
  if (entry.isFolder()) {
    // A folder's own blocks, known once the folder above lists it.
    if (FolderRecord* line = enteredLineNamed(entered_[size_t(depth_)], entry.name))
      line->totals.diskBytes += diskBytes;
  }
  if (mode_ == FolderHogsMode::MainFolders) {
    // The root's own files are not listed; sub-folders are counted as they are entered.
    if (depth_ < 1) return;
    main_.totals.diskBytes += diskBytes;
    if (!entry.isFolder()) addFile(main_.totals, entry);
    return;
  }
  FolderTotals& totals = open_[size_t(depth_)].totals;
  if (entry.isFolder()) {
    ++totals.subFolders;  // hidden ones too: the mask hands them over though they may not be entered
  } else {
    addFile(totals, entry);
    totals.diskBytes += diskBytes;
  }
}

void FolderHogsScan::folderLeft(const QString& path, int depth) {
  if (builder_) builder_->folderLeft(path, depth);
  depth_ = depth - 1;
  const bool listed = mode_ == FolderHogsMode::MainFolders ? depth == 1 : open_[size_t(depth)].scanned;
  if (!listed) return;
  const Open& folder = mode_ == FolderHogsMode::MainFolders ? main_ : open_[size_t(depth)];
  // A copy of its own, the size of the path: shared, it would keep the walk's longer buffer.
  records_.push_back({folder.totals, driveTotal_, QString(path.constData(), path.size()), {}});
  if (depth > 0) entered_[size_t(depth) - 1].add(records_.size() - 1);
}

FolderRecord* FolderHogsScan::enteredLineNamed(EnteredFolders<size_t>& level, const QString& name) {
  const size_t* line = level.match([&](size_t record) {
    const QString& path = records_[record].path;
    const qsizetype slash = path.size() - name.size() - 1;
    return slash >= 0 && path.at(slash) == u'/' && path.endsWith(name);
  });
  return line ? &records_[*line] : nullptr;
}

}  // namespace tessaly
