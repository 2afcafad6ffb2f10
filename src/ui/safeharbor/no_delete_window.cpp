// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/safeharbor/no_delete_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/common/count_texts.h"
#include "core/common/date_texts.h"
#include "core/common/dialogs.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/folder_entries.h"
#include "core/safeharbor/folder_list_build.h"
#include "core/safeharbor/folders_file.h"
#include "core/safeharbor/pattern_lines.h"
#include "platform/path_names.h"
#include "ui/common/accessible_names.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/wait_cursor.h"
#include "ui/lists/pattern_list_view.h"
#include "ui/lists/pattern_list_window.h"
#include "ui/safeharbor/edit_folder_window.h"
#include "ui/safeharbor/folder_entries_model.h"

namespace tessaly {
namespace {

// Runs the safe harbor window. One tab holds the protected folders in a FolderEntriesModel, loaded
// from the folders file and changed by add, delete, edit or a build from the installed software.
// The other tab shows the protected file types read from keepFilesKind's pattern lines, edited in
// a separate TfrmKeepFiles window and reread after it closes. Folder edits set foldersChanged_,
// and done() then writes the list back; listsChanged_ tells the owner to reload its safe harbor
// lists. The folder browser title below is marked for translation in the TfrmNoDelete context and
// translated only where it is used.
const char* const folderBrowserTitle = QT_TRANSLATE_NOOP("TfrmNoDelete", "Select a folder that won't be deleted");

}  // namespace

TfrmNoDelete::TfrmNoDelete(QWidget* parent) : QDialog(parent), folders_(new FolderEntriesModel(this)) {
  nameControlsFromCaptions(this);
  // The wait cursor stays up for the whole constructor, including the file reads below.
  const WaitCursor wait;
  setWindowTitle(tr("Safe Harbor - List of folders that should not be deleted"));
  setHelpTopic(this, QStringLiteral("safe-harbor.html"));
  lblHeading = new QLabel(tr("Safe harbor - folders/files not to delete"), this);
  QFont headingFont = lblHeading->font();
  headingFont.setPointSize(headingFont.pointSize() + 6);
  headingFont.setBold(true);
  lblHeading->setFont(headingFont);

  pages = new QTabWidget(this);
  pages->addTab(folderPage(), tr("Folders not to delete"));
  pages->addTab(typesPage(), tr("File types not to delete"));
  btClose = hintedButton(tr("Close"), tr("Close window"), this);
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addWidget(pages, 1);
  layout->addLayout(bottom);
  resize(600, 520);

  // Without a folders file the list starts empty. The count label is filled only after the entries
  // are loaded.
  if (foldersFileExists()) folders_->setEntries(readFoldersFile());
  updatecount();
  lblWhen->setText(lastBuildText());
  ReadInFromDisk();
  lblToday->setText(longDateText(QDate::currentDate()));
  // The window always opens on the folders tab.
  pages->setCurrentIndex(0);
}

TfrmNoDelete::~TfrmNoDelete() = default;

QWidget* TfrmNoDelete::folderPage() {
  auto* page = new QWidget(this);
  ListBox1 = new QListView(page);
  // The view and the window share one model, so every model change shows at once.
  ListBox1->setModel(folders_);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setToolTip(tr("Drag the mouse over the list to select multiple folders"));
  // A double click edits the current row, the same path as the Edit button.
  connect(ListBox1, &QListView::doubleClicked, this, &TfrmNoDelete::btEditClick);

  lblWhen = new QLabel(page);
  lblToday = new QLabel(page);
  lblCount = new QLabel(page);
  btAdd = hintedButton(tr("&Add"), tr("Add a new folder to this list"), page);
  btDel =
      hintedButton(tr("&Delete"), tr("Delete a folder.  Select multiple folders above to delete more than one."), page);
  btEdit = hintedButton(tr("&Edit"), tr("Edit a folder"), page);
  btBuild = hintedButton(tr("&Build list of folders"), tr("Build the list of folders referenced by installed software"),
                         page);
  // Enter on the folder page triggers a build, which still asks before starting.
  btBuild->setDefault(true);
  connect(btAdd, &QPushButton::clicked, this, &TfrmNoDelete::btAddClick);
  connect(btDel, &QPushButton::clicked, this, &TfrmNoDelete::btDelClick);
  connect(btEdit, &QPushButton::clicked, this, &TfrmNoDelete::btEditClick);
  connect(btBuild, &QPushButton::clicked, this, &TfrmNoDelete::btBuildClick);

  auto* dates = new QGridLayout;
  dates->addWidget(new QLabel(tr("Date of last build:"), page), 0, 0);
  dates->addWidget(lblWhen, 0, 1);
  dates->addWidget(new QLabel(tr("Today's date:"), page), 1, 0);
  dates->addWidget(lblToday, 1, 1);
  dates->addWidget(lblCount, 0, 2, Qt::AlignRight);
  dates->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btAdd, btDel, btEdit}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btBuild);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrappedText(
      tr("This is a list of folders that are referenced by your installed software.  When deleting a file or "
         "folders, Tessaly will check this list of folders and warn you before deleting the files within "
         "the folder.  You may add or delete from this list."),
      page));
  layout->addWidget(ListBox1, 1);
  layout->addWidget(wrappedText(tr("Those folders that are marked with *.* include ALL sub-folders.  Note: "
                                   "It is recommended that you rebuild this list after installing or "
                                   "uninstalling programs."),
                                page));
  layout->addLayout(dates);
  layout->addLayout(buttons);
  return page;
}

