// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/grid/file_table.h"
#include "core/search/copy_group.h"

namespace tessaly {

// Which file of a duplicate group "Mark all but one in each group" keeps.
enum class KeepRule {
  FirstListed,
  Newest,    // the latest Modified date and Time; of equal ones the first listed
  Oldest,    // the earliest; of equal ones the first listed
  InFolder,  // the first listed inside the chosen folder or below it
};

struct KeepChoice {
  KeepRule rule = KeepRule::FirstListed;
  QString folder;  // InFolder: a full path
};

// The rows to mark: every row of each group but the one kept. A group with no file inside the
// chosen folder has nothing to keep by the rule, and none of its rows is marked.
// groupStarts holds the first row of each group, in row order.
std::vector<qsizetype> rowsToMarkKeepingOne(const FileTable& table, const std::vector<quint32>& groupStarts,
                                            const KeepChoice& keep);

// The groups that hold a marked file, each with its files as they were listed: what the
// deletion window needs to warn before every file of a group goes, and to let a copy go only
// while another stays. sameContents: the groups were found by "Same contents".
std::vector<CopyGroup> copyGroupsWithMarks(const FileTable& table, const std::vector<quint32>& groupStarts,
                                           bool sameContents, const std::function<bool(const QString& path)>& isMarked);

// "Same folders": the groups in which no folder would stay, by their first row. A folder stays
// when it is not marked, lies in no marked folder and is still the folder that was listed.
std::vector<qsizetype> folderGroupsLeftWithoutCopy(const FileTable& table, const std::vector<quint32>& groupStarts,
                                                   const std::function<bool(const QString& path)>& isMarked);
// The question asked before such groups go, naming their first folders; its Yes loses them.
QString lastFolderCopyQuestion(const FileTable& table, const std::vector<qsizetype>& firstRows);

}  // namespace tessaly
