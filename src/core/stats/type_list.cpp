// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/type_list.h"

#include <algorithm>

namespace tessaly {

TypeLine* TypeList::lineOf(QStringView extension, bool* made) {
  *made = false;
  if (extension.size() > kLongestExtension) return nullptr;
  // Every file of a walk comes here: the upper-case text is made only for a new line.
  const auto place = std::lower_bound(
      lines_.begin(), lines_.end(), extension,
      [](const TypeLine& line, QStringView ext) { return line.extension.compare(ext, Qt::CaseInsensitive) < 0; });
  if (place != lines_.end() && place->extension.compare(extension, Qt::CaseInsensitive) == 0) return &*place;
  *made = true;
  return &*lines_.insert(place, TypeLine{extension.toString().toUpper()});
}

void TypeList::insertType(const QString& extension, qint64 size, bool addOnly) {
  bool made = false;
  TypeLine* line = lineOf(extension, &made);
  if (!line) return;
  // A new line of the add-only form still carries the size it was given, as designed.
  if (addOnly && !made) return;
  if (!addOnly) ++line->count;
  line->bytes += size;
}

void TypeList::countFile(QStringView extension, qint64 size, qint64 diskBytes) {
  bool made = false;
  TypeLine* line = lineOf(extension, &made);
  if (!line) return;
  ++line->count;
  line->bytes += size;
  line->diskBytes += diskBytes;
}

}  // namespace tessaly
