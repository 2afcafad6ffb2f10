// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/keep_one_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

#include "core/common/text_routines.h"
#include "core/grid/marked_files.h"
#include "core/grid/stamp_texts.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

// A long list of groups would not fit a message box.
constexpr size_t kGroupsNamed = 10;

// A half-open run of rows, from first up to but not including end.
struct RowRange {
  qsizetype first = 0;
  qsizetype end = 0;
};

// Group g ends where group g+1 starts, and the last group runs to the end of the table. With
// starts {0, 3} and 5 rows the groups are [0,3) and [3,5). The starts must ascend.
template <typename Use>
void forEachGroup(const FileTable& table, const std::vector<quint32>& groupStarts, Use use) {
  for (size_t g = 0; g < groupStarts.size(); ++g) {
    const qsizetype end = g + 1 < groupStarts.size() ? qsizetype(groupStarts[g + 1]) : table.rowCount();
    use(RowRange{qsizetype(groupStarts[g]), end});
  }
}

// Orders write stamps by the date and time the grid shows.
quint64 writeOrder(const FoundFile& file) {
  // The date goes in the high 32 bits so that it decides first, and the time breaks ties. Stamps
  // the grid shows as equal therefore compare equal.
  return (quint64(dateKey(file.writeStamp)) << 32) | timeKey(file.writeStamp);
}

// "/" contains every folder. Otherwise a '/' must follow the chosen prefix, so "/data2" is not
// inside "/data".
bool inside(const QString& folder, const QString& chosen) {
  if (chosen == QStringLiteral("/") || folder == chosen) return true;
  return folder.startsWith(chosen) && folder.at(chosen.size()) == u'/';
}

// Rows without a file are skipped. Newest and Oldest compare strictly, so the first of equal
// stamps is kept. The result is none when InFolder matches no row or the group has no file.
std::optional<qsizetype> keptRow(const FileTable& table, RowRange group, const KeepChoice& keep) {
  std::optional<qsizetype> kept;
  for (qsizetype row = group.first; row < group.end; ++row) {
    const FoundFile* file = table.fileOf(row);
    if (!file) continue;
    const FoundFile* best = kept ? table.fileOf(*kept) : nullptr;
    switch (keep.rule) {
      case KeepRule::FirstListed: return row;
      case KeepRule::InFolder:
        if (inside(table.files().folderText(*file), keep.folder)) return row;
        break;
      case KeepRule::Newest:
        if (!best || writeOrder(*file) > writeOrder(*best)) kept = row;
        break;
      case KeepRule::Oldest:
        if (!best || writeOrder(*file) < writeOrder(*best)) kept = row;
        break;
    }
  }
  return kept;
}

}  // namespace

std::vector<qsizetype> rowsToMarkKeepingOne(const FileTable& table, const std::vector<quint32>& groupStarts,
                                            const KeepChoice& keep) {
  KeepChoice cleaned = keep;
  // Cleaning lets "/data/" and "/data/." match as "/data" in inside.
  if (keep.rule == KeepRule::InFolder) cleaned.folder = QDir::cleanPath(keep.folder);
  std::vector<qsizetype> marked;
  forEachGroup(table, groupStarts, [&](RowRange group) {
    const std::optional<qsizetype> kept = keptRow(table, group, cleaned);
    // A group with no row to keep is left wholly unmarked, rather than losing every copy.
    if (!kept) return;
    for (qsizetype row = group.first; row < group.end; ++row) {
      // Rows without a file are never marked.
      if (row != *kept && table.fileOf(row)) marked.push_back(row);
    }
  });
  return marked;
}

// Every known file of each group that has at least one marked path is collected, marked or not, so
// the caller can see what would remain.
std::vector<CopyGroup> copyGroupsWithMarks(const FileTable& table, const std::vector<quint32>& groupStarts,
                                           bool sameContents,
                                           const std::function<bool(const QString& path)>& isMarked) {
  std::vector<CopyGroup> groups;
  forEachGroup(table, groupStarts, [&](RowRange group) {
    CopyGroup copies{{}, sameContents};
    bool anyMarked = false;
    for (qsizetype row = group.first; row < group.end; ++row) {
      const std::optional<KnownFile> file = table.knownFile(row);
      if (!file) continue;
      // Once one path is found marked, isMarked is not called again for that group.
      anyMarked = anyMarked || isMarked(file->path);
      copies.copies.push_back(*file);
    }
    if (anyMarked) groups.push_back(std::move(copies));
  });
  return groups;
}

// A folder is lost when it is marked or lies inside a marked folder (the same prefix-and-slash
// test as inside).
std::vector<qsizetype> folderGroupsLeftWithoutCopy(const FileTable& table, const std::vector<quint32>& groupStarts,
                                                   const std::function<bool(const QString& path)>& isMarked) {
  QStringList marked;
  for (qsizetype row = 0; row < table.rowCount(); ++row) {
    const QString path = table.filePath(row);
    if (!path.isEmpty() && isMarked(path)) marked.append(path);
  }
  const auto insideMarked = [&marked](const QString& path) {
    return std::any_of(marked.begin(), marked.end(), [&path](const QString& folder) {
      return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
    });
  };
  std::vector<qsizetype> losing;
  forEachGroup(table, groupStarts, [&](RowRange group) {
    for (qsizetype row = group.first; row < group.end; ++row) {
      const std::optional<KnownFile> folder = table.knownFile(row);
      // One surviving folder that listedFolderSize accepts is enough to spare the whole group.
      if (folder && !insideMarked(folder->path) && listedFolderSize(*folder)) return;
    }
    // The group is reached here only when no row spared it, and it is reported by its first row.
    losing.push_back(group.first);
  });
  return losing;
}

// At most kGroupsNamed groups are named. For example, 13 groups give 10 paths and then "and 3 more
// groups".
QString lastFolderCopyQuestion(const FileTable& table, const std::vector<qsizetype>& firstRows) {
  QStringList lines;
  for (size_t i = 0; i < firstRows.size() && i < kGroupsNamed; ++i)
    lines.append(platform::displayPath(table.filePath(firstRows[i])));
  if (firstRows.size() > kGroupsNamed)
    lines.append(QCoreApplication::translate("KeepOneCopy", "and ") +
                 formatThousands(qint64(firstRows.size() - kGroupsNamed)) +
                 QCoreApplication::translate("KeepOneCopy", " more groups"));
  return QCoreApplication::translate("KeepOneCopy",
                                     "No folder of these duplicate groups would stay, so not one copy of them "
                                     "would be left:\n\n") +
         lines.join(u'\n') + QCoreApplication::translate("KeepOneCopy", "\n\nRemove every copy anyway?");
}

}  // namespace tessaly
