// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/duplicate_search.h"

#include <QCoreApplication>

#include "core/common/count_texts.h"
#include "core/common/text_routines.h"
#include "core/search/result_rows.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

QString filesCount(qsizetype count) { return fileCountText(count); }

}  // namespace

// Folders are never collected. A file already added under another name (same device and inode)
// makes add return false, so hard links count once.
void CollectingVisitor::entryFound(const QString& folder, const WalkEntry& entry) {
  if (!entry.isFolder() && limits_.accepts(entry.size)) collection_.add(folder, entry);
}

// Every branch below only appends to groupStarts_ and folderRowTotals_, so without this reset a
// second call would double them.
void DuplicateSearch::present(Progress& progress) {
  groupStarts_.clear();
  folderRowTotals_.clear();
  contentGroups_ = {};
  if (!settings_.findDups) {
    // File hogs form no groups, so groupStarts_ stays empty here.
    table_ = resultTable(collection_, reSort(collection_, settings_.hogsByLength), false);
    return;
  }
  // The trees refer to the files where the walk collected them: no sorting.
  if (settings_.matchMode == MatchMode::SameFolders) {
    presentSameFolders(progress);
    return;
  }
  if (settings_.matchMode == MatchMode::SameContents) {
    presentSameContents(progress);
    return;
  }
  // addDups finds equal keys only among neighbours, so the sort must come first. groupFirstRows
  // must read the rows before they are moved into the table.
  sortCollection(collection_, settings_.matchMode);
  std::vector<ResultEntry> rows = addDups(collection_, settings_.matchMode);
  groupStarts_ = groupFirstRows(collection_, rows, settings_.matchMode);
  table_ = resultTable(collection_, std::move(rows), true);
}

// No column tells two groups of one size apart, so every group takes the other shade.
void DuplicateSearch::presentSameContents(Progress& progress) {
  // A cancel during the walk skips the reading. contentGroups_, emptied in present, then yields no
  // rows.
  if (!progress.cancelled()) contentGroups_ = ContentSearch(progress).run(collection_);
  // Only the files found are put in key order, together with the unreadable and changed lists, so
  // unreadableFiles reports paths in that order.
  sortFound(collection_, settings_.matchMode, contentGroups_.groups,
            {&contentGroups_.unreadable, &contentGroups_.changed});
  std::vector<ResultEntry> rows;
  // Example: groups of 3 and 2 files give rows 0–2 shaded and rows 3–4 plain, with groupStarts_
  // {0, 3}.
  bool shaded = true;
  for (const std::vector<quint32>& group : contentGroups_.groups) {
    groupStarts_.push_back(quint32(rows.size()));
    for (quint32 file : group) rows.push_back(ResultEntry{file, shaded});
    shaded = !shaded;
  }
  table_ = resultTable(collection_, std::move(rows), true);
}

// One row per folder: its name, its tree's length as its size, its newest file's date and
// time, where it lies, and how many files it holds.
void DuplicateSearch::presentSameFolders(Progress& progress) {
  // The rows live in a FoundFiles of their own that holds folders, not the collection's files.
  // Each entry's index is read before addFolder appends the row. folderRowTotals_ grows in step
  // with the entries, so it is indexed by row.
  const FolderGroups found = findSameFolders(trees_, collection_, settings_.limits, progress);
  contentGroups_ = found.contents;
  auto rows = std::make_shared<FoundFiles>();
  std::vector<ResultEntry> entries;
  bool shaded = true;
  for (const std::vector<quint32>& group : found.groups) {
    groupStarts_.push_back(quint32(entries.size()));
    for (quint32 index : group) {
      const TreeFolder& folder = trees_[index];
      const TreeTotals& totals = found.totals[index];
      platform::FileSnapshot snapshot = folder.snapshot;
      // The folder's own snapshot size is replaced by the total length of its tree.
      snapshot.size = totals.bytes;
      entries.push_back(ResultEntry{quint32(rows->files().size()), shaded});
      folderRowTotals_.push_back(totals);
      rows->addFolder(platform::parentFolder(folder.path), platform::fileNameOf(folder.path),
                      folderRowDescription(totals.files), {totals.newestWrite, 0, 0}, snapshot, totals.diskBytes);
    }
    shaded = !shaded;
  }
  table_ = FileTable(std::move(rows), duplicateColumns(), std::move(entries));
}

QString folderRowDescription(qint64 files) {
  return QCoreApplication::translate("DuplicateSearch", "Folder of %1").arg(fileCountText(files));
}

QString DuplicateSearch::statusText() const {
  QStringList parts;
  // The parts are joined with ", ", for example "12 duplicates found, could not read 3 files".
  if (!table_.rows.empty())
    parts.append(formatThousands(qint64(table_.rows.size())) +
                 (!settings_.findDups ? QCoreApplication::translate("DuplicateSearch", " file hogs found")
                  : settings_.matchMode == MatchMode::SameFolders
                      ? QCoreApplication::translate("DuplicateSearch", " duplicate folders found")
                      : QCoreApplication::translate("DuplicateSearch", " duplicates found")));
  // A single unreadable file is named by its path; several are only counted.
  const QStringList unreadable = unreadableFiles();
  if (unreadable.size() == 1)
    parts.append(QCoreApplication::translate("DuplicateSearch", "could not read ") +
                 platform::displayPath(unreadable.front()));
  else if (!unreadable.isEmpty())
    parts.append(QCoreApplication::translate("DuplicateSearch", "could not read ") + filesCount(unreadable.size()));
  if (!contentGroups_.changed.empty())
    parts.append(filesCount(qsizetype(contentGroups_.changed.size())) +
                 QCoreApplication::translate("DuplicateSearch", " changed while being compared"));
  return parts.join(QStringLiteral(", "));
}

QStringList DuplicateSearch::unreadableFiles() const {
  QStringList paths;
  // The indices refer to the collection's files, which are no longer reordered once the reading is
  // done.
  for (quint32 file : contentGroups_.unreadable) paths.append(collection_.fullPath(collection_.files()[file]));
  return paths;
}

}  // namespace tessaly
