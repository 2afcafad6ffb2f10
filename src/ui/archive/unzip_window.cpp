// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/archive/unzip_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include "core/common/count_texts.h"
#include "core/common/dialogs.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/path_names.h"
#include "ui/archive/archive_help.h"
#include "ui/archive/folder_picker.h"
#include "ui/archive/zip_directory_window.h"
#include "ui/common/accessible_names.h"
#include "ui/common/event_pump.h"
#include "ui/common/help_topic.h"
#include "ui/common/wait_cursor.h"

namespace tessaly {
namespace {

constexpr int kNameRole = Qt::UserRole;  // the archive's own file name, which the shown text may escape
// The no-archives notice is posted this many milliseconds after the first show by a single-shot
// timer, not from inside showEvent.
constexpr int kNoArchivesNoticeMs = 600;
constexpr int kFullPercent = 100;
// These are only marked for translation. They are translated where used, in the same context, so
// btClose can switch between the two texts.
const char* const kClose = QT_TRANSLATE_NOOP("TfrmUnZipIt", "Close");
const char* const kCancel = QT_TRANSLATE_NOOP("TfrmUnZipIt", "Cancel");

// "Drive*.ZIP" without regard to case: the form of every name the archive naming gives.
bool isProgramArchive(const QString& name) {
  // For example, "DRIVE1.Zip" and "drivec.zip" match, while "Backup.zip" does not.
  return name.startsWith(QStringLiteral("Drive"), Qt::CaseInsensitive) &&
         name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

// The archive's entries as a tree of their stored folders.
void fillTree(QStandardItemModel* model, const QStringList& entries) {
  // For example, "docs/a/readme.txt" makes folder items keyed "/docs" and "/docs/a", with the file
  // under the second. A later "docs/b/" reuses "/docs" and adds "b" as a folder, because a
  // trailing slash makes every part a folder.
  model->clear();
  QFileIconProvider icons;
  QHash<QString, QStandardItem*> folders;
  for (const QString& entry : entries) {
    QStandardItem* parent = model->invisibleRootItem();
    // Empty parts are skipped, so "/docs//a" and "docs/a" share keys. An entry with no parts adds
    // nothing.
    const QStringList parts = entry.split(u'/', Qt::SkipEmptyParts);
    QString folderKey;
    for (qsizetype i = 0; i < parts.size(); ++i) {
      const bool isFolder = i + 1 < parts.size() || entry.endsWith(u'/');
      if (!isFolder) {
        parent->appendRow(new QStandardItem(icons.icon(QFileIconProvider::File), platform::displayPath(parts[i])));
        break;
      }
      folderKey += u'/' + parts[i];
      // The reference points into the hash. A null value means this path has no item yet, and the
      // new one is stored through the reference.
      QStandardItem*& folder = folders[folderKey];
      if (!folder) {
        folder = new QStandardItem(icons.icon(QFileIconProvider::Folder), platform::displayPath(parts[i]));
        parent->appendRow(folder);
      }
      parent = folder;
    }
  }
}

}  // namespace

// The extraction's progress as the window shows it: the gauge, a box for each failure, Cancel.
class TfrmUnZipIt::Feedback final : public Progress {
 public:
  explicit Feedback(TfrmUnZipIt& window) : window_(window) {}

  void report(const ProgressStatus& status) override {
    // The multiplication comes before the division. For example, 3 of 8 gives 300 / 8 = 37. A
    // total of 0 counts as 100, which hides the gauge.
    const int percent = status.itemsTotal > 0 ? int(status.itemsDone * kFullPercent / status.itemsTotal) : kFullPercent;
    window_.Gauge1->setValue(percent);
    window_.Gauge1->setVisible(percent < kFullPercent);
    eventPump_.letEventsRun();  // repaints and Cancel stay live
    // reject only sets the flag. This report, after letting events run, turns it into a cancel()
    // call on the running extraction.
    if (window_.cancelRequested_) cancel();
  }
  // Each failure gets its own error box as it happens, not a list at the end.
  void failure(const QString& text) override { showError(text); }

 private:
  TfrmUnZipIt& window_;
  EventPump eventPump_;
};

TfrmUnZipIt::TfrmUnZipIt(const QString& defaultZipPath, QWidget* parent)
    : QDialog(parent), defaultZipPath_(defaultZipPath) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmUnZipIt"));
  setWindowTitle(tr("Unzip Tessaly Archive Zip Files"));
  auto* layout = new QGridLayout(this);
  auto* left = new QVBoxLayout;
  DirectoryListBox1 = new FolderPicker(this);
  left->addWidget(DirectoryListBox1, 2);
  left->addWidget(new QLabel(tr("Archive files (double click to view)"), this));
  left->addWidget(new QLabel(tr("File mask: Drive*.zip"), this));
  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  left->addWidget(FileListBox1, 1);
  layout->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(tr("Contents of the Tessaly archive zip file:"), this));
  lblZip = new QLabel(this);
  lblCount = new QLabel(tr("0 files"), this);
  pnlComment = new QLabel(tr("Archive zip file comments"), this);
  pnlComment->setFrameShape(QFrame::Panel);
  pnlComment->setFrameShadow(QFrame::Sunken);
  tree_ = new QStandardItemModel(this);
  Outline = new QTreeView(this);
  Outline->setObjectName(QStringLiteral("Outline"));
  Outline->setHeaderHidden(true);
  Outline->setModel(tree_);
  right->addWidget(lblZip);
  right->addWidget(lblCount);
  right->addWidget(pnlComment);
  right->addWidget(Outline, 1);
  layout->addLayout(right, 0, 1);

