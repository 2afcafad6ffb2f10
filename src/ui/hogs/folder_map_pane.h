// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPrinter>
#include <QWidget>

#include "core/space/space_tree.h"

class QLabel;
class QPushButton;

namespace tessaly {

class FolderMap;

// The folder map with what goes around it: the way from the top to the folder shown (each step
// a link back to it) with "Back", the legend of its colours, and printing.
class FolderMapPane final : public QWidget {
  Q_OBJECT

 public:
  explicit FolderMapPane(QWidget* parent = nullptr);

  FolderMap* map() const { return map_; }
  QPushButton* btBack = nullptr;
  QPushButton* btPrint = nullptr;
  QLabel* lblWay = nullptr;
  QLabel* lblLegend = nullptr;

  // The folder shown as a picture on one page, under its path.
  void print();
  QPrinter& printer() { return printer_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showWay();

  FolderMap* map_;
  QPrinter printer_;
};

}  // namespace tessaly