QWidget* TfrmNoDelete::typesPage() {
  auto* page = new QWidget(this);
  PickList1 = new PatternListView(page);
  PickList1->setToolTip(tr("File extensions/types of files NOT to delete"));
  BitBtn1 = hintedButton(QStringLiteral("&Add/Delete"), tr("Add, delete file extensions"), page);
  connect(BitBtn1, &QPushButton::clicked, this, &TfrmNoDelete::BitBtn1Click);
  auto* row = new QHBoxLayout;
  row->addWidget(PickList1, 1);
  row->addWidget(BitBtn1, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row, 1);
  layout->addWidget(
      wrappedText(tr("These file types as indicated by the file extension will NOT be deleted by Tessaly.  When "
                     "deleting files, you will be warned if one of the files matches the types above.  "),
                  page));
  layout->addWidget(wrappedText(tr("You can over-ride this setting by simply moving the file off of the "
                                   "safe harbor area when deleting the files."),
                                page));
  return page;
}

// Returns a copy of the model's entries.
QStringList TfrmNoDelete::folderEntries() const { return folders_->entries(); }

// The stored lines of the keep-files section, with its defaults, replace PickList1's lines.
void TfrmNoDelete::ReadInFromDisk() {
  const PatternListKind& keep = keepFilesKind();
  PickList1->lines().setLines(readPatternLines(keep.section, keep.neverStoredDefaults));
}

void TfrmNoDelete::updatecount() { lblCount->setText(folderCountText(folders_->rowCount())); }

// The chooser starts at "/". The chosen folder is stored with a trailing slash and is not checked
// for duplicates.
void TfrmNoDelete::btAddClick() {
  const QString folder =
      dialogs().chooseFolder(QCoreApplication::translate("TfrmNoDelete", folderBrowserTitle), QStringLiteral("/"));
  if (!folder.isEmpty()) {
    folders_->append(platform::withTrailingSlash(folder));
    foldersChanged_ = true;
  }
  updatecount();
}

// Cancel is the default answer. The selected rows go to removeEntries, which sorts and
// de-duplicates them before removing.
void TfrmNoDelete::btDelClick() {
  const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    showError(tr("Select one or more folders from the list above"));
  } else if (dialogs().ask(MessageStyle::Question, windowTitle(), tr("Really delete the selected folders?"),
                           AnswerSet::OkCancel, Answer::Cancel) == Answer::Ok) {
    QList<int> rows;
    for (const QModelIndex& index : selected) rows.append(index.row());
    folders_->removeEntries(rows);
    foldersChanged_ = true;
  }
  updatecount();
}

