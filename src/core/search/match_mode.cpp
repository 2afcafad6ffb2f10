// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/match_mode.h"

#include <QCoreApplication>

namespace tessaly {
namespace {

using F = LineField;

// Field orders for the file line, which is also the order the collection is sorted by; lineFields
// hands out one of these three per mode.
constexpr std::array<F, 7> kNameFirst{F::Filename, F::Size, F::Modified, F::Time, F::Access, F::Folder, F::Type};
constexpr std::array<F, 7> kSizeFirst{F::Size, F::Filename, F::Modified, F::Time, F::Access, F::Folder, F::Type};
constexpr std::array<F, 7> kTypeFirst{F::Type, F::Modified, F::Time, F::Filename, F::Size, F::Access, F::Folder};

// Key field lists used by keyFields: rows are duplicates when they agree in every field of the
// list.
constexpr std::array<F, 1> kNameKey{F::Filename};
constexpr std::array<F, 2> kNameSizeKey{F::Filename, F::Size};
constexpr std::array<F, 4> kNameSizeDateKey{F::Filename, F::Size, F::Modified, F::Time};
constexpr std::array<F, 1> kSizeKey{F::Size};
constexpr std::array<F, 3> kSizeDateKey{F::Size, F::Modified, F::Time};
constexpr std::array<F, 2> kSizeTypeKey{F::Size, F::Type};
constexpr std::array<F, 3> kTypeDateKey{F::Type, F::Modified, F::Time};
// Used only by colourFields for TypeAndDate: a change of Type or Time starts a new colour group,
// while a change of Modified alone does not.
constexpr std::array<F, 2> kTypeTimeColour{F::Type, F::Time};

// In the order of MatchMode.
constexpr std::array<const char16_t*, kMatchModeCount> kModeNames{
    u"filename-only", u"filename-and-size", u"filename-size-and-date", u"size-only",   u"size-and-date",
    u"size-and-type", u"type-and-date",     u"same-contents",          u"same-folders"};

}  // namespace

// A list position is the MatchMode value with that number, so an item must sit at the same index
// as its enum value.
QStringList matchModeItems() {
  return {QCoreApplication::translate("MatchMode", "Filename only"),
          QCoreApplication::translate("MatchMode", "Filename and size"),
          QCoreApplication::translate("MatchMode", "Filename, size and modify date/time"),
          QCoreApplication::translate("MatchMode", "Size only"),
          QCoreApplication::translate("MatchMode", "Size and modify date/time"),
          QCoreApplication::translate("MatchMode", "Size and type"),
          QCoreApplication::translate("MatchMode", "Type and modify date/time"),
          QCoreApplication::translate("MatchMode", "Same contents"),
          QCoreApplication::translate("MatchMode", "Same folders")};
}

// Indexes kModeNames by the enum's value, so the mode must be one of the kMatchModeCount values;
// SizeOnly (3) gives "size-only".
QString matchModeName(MatchMode mode) { return QString::fromUtf16(kModeNames[size_t(mode)]); }

// The comparison is exact and case-sensitive: "Size-only" finds nothing and gives nullopt.
std::optional<MatchMode> matchModeNamed(QStringView name) {
  for (int mode = 0; mode < kMatchModeCount; ++mode) {
    if (name == QStringView(kModeNames[size_t(mode)])) return MatchMode(mode);
  }
  // Accepted as a second name for SameFolders; matchModeName never returns it.
  if (name == u"folders") return MatchMode::SameFolders;
  return std::nullopt;
}

// Every enumerator is handled in the switch; the trailing return only serves a value outside the
// enum.
std::span<const LineField> lineFields(MatchMode mode) {
  switch (mode) {
    case MatchMode::FilenameOnly:
    case MatchMode::FilenameAndSize:
    case MatchMode::FilenameSizeAndDate: return kNameFirst;
    case MatchMode::SizeOnly:
    case MatchMode::SizeAndDate:
    case MatchMode::SizeAndType:
    case MatchMode::SameContents:
    case MatchMode::SameFolders: return kSizeFirst;
    case MatchMode::TypeAndDate: return kTypeFirst;
  }
  return kNameFirst;
}

std::span<const LineField> keyFields(MatchMode mode) {
  switch (mode) {
    case MatchMode::FilenameOnly: return kNameKey;
    case MatchMode::FilenameAndSize: return kNameSizeKey;
    case MatchMode::FilenameSizeAndDate: return kNameSizeDateKey;
    case MatchMode::SizeOnly: return kSizeKey;
    case MatchMode::SizeAndDate: return kSizeDateKey;
    case MatchMode::SizeAndType: return kSizeTypeKey;
    case MatchMode::TypeAndDate: return kTypeDateKey;
    // The bytes decide; the size orders the files so that groups come smallest first.
    case MatchMode::SameContents:
    case MatchMode::SameFolders: return kSizeKey;
  }
  return kNameKey;
}

// The name modes colour by Filename alone, even where the key adds Size and date, so two key
// groups sharing a name fall into one colour group.
std::span<const LineField> colourFields(MatchMode mode) {
  switch (mode) {
    case MatchMode::FilenameOnly:
    case MatchMode::FilenameAndSize:
    case MatchMode::FilenameSizeAndDate: return kNameKey;
    case MatchMode::SizeOnly:
    case MatchMode::SizeAndDate:
    case MatchMode::SizeAndType:
    case MatchMode::SameContents:
    case MatchMode::SameFolders: return kSizeKey;
    case MatchMode::TypeAndDate: return kTypeTimeColour;
  }
  return kNameKey;
}

}  // namespace tessaly
