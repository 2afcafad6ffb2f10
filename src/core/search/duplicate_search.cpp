// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/duplicate_search.h"

#include <QCoreApplication>

#include "core/common/count_texts.h"
#include "core/common/text_routines.h"
#include "core/search/result_rows.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

QString filesCount(qsizetype count) { return fileCountText(count); }

}  // namespace

void CollectingVisitor::entryFound(const QString& folder, const WalkEntry& entry) {
  if (!entry.isFolder() && limits_.accepts(entry.size)) collection_.add(folder, entry);
}

void DuplicateSearch::present(Progress& progress) {
  groupStarts_.clear();
  contentGroups_ = {};
  if (!settings_.findDups) {
    table_ = resultTable(collection_, reSort(collection_, settings_.hogsByLength), false);
    return;
  }
  sortCollection(collection_, settings_.matchMode);
  if (settings_.matchMode == MatchMode::SameContents) {
    presentSameContents(progress);
    return;
  }
  std::vector<ResultEntry> rows = addDups(collection_, settings_.matchMode);
  groupStarts_ = groupFirstRows(collection_, rows, settings_.matchMode);
  table_ = resultTable(collection_, std::move(rows), true);
}

// No column tells two groups of one size apart, so every group takes the other shade.
void DuplicateSearch::presentSameContents(Progress& progress) {
  if (!progress.cancelled()) contentGroups_ = ContentSearch(progress).run(collection_);
  std::vector<ResultEntry> rows;
  bool shaded = true;
  for (const std::vector<quint32>& group : contentGroups_.groups) {
    groupStarts_.push_back(quint32(rows.size()));
    for (quint32 file : group) rows.push_back(ResultEntry{file, shaded});
    shaded = !shaded;
  }
  table_ = resultTable(collection_, std::move(rows), true);
}

QString DuplicateSearch::statusText() const {
  QStringList parts;
  if (!table_.rows.empty())
    parts.append(formatThousands(qint64(table_.rows.size())) +
                 (settings_.findDups ? QCoreApplication::translate("DuplicateSearch", " duplicates found")
                                     : QCoreApplication::translate("DuplicateSearch", " file hogs found")));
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
  for (quint32 file : contentGroups_.unreadable) paths.append(collection_.fullPath(collection_.files()[file]));
  return paths;
}

}  // namespace tessaly