  auto* bottom = new QHBoxLayout;
  btView = new QPushButton(tr("&View files inside ZIP"), this);
  btExtract = new QPushButton(tr("&Extract files from ZIP"), this);
  for (QPushButton* button : {btView, btExtract}) {
    button->setToolTip(tr("Extract Files..."));
    // Both buttons start disabled. BtExtractEnable turns them on once an archive is selected.
    button->setEnabled(false);
  }
  // kClose is translated here and again in lockForExtraction, so the text swaps with Cancel from
  // the same source.
  btClose = new QPushButton(QCoreApplication::translate("TfrmUnZipIt", kClose), this);
  btClose->setToolTip(tr("Close window"));
  Gauge1 = new QProgressBar(this);
  Gauge1->setRange(0, kFullPercent);
  Gauge1->setAlignment(Qt::AlignCenter);  // the percentage inside the bar
  Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
  Gauge1->hide();
  bottom->addWidget(btView);
  bottom->addWidget(btExtract);
  bottom->addWidget(Gauge1, 1);
  bottom->addWidget(btClose);
  layout->addLayout(bottom, 1, 0, 1, 2);
  resize(760, 480);
  setHelpTopic(this, kUnzipHelpPage);

  // An archive made while the window is open appears without leaving the folder.
  watcher_ = new QFileSystemWatcher(this);
  // Any change to the watched folder rereads the archive list. fillArchiveList keeps the current
  // selection across the reread.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &TfrmUnZipIt::fillArchiveList);
  // Both slots run on folderChanged in the order they are connected. The new folder is watched
  // first, then listed.
  connect(DirectoryListBox1, &FolderPicker::folderChanged, this, &TfrmUnZipIt::watchFolder);
  connect(DirectoryListBox1, &FolderPicker::folderChanged, this, &TfrmUnZipIt::fillArchiveList);
  // Opening a folder in the picker rechecks the buttons against the current selection.
  connect(DirectoryListBox1, &FolderPicker::folderActivated, this, &TfrmUnZipIt::BtExtractEnable);
  connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TfrmUnZipIt::BtExtractEnable);
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TfrmUnZipIt::FileListBox1DblClick);
  connect(btView, &QPushButton::clicked, this, &TfrmUnZipIt::FileListBox1DblClick);
  connect(btExtract, &QPushButton::clicked, this, &TfrmUnZipIt::ExtractFiles1Click);
  // The Close button goes through reject, so during an extraction it cancels instead of closing.
  connect(btClose, &QPushButton::clicked, this, &TfrmUnZipIt::reject);
  // By default the destination dialog runs modally, and only an accepted dialog counts.
  runDestinationDialog = [](TfrmZipDirectory& dialog) { return dialog.exec() == QDialog::Accepted; };
}

TfrmUnZipIt::~TfrmUnZipIt() = default;

void TfrmUnZipIt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow runs on the first show only. A window hidden and shown again keeps its folder and
  // list.
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TfrmUnZipIt::FormShow() {
  // setFolder emits folderChanged, which fills the list before the count below is read. If the
  // folder cannot be read, the list stays empty and the notice is posted.
  DirectoryListBox1->setFolder(defaultZipPath_);
  if (FileListBox1->count() > 0) return;
  // With this as the timer's context, the notice is dropped if the window is destroyed before the
  // delay ends.
  QTimer::singleShot(kNoArchivesNoticeMs, this, [] {
    showInfo(tr("It appears that there are no archive zip files in this folder for Tessaly to unzip.  \n\n") +
             tr("Note that Tessaly can only unzip those files that have been originally zipped by Tessaly.  It "
                "should not be used to unzip other non Tessaly zip files."));
  });
}

void TfrmUnZipIt::watchFolder(const QString& folder) {
  // Removing the old paths first keeps at most one folder watched. The emptiness check avoids
  // calling removePaths with an empty list, which Qt warns about.
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  watcher_->addPath(folder);
}

