// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/sort_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/common/wait_cursor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"

namespace tessaly {

// SortMenu gives each sort command one checkable action in an exclusive group, sorts the grid's
// model through sortRows, and also sorts when a heading with a matching command is clicked. Its
// directions come from a SortDirections it owns (first constructor) or one shared with others
// (second); both hand over to the pointer constructor. The constructor ticks command 0, so
// commands_ must not be empty.
SortMenu::SortMenu(GridView& grid, std::vector<SortCommand> commands, QObject* parent)
    : SortMenu(grid, std::move(commands), nullptr, parent) {}

SortMenu::SortMenu(GridView& grid, std::vector<SortCommand> commands, SortDirections& directions, QObject* parent)
    : SortMenu(grid, std::move(commands), &directions, parent) {}

SortMenu::SortMenu(GridView& grid, std::vector<SortCommand> commands, SortDirections* shared, QObject* parent)
    : QObject(parent),
      grid_(grid),
      commands_(std::move(commands)),
      ownDirections_(shared ? nullptr : std::make_unique<SortDirections>(commands_)),
      directions_(shared ? *shared : *ownDirections_),
      group_(new QActionGroup(this)) {
  for (size_t command = 0; command < commands_.size(); ++command) {
    auto* action = new QAction(shownSortCaption(commands_[command].caption), this);
    action->setCheckable(true);
    group_->addAction(action);
    connect(action, &QAction::triggered, this, [this, command] { sortBy(int(command)); });
    actions_.push_back(action);
  }
  tick(0);
  connect(&grid_, &GridView::headingClicked, this, &SortMenu::headingClicked);
}

SortMenu::~SortMenu() = default;

void SortMenu::addTo(QMenu* menu) const {
  for (QAction* action : actions_) menu->addAction(action);
}

void SortMenu::sortBy(int command) {
  // With fewer rows than fewestRows_, nothing sorts and the tick stays.
  if (grid_.gridModel()->dataRowCount() < fewestRows_) return;
  // Before sorting, the direction is taken first and the sort reads the state after; otherwise the
  // sort uses the value take returns.
  if (turn_ == Turn::BeforeSort) {
    directions_.take(command);
    sortRows(command, directions_.isDescending(command));
  } else {
    sortRows(command, directions_.take(command));
  }
  tick(command);
  Q_EMIT sorted();
}

void SortMenu::sortAgain() {
  if (grid_.gridModel()->dataRowCount() < fewestRows_) return;
  // Sorts again by the ticked command in its stored direction, without changing it.
  sortRows(ticked_, directions_.isDescending(ticked_));
}

void SortMenu::showSortedBy(int command, bool descending) {
  directions_.setDescending(command, !descending);
  tick(command);
}

void SortMenu::tick(int command) {
  ticked_ = command;
  actions_[size_t(command)]->setChecked(true);
}

void SortMenu::sortRows(int command, bool descending) {
  const SortCommand& chosen = commands_[size_t(command)];
  const WaitCursor waiting;
  // While the model sorts, sorting_ makes headingClicked ignore clicks.
  sorting_ = true;
  grid_.gridModel()->sortRows(chosen.key, chosen.column, descending);
  sorting_ = false;
}

void SortMenu::headingClicked(int column) {
  if (!headingsSort_ || sorting_) return;
  // A column without a sort command gives a negative number and is ignored.
  const int command = sortCommandOfColumn(commands_, column);
  if (command >= 0) sortBy(command);
}

}  // namespace tessaly
