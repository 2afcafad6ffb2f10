// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QTableView>
#include <optional>
#include <vector>

namespace tessaly {

class GridTableModel;

// The table view of every result grid, set up for long lists: one fixed row height (the view
// never measures rows), no editing, whole-row selection. Column widths the user or the
// window sets are written back to the model's table, where the printed report reads them.
// Nothing is cut silently: a number column (right-aligned) is never narrower than its longest
// value and its heading, and a text too long for its cell loses its middle to an ellipsis and
// shows whole as the cell's tooltip.
class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);

  void setGridModel(GridTableModel* model);
  GridTableModel* gridModel() const { return gridModel_; }

 Q_SIGNALS:
  // A click on a heading that ended where it began; a drag (a column being resized) is none.
  void headingClicked(int column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  // The table's widths, after each new table and whenever a number column needs more room.
  virtual void applyColumnWidths();
  // What a column needs at least: in a number column its longest value and its heading, else 0.
  int leastWidthOf(int column) const;
  std::vector<int> leastWidths() const { return leastWidths_; }

 private:
  // The width a cell's text needs, by its delegate's measure.
  int widthNeeded(const QModelIndex& index) const;
  // Widens the number columns for these rows' values; true when one grew.
  bool measureRows(int first, int last);
  void measureAllRows();

  GridTableModel* gridModel_ = nullptr;
  std::vector<int> leastWidths_;
  std::optional<QPoint> headingPressedAt_;
};

}  // namespace tessaly