// Refilled in place: the archive that was selected stays selected when it is still there.
void TfrmUnZipIt::fillArchiveList() {
  const QListWidgetItem* current = FileListBox1->currentItem();
  // The selection is remembered by its stored name because clear() below deletes the items.
  const QString selected = current && current->isSelected() ? current->data(kNameRole).toString() : QString();
  std::vector<platform::NamedEntry> entries;
  platform::readNamedEntries(platform::OpenFolder::openRoot(DirectoryListBox1->folder()), &entries);
  QStringList names;
  for (const platform::NamedEntry& entry : entries) {
    // Only entries of kind File whose names fit the archive pattern are listed.
    if (entry.kind == platform::EntryStatus::File && isProgramArchive(entry.name)) names.append(entry.name);
  }
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // With signals blocked, clearing and reselecting emit no itemSelectionChanged. The buttons are
  // rechecked once, at the end.
  const QSignalBlocker quiet(FileListBox1);
  FileListBox1->clear();
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(platform::displayPath(name), FileListBox1);
    item->setData(kNameRole, name);
    // setCurrentItem also selects the item in the list's default single-selection mode, which
    // restores the old selection.
    if (name == selected) FileListBox1->setCurrentItem(item);
  }
  BtExtractEnable();
}

void TfrmUnZipIt::BtExtractEnable() {
  const bool selected = !FileListBox1->selectedItems().isEmpty();
  // While extracting, both buttons stay off even with an archive selected.
  btExtract->setEnabled(selected && !extracting_);
  btView->setEnabled(selected && !extracting_);
}

QString TfrmUnZipIt::selectedArchivePath() const {
  const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
  return selected.isEmpty()
             ? QString()
             : platform::joinPath(DirectoryListBox1->folder(), selected.first()->data(kNameRole).toString());
}

void TfrmUnZipIt::FileListBox1DblClick() {
  // Does nothing during an extraction, and does nothing without a selected archive.
  if (extracting_) return;
  const QString path = selectedArchivePath();
  if (path.isEmpty()) return;
  const WaitCursor wait;
  // A damaged file never replaces the archive on display, and says nothing.
  if (archive_.open(path, nullptr)) {
    fillTree(tree_, archive_.entries());
    showOpenArchive();
  } else if (!archive_.isOpen()) {
    tree_->clear();
  }
}

void TfrmUnZipIt::showOpenArchive() {
  lblZip->setText(platform::displayPath(archive_.archivePath()));
  // This counts every entry in entries(), so it can differ from the number of rows the tree shows.
  lblCount->setText(fileCountText(qint64(archive_.entries().size())));
  pnlComment->setText(archive_.comment());
}

void TfrmUnZipIt::lockForExtraction(bool locked) {
  extracting_ = locked;
  // The flag is cleared on both lock and unlock. A Cancel pressed in an earlier run or after the
  // end never stops the next one.
  cancelRequested_ = false;
  // btClose is left enabled, since it turns into Cancel. The view and extract buttons follow
  // extracting_ through BtExtractEnable.
  for (QWidget* control : std::initializer_list<QWidget*>{DirectoryListBox1, FileListBox1, Outline})
    control->setEnabled(!locked);
  btClose->setText(locked ? QCoreApplication::translate("TfrmUnZipIt", kCancel)
                          : QCoreApplication::translate("TfrmUnZipIt", kClose));
  btClose->setToolTip(locked ? tr("Stop restoring files") : tr("Close window"));
  BtExtractEnable();
}

void TfrmUnZipIt::reject() {
  if (extracting_) {
    // The window stays open. Feedback::report sees the flag on its next call.
    cancelRequested_ = true;
    return;
  }
  QDialog::reject();
}

void TfrmUnZipIt::ExtractFiles1Click() {
  // The selected archive is opened first, so the tree shows the archive that is about to be
  // restored.
  FileListBox1DblClick();
  if (!archive_.isOpen() || extracting_) return;
  TfrmZipDirectory destination(archive_.archivePath(), this);
  // If FormShow could not enter the start folder, it has already shown an error, and the dialog is
  // not run.
  if (!destination.FormShow() || !runDestinationDialog(destination)) return;
  ExtractionSummary summary;
  {
    // The braces end the wait cursor before the summary box appears.
    const WaitCursor wait;
    lockForExtraction(true);
    QCoreApplication::processEvents();  // the window shows itself locked before the first entry
    Feedback feedback(*this);
    // The password prompt succeeds only if the user accepts it with a non-empty text.
    summary = archive_.extractAll(destination.chosenFolder(), feedback, [](QString* password) {
      return dialogs().askText(QCoreApplication::translate("TfrmUnZipIt", "Enter Password"),
                               QCoreApplication::translate("TfrmUnZipIt", "&Password"), true, password) &&
             !password->isEmpty();
    });
    Gauge1->hide();
    lockForExtraction(false);
    // The list is reread after the lock is lifted, keeping its selection.
    fillArchiveList();
  }
  showInfo(extractionSummaryText(summary));
}

}  // namespace tessaly
