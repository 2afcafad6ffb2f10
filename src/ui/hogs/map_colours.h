// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <array>

#include "core/common/file_kinds.h"

namespace tessaly {

// The colours of the folder map, made from the desktop's palette: one hue per kind of file,
// lighter on a light palette and deeper on a dark one, and grey for what folders take
// themselves (and their items too small to show).
class MapColours {
 public:
  explicit MapColours(const QPalette& palette);

  QColor file(FileKind kind) const { return files_[size_t(kind)]; }
  QColor folder() const { return folder_; }
  QColor background() const { return background_; }
  QColor selection() const { return selection_; }
  QColor selectionEdge() const { return selectionEdge_; }

  // The legend: rich text of a swatch and a name for each colour.
  QString legendText() const;

 private:
  std::array<QColor, kFileKindCount> files_;
  QColor folder_, background_, selection_, selectionEdge_;
};

}  // namespace tessaly
