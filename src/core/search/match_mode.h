// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <span>

namespace tessaly {

// The items of "Duplicates matching on : ", in this order.
enum class MatchMode {
  FilenameOnly = 0,
  FilenameAndSize = 1,
  FilenameSizeAndDate = 2,
  SizeOnly = 3,
  SizeAndDate = 4,
  SizeAndType = 5,
  TypeAndDate = 6,
  SameContents = 7,  // equal bytes, proven by reading
  SameFolders = 8,   // folders holding the same tree, their files proven by reading
};
inline constexpr int kMatchModeCount = 9;

QStringList matchModeItems();
// The mode's name in scripts and in the JSON listing: "filename-only" ... "same-folders".
QString matchModeName(MatchMode mode);
// The mode of such a name ("folders" too, for "same-folders"), or nullopt.
std::optional<MatchMode> matchModeNamed(QStringView name);

// The fields of a file line.
enum class LineField { Filename, Size, Modified, Time, Access, Folder, Type };

// The file line of a mode: its fields in the order the collection is sorted by.
std::span<const LineField> lineFields(MatchMode mode);
// The fields whose equality makes a duplicate.
std::span<const LineField> keyFields(MatchMode mode);
// A row starts a new colour group when it differs from the row above in one of these.
std::span<const LineField> colourFields(MatchMode mode);

// The modes whose groups are proven by reading the files.
inline bool readsContents(MatchMode mode) { return mode == MatchMode::SameContents || mode == MatchMode::SameFolders; }

}  // namespace tessaly
