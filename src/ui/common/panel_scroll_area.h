// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

namespace tessaly {

// Holds a window's top panel: the panel at its full size wherever the screen has room for it,
// and scrolling within what is left on a screen too small (a high scale on a small laptop), so
// the window itself always fits its screen and no control is cut off.
class PanelScrollArea final : public QScrollArea {
  Q_OBJECT

 public:
  PanelScrollArea(QWidget* panel, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace tessaly
