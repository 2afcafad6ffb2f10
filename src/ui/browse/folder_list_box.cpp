// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/browse/folder_list_box.h"

#include <QKeyEvent>
#include <QStyle>

#include "core/browse/folder_files.h"
#include "platform/host_path.h"
#include "platform/path_names.h"

namespace tessaly {
namespace {

constexpr int kFolderRole = Qt::UserRole + 1;
// Each step down the tree moves the name this many blanks in.
constexpr int kIndentBlanks = 2;

}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
  setToolTip(tr("Double click to select"));
  // itemActivated: a double-click, or Enter on the current folder.
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Q_EMIT folderChosen(folderOf(item)); });
}

void FolderListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  // The list opens the folder on Enter and then passes the key on, where it would also press
  // the window's default button; Enter here means the folder alone.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && currentItem()) event->accept();
}

QString FolderListBox::folderOf(const QListWidgetItem* item) { return item->data(kFolderRole).toString(); }

void FolderListBox::showFolder(const QString& root, const QString& folder) {
  clear();
  QStringList steps{root};
  const QString below = folder.mid(root.size());
  for (const QString& part : below.split(u'/', Qt::SkipEmptyParts))
    steps.append(platform::joinPath(steps.last(), part));
  for (int depth = 0; depth < steps.size(); ++depth) {
    const QString& step = steps[depth];
    addFolder(step, depth == 0 ? step : platform::fileNameOf(step), depth, true);
  }
  setCurrentRow(count() - 1);
  for (const QString& name : visibleSubFolders(folder))
    addFolder(platform::joinPath(folder, name), name, int(steps.size()), false);
}

void FolderListBox::addFolder(const QString& path, const QString& text, int depth, bool open) {
  auto* item = new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                                   QString(depth * kIndentBlanks, u' ') + platform::displayPath(text), this);
  item->setData(kFolderRole, path);
}

}  // namespace tessaly
