// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <algorithm>

#include "core/search/duplicate_search.h"

namespace tessaly::testkit {

// A search's groups as paths below the root, each group and the list of groups sorted.
inline QList<QStringList> groupsOf(const DuplicateSearch& search, const QString& root) {
  const FileTable& table = search.table();
  const std::vector<quint32>& starts = search.groupStarts();
  QList<QStringList> groups;
  for (size_t g = 0; g < starts.size(); ++g) {
    const qsizetype end = g + 1 < starts.size() ? qsizetype(starts[g + 1]) : table.rowCount();
    QStringList group;
    for (qsizetype row = starts[g]; row < end; ++row) group.append(table.filePath(row).mid(root.size() + 1));
    group.sort();
    groups.append(group);
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

}  // namespace tessaly::testkit