// Edits the current row, which may differ from the selection when several rows are selected.
void TfrmNoDelete::btEditClick() {
  const QModelIndex current = ListBox1->currentIndex();
  if (!current.isValid()) {
    showError(tr("Select a folder first"));
    ListBox1->setFocus();
    return;
  }
  const QString entry = folders_->entries()[current.row()];
  TfrmEditFolder editor(this);
  editor.Edit1->setText(entryFolder(entry));
  editor.cbAll->setChecked(coversSubFolders(entry));
  // A cancelled dialog or an empty folder field leaves the entry and foldersChanged_ as they were.
  if (editor.exec() != QDialog::Accepted || editor.Edit1->text().isEmpty()) return;
  foldersChanged_ = true;
  const bool all = editor.cbAll->isChecked();
  // For example "/data" with the box ticked becomes "/data/" followed by allFilesMark.
  const QString edited = platform::withTrailingSlash(editor.Edit1->text()) + (all ? allFilesMark : QString());
  folders_->setEntry(current.row(), edited);
  // An entry covering its sub-folders can make other entries redundant, so the list is pruned and,
  // since it may shrink, recounted.
  if (all) {
    pruneListBox();
    updatecount();
  }
  // The edited row is found again by its text, because pruning replaces the whole list and rows
  // can move.
  const QModelIndex row = folders_->index(int(folders_->entries().indexOf(edited)));
  ListBox1->setCurrentIndex(row);
  ListBox1->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
  ListBox1->setFocus();
}

// Prunes a copy of the entries, with lbTmp as the second argument, then replaces the model's list
// with the result.
void TfrmNoDelete::pruneListBox() {
  QStringList entries = folders_->entries();
  pruneCoveredFolders(entries, lbTmp);
  folders_->setEntries(entries);
}

// Add, Delete, Edit and Build are disabled during a build so the list cannot be changed while
// folders are being appended.
void TfrmNoDelete::setBuilding(bool building) {
  for (QPushButton* b : {btAdd, btDel, btEdit, btBuild}) b->setEnabled(!building);
}

// After a Yes (No is the default), the list first shrinks to the entries the build keeps; found
// folders are then appended one by one as the build reports them; the build's returned list
// finally replaces the whole model.
void TfrmNoDelete::btBuildClick() {
  if (dialogs().ask(MessageStyle::Question, windowTitle(),
                    tr("Tessaly will now scan the installed software for references to folders.  Those folders ending "
                       "with *.* will not be discarded during the scan.  It may take a few minutes.  "
                       "Continue? "),
                    AnswerSet::YesNo, Answer::No) != Answer::Yes)
    return;
  // The full list from before the build is passed both to entriesKeptByBuild and to
  // buildFolderList.
  const QStringList before = folders_->entries();
  folders_->setEntries(entriesKeptByBuild(before));
  // Set before the build, so the owner reloads even if the build finds nothing.
  listsChanged_ = true;

  // The heading is saved here and restored once the build ends.
  const QString heading = lblHeading->text();
  lblHeading->setText(tr("Building List ... standby"));
  setBuilding(true);
  {
    const WaitCursor wait;
    lblCount->clear();
    // Paints the new heading and the cleared count right away, before the long build starts.
    repaint();
    // Repainting after every folder would make the build crawl; a few times a second shows
    // the same progress.
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    folders_->setEntries(buildFolderList(before, platform::installedSoftware(), [&](const QString& folder) {
      folders_->append(folder);
      // With 100 ms between repaints, the list scrolls and repaints at most about ten times a
      // second.
      if (sinceRepaint.elapsed() >= 100) {
        ListBox1->scrollToBottom();
        ListBox1->repaint();
        sinceRepaint.restart();
      }
    }));
    updatecount();
  }
  setBuilding(false);
  lblHeading->setText(heading);
  updateLastDate();
  foldersChanged_ = true;
}

// recordBuild is told whether the list is non-empty, and the text it returns fills the last-build
// label.
void TfrmNoDelete::updateLastDate() {
  lblWhen->setText(recordBuild(folders_->rowCount() > 0));
  lblToday->setText(longDateText(QDate::currentDate()));
}

void TfrmNoDelete::BitBtn1Click() {
  {
    // The editor lives in its own scope, so it is destroyed before the lines are reread from
    // storage.
    TfrmKeepFiles editor(this);
    editor.exec();
  }
  ReadInFromDisk();
  // Set even when nothing was changed in the editor.
  listsChanged_ = true;
}

// done() runs for every way the dialog closes. A save error is shown, but the dialog still closes.
void TfrmNoDelete::done(int result) {
  if (foldersChanged_) {
    QString error;
    if (!saveFoldersFile(folders_->entries(), &error)) showError(error);
    // A folder just added or deleted counts from now on, not from the next start.
    listsChanged_ = true;
  }
  QDialog::done(result);
}

}  // namespace tessaly
