// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dup_window_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "core/walk/drive_list.h"
#include "ui/grid/marked_grid.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly::testkit {

// pairs is taken from the comparison window obtained for home before any test body runs; open
// passes it on only to a duplicates window and gives a hogs window null.
DupWindowTest::DupWindowTest() : pairs(&dupCompareWindow(&home)) {}

// Resetting in the destructor body destroys the window before any member is torn down, so it never
// outlives tree, dialogs, desktop or home.
DupWindowTest::~DupWindowTest() { window.reset(); }

TfrmDup& DupWindowTest::open(bool findDups) {
  // The tree root becomes the only added folder, and this happens before the window is built.
  writeAddedFolders({tree.root()});
  // Assigning a new window destroys the one left by an earlier open, so a test may call open again
  // to switch mode.
  window = std::make_unique<TfrmDup>(findDups, findDups ? pairs : nullptr);
  window->show();
  // Everything is unticked first; then only the entry whose path equals the tree root is ticked.
  // If no entry matches, nothing stays ticked.
  window->pckDrive->setAllTicked(false);
  const QList<DriveListItem> items = window->pckDrive->items();
  for (int i = 0; i < items.size(); ++i) {
    if (items[i].path == tree.root()) window->pckDrive->item(i)->setCheckState(Qt::Checked);
  }
  // A lower bound of 0 lets files of every size through the search.
  window->num1->setValue(0);
  return *window;
}

void DupWindowTest::search(MatchMode mode) {
  window->cbDup->setCurrentIndex(int(mode));
  window->btScan->click();
}

QStringList DupWindowTest::rowPaths() const {
  const FileTable& table = window->grid->table();
  QStringList paths;
  for (qsizetype row = 0; row < table.rowCount(); ++row)
    paths.append(table.fileOf(row) ? table.filePath(row) : QString());
  return paths;
}

// Gives -1 when the path is not among the rows.
int DupWindowTest::rowOf(const QString& relative) const { return int(rowPaths().indexOf(tree.path(relative))); }

}  // namespace tessaly::testkit
