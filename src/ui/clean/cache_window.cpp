// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clean/cache_window.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/clean/cache_files.h"
#include "core/common/dialogs.h"
#include "platform/browser_caches.h"
#include "platform/host_path.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/wait_cursor.h"

namespace tessaly {
namespace {

// Marked for translation only; each use translates it in the "TfrmCache" context, so the window
// title and the heading always show the same caption.
const char* const kCaption = QT_TRANSLATE_NOOP("TfrmCache", "Internet Browser Cache Folders");
const QString kHelpPage = QStringLiteral("cache.html");
const char* const kFolderBrowserTitle = QT_TRANSLATE_NOOP("TfrmCache", "Select an internet Cache folder");
// Passed to the deletion window with the files that a clear collects.
const QString kArchiveTag = QStringLiteral("InternetCache");
constexpr int kHeadingPointsLarger = 6;
constexpr QSize kDesignSize{760, 420};
// Each item shows the folder in display form but keeps the host path under this role, and
// folders() reads the role, so the stored list never depends on how a path is displayed.
constexpr int kPathRole = Qt::UserRole;

const char* const kNothingFound = QT_TRANSLATE_NOOP(
    "TfrmCache",
    "Could not find any internet cache folders on your machine.  You may add them in manually if you know where "
    "they are located.  Typically they will exist under your browser folder with the folder name of \"cache\".");

}  // namespace

TfrmCache::TfrmCache(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("TfrmCache", kCaption));
  lblHeading = new QLabel(QCoreApplication::translate("TfrmCache", kCaption), this);
  QFont headingFont = lblHeading->font();
  // The heading is the label's normal size plus six points, e.g. a 9-point font becomes 15-point
  // bold.
  headingFont.setPointSize(headingFont.pointSize() + kHeadingPointsLarger);
  headingFont.setBold(true);
  lblHeading->setFont(headingFont);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setAccessibleName(tr("Cache folders"));
  btAdd = hintedButton(tr("&Add a folder"), QString(), this);
  btDel = hintedButton(tr("&Delete a folder"), QString(), this);
  btInit = hintedButton(tr("&Initialize"), QString(), this);
  btClear = new QPushButton(tr("&Clear internet cache"), this);
  // As the default button, Enter in the window starts a clear.
  btClear->setDefault(true);
  btClose = hintedButton(tr("Close"), tr("Close window"), this);

  nDays = new QSpinBox(this);
  nDays->setObjectName(QStringLiteral("nDays"));
  // The age can be 0 up to kMostCacheAgeDays; FormShow sets it back to 0.
  nDays->setRange(0, kMostCacheAgeDays);
  auto* ageLabel = new QLabel(tr("Clear all files that have not been accessed i&n "), this);
  ageLabel->setBuddy(nDays);

  auto* folderButtons = new QVBoxLayout;
  for (QPushButton* button : {btAdd, btDel, btInit}) folderButtons->addWidget(button);
  folderButtons->addStretch();
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(ListBox1, 1);
  folderRow->addLayout(folderButtons);

  auto* ageRow = new QHBoxLayout;
  ageRow->addWidget(ageLabel);
  ageRow->addWidget(nDays);
  ageRow->addWidget(new QLabel(tr("days"), this));
  ageRow->addStretch();

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btClear);
  bottom->addWidget(btClose);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addWidget(
      wrappedText(tr("As you use the internet, temporary files are saved in a disk cache which can grow quite large.  "
                     "To reclaim disk space you can decrease the amount of space that the cache uses (see your "
                     "internet browser documentation) or you can periodically clear it out."),
                  this));
  layout->addLayout(folderRow, 1);
  layout->addLayout(ageRow);
  layout->addLayout(bottom);
  resize(kDesignSize);
  setHelpTopic(this, kHelpPage);

  connect(btAdd, &QPushButton::clicked, this, &TfrmCache::btAddClick);
  connect(btDel, &QPushButton::clicked, this, &TfrmCache::btDelClick);
  connect(btInit, &QPushButton::clicked, this, &TfrmCache::btInitClick);
  connect(btClear, &QPushButton::clicked, this, &TfrmCache::btClearClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

// FormShow runs on the first show only, so hiding and showing the window again keeps the list's
// unsaved edits rather than rereading the stored list.
void TfrmCache::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

// The list is emptied before reading so entries are never doubled. The Initialize button is
// offered only while no folder is listed.
void TfrmCache::FormShow() {
  ListBox1->clear();
  ReadInFromDisk();
  nDays->setValue(0);
  btInit->setVisible(ListBox1->count() == 0);
}

QStringList TfrmCache::folders() const {
  QStringList folders;
  for (int row = 0; row < ListBox1->count(); ++row) folders.append(ListBox1->item(row)->data(kPathRole).toString());
  return folders;
}

void TfrmCache::addFolder(const QString& folder) {
  auto* item = new QListWidgetItem(platform::displayPath(folder), ListBox1);
  item->setData(kPathRole, folder);
}

void TfrmCache::ReadInFromDisk() {
  for (const QString& folder : readCacheFolders()) addFolder(folder);
}

void TfrmCache::WriteOutToDisk() { writeCacheFolders(folders()); }

// Closing goes through done() whether by Close, Escape or the title bar, so the list is written on
// every close, including after a cancelled deletion.
void TfrmCache::done(int result) {
  WriteOutToDisk();
  QDialog::done(result);
}

void TfrmCache::btAddClick() {
  const QString folder =
      dialogs().chooseFolder(QCoreApplication::translate("TfrmCache", kFolderBrowserTitle), QStringLiteral("/"));
  // An empty answer means the folder chooser was cancelled. The folder is not checked against the
  // list, so choosing one twice lists it twice.
  if (!folder.isEmpty()) addFolder(folder);
}

void TfrmCache::btDelClick() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty()) {
    showError(tr("Select a folder from the list above"));
    return;
  }
  // The list allows a single selection, so the first selected item is the only one.
  QListWidgetItem* item = selected.first();
  // Cancel is the default answer; deleting the item also removes it from the list widget.
  if (dialogs().ask(MessageStyle::Question, windowTitle(), tr("Really delete ") + item->text(), AnswerSet::OkCancel,
                    Answer::Cancel) == Answer::Ok)
    delete item;
  // Checked whether or not the user confirmed, so removing the last folder brings Initialize back.
  if (ListBox1->count() == 0) btInit->show();
}

void TfrmCache::btInitClick() {
  {
    // The wait cursor is scoped to the search so it is gone before any message box appears.
    const WaitCursor wait;
    for (const QString& folder : platform::browserCacheFolders()) addFolder(folder);
  }
  btInit->hide();
  // When the search adds nothing, the button is shown again so the user can retry, along with a
  // hint on adding folders by hand.
  if (ListBox1->count() == 0) {
    btInit->show();
    showInfo(QCoreApplication::translate("TfrmCache", kNothingFound));
  }
}

void TfrmCache::btClearClick() {
  CacheCollection collection;
  {
    const WaitCursor wait;
    // Files are gathered from every listed folder using the chosen day count, measured against
    // today's date.
    collection = collectCacheFolders(folders(), nDays->value(), QDate::currentDate());
  }
  // With nothing to clear, no deletion window is opened.
  if (collection.files.empty()) {
    showError(tr("No files found to clear"));
    return;
  }
  // Whatever the deletion window did, this one stays open.
  desktopServices().runDeletion({collection.knownFiles(), double(collection.bytes), kArchiveTag}, this);
}

}  // namespace tessaly
