// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPushButton;

namespace tessaly {

class ShadowLabel;

// pnlNotYet: covers the pages that need a run until the first one, and shows the progress
// text with the "Abort" button while a run walks.
class NotYetPanel final : public QWidget {
  Q_OBJECT
 public:
  explicit NotYetPanel(QWidget* parent);

  // "Collecting statistics ... standby.", or back to the first text. The window's scan
  // controller shows the abort button during a run.
  void showCollecting(bool collecting);

  ShadowLabel* lblNotYet;
  QPushButton* btAbort;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessaly
