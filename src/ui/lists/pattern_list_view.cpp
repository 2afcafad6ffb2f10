// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lists/pattern_list_view.h"

#include <QHeaderView>

#include "core/common/dialogs.h"
#include "ui/lists/extension_picker.h"

namespace tessaly {

// The model is a member, so it lives exactly as long as the view. Whole rows are selected, several
// at once with Shift or Ctrl, and nothing is edited in place. Column 0 starts 90 pixels wide and
// the description column takes the rest.
PatternListView::PatternListView(QWidget* parent) : QTreeView(parent) {
  setModel(&model_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(true);
  setColumnWidth(0, 90);
}

void PatternListView::addFromPicker() {
  // The picker opens modally over the top-level window. Each resulting line goes through addLine,
  // so lines already listed in any letter case are skipped and the rest land in sorted place.
  for (const QString& line : linesOfChoice(pickExtension(window()))) model_.addLine(line);
}

void PatternListView::deleteSelected() {
  const QModelIndexList selected = selectionModel()->selectedRows();
  // With nothing selected, no question is asked and nothing changes.
  if (selected.isEmpty()) return;
  // A single row goes without asking. For more than one row, only an explicit Yes continues; No,
  // Cancel, or closing the question keeps the lines, and No is the default answer.
  if (selected.size() > 1 && dialogs().ask(MessageStyle::Question, window()->windowTitle(),
                                           tr("Really delete ") + QString::number(selected.size()) + tr(" extensions?"),
                                           AnswerSet::YesNoCancel, Answer::No) != Answer::Yes)
    return;
  QList<int> rows;
  for (const QModelIndex& index : selected) rows.append(index.row());
  // Row order does not matter here, because removeLines sorts the rows itself.
  model_.removeLines(rows);
}

void PatternListView::clearAll() {
  if (dialogs().ask(MessageStyle::Question, window()->windowTitle(), tr("Really clear out all extensions?"),
                    AnswerSet::YesNoCancel, Answer::No) == Answer::Yes)
    model_.clear();
}

}  // namespace tessaly
