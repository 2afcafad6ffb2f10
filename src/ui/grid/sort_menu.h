// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "core/grid/sort_directions.h"

class QAction;
class QActionGroup;
class QMenu;

namespace tessaly {

class GridView;

// The "Sort" menu of a result grid over a window's sort commands: a command sorts every row by
// its column in the direction its flag holds and turns the flag round, and is ticked. A click on
// a heading runs the command of that column; a column without one does not sort. The
// directions are the window's: a kind of window may share them among its windows for the
// whole run of the program.
class SortMenu final : public QObject {
  Q_OBJECT

 public:
  // When a command turns its direction round: after the sort (the next use goes the other
  // way), or before it (the command's flag tells the direction the rows are in).
  enum class Turn { AfterSort, BeforeSort };

  // Directions of the menu's own, from each command's first direction.
  SortMenu(GridView& grid, std::vector<SortCommand> commands, QObject* parent);
  // Directions the window keeps; they outlive the menu.
  SortMenu(GridView& grid, std::vector<SortCommand> commands, SortDirections& directions, QObject* parent);
  ~SortMenu() override;

  void setTurn(Turn turn) { turn_ = turn; }
  // A grid of fewer rows is left as it is: nothing sorted, turned or ticked.
  void setFewestRows(int rows) { fewestRows_ = rows; }
  // Heading clicks sort (the default), or do nothing.
  void setHeadingsSort(bool sort) { headingsSort_ = sort; }

  // The commands, in their order, appended to the menu.
  void addTo(QMenu* menu) const;
  QAction* action(int command) const { return actions_[size_t(command)]; }

  void sortBy(int command);
  // The rows arrived sorted by the command in the direction given: tick it, and let its next
  // use go the other way.
  void showSortedBy(int command, bool descending);
  // Sorts by the ticked command in its direction as it stands (a new listing), turning nothing.
  void sortAgain();
  // Ticks the command without sorting (a grid emptied or filled anew).
  void tick(int command);
  int ticked() const { return ticked_; }

 Q_SIGNALS:
  // The rows were sorted by a command.
  void sorted();

 private:
  SortMenu(GridView& grid, std::vector<SortCommand> commands, SortDirections* shared, QObject* parent);
  void headingClicked(int column);
  void sortRows(int command, bool descending);

  GridView& grid_;
  std::vector<SortCommand> commands_;
  std::unique_ptr<SortDirections> ownDirections_;
  SortDirections& directions_;
  QActionGroup* group_;
  std::vector<QAction*> actions_;
  Turn turn_ = Turn::AfterSort;
  int fewestRows_ = 0;
  bool headingsSort_ = true;
  bool sorting_ = false;  // a heading clicked while the rows are being sorted is ignored
  int ticked_ = 0;
};

}  // namespace tessaly
