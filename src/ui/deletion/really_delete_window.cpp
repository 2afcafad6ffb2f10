// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/deletion/really_delete_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/common/count_texts.h"
#include "core/common/dialogs.h"
#include "core/common/text_routines.h"
#include "core/deletion/copy_linking.h"
#include "core/deletion/known_file_removal.h"
#include "core/deletion/last_copy_guard.h"
#include "core/deletion/partition.h"
#include "core/deletion/trash_question.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/host_path.h"
#include "ui/archive/zip_options_window.h"
#include "ui/common/accessible_names.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/standby_window.h"
#include "ui/common/wait_cursor.h"

namespace tessaly {
namespace {

// Item data role under which each list entry keeps the file's own path, while its text shows the
// display form; btReasonClick reads the path back through it.
constexpr int kPathRole = Qt::UserRole;

// Both panels are built here with extended selection, so Shift and Ctrl pick several rows and
// moveSelected can move them in one click.
QListWidget* panelList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setToolTip(
      QCoreApplication::translate("TfrmReallyDelete", "To select multiple files, drag the mouse cursor over the list"));
  return list;
}

}  // namespace

// Only copies the request and builds the widgets: the split against the safe harbor waits for the
// first show, so until then lb1 lists the whole request, sorted.
TfrmReallyDelete::TfrmReallyDelete(const DeletionRequest& request, const DeletionServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      potentialSavings_(request.potentialSavings),
      archiveTag_(request.archiveTag),
      copyGroups_(request.copyGroups),
      deletePanel_(request.files) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmReallyDelete"));
  setWindowTitle(tr("Clean up the following files"));
  setHelpTopic(this, QStringLiteral("deletion.html"));
  // Sorted before the first fill; moveSelected re-sorts the panel that receives files, so both
  // panels keep this order after any move.
  sortPanelEntries(deletePanel_);

  auto* layout = new QGridLayout(this);
  auto* top = new QHBoxLayout;
  lblDelete = new QLabel(tr("The following files will be deleted:"), this);
  lblSavings = new QLabel(this);
  top->addWidget(lblDelete, 1);
  top->addWidget(new QLabel(tr("Potential savings of "), this));
  top->addWidget(lblSavings);
  lblFrees = new QLabel(this);
  lblFrees->setObjectName(QStringLiteral("lblFrees"));
  lblFrees->setWordWrap(true);
  lblFrees->setToolTip(
      tr("A file that has another name outside this list keeps its space; the trash keeps the files on "
         "the disk until it is emptied; an archive takes some of the space back"));
  auto* heading = new QVBoxLayout;
  heading->addLayout(top);
  heading->addWidget(lblFrees);
  layout->addLayout(heading, 0, 0, 1, 2);

  // Tab 0 is the deletion panel and tab 1 the safe harbor; FormShow, ShowWarning and both move
  // handlers switch between them by these indexes.
  TabbedNotebook1 = new QTabWidget(this);
  auto* deletionPage = new QWidget(TabbedNotebook1);
  auto* left = new QVBoxLayout(deletionPage);
  lblLeft = new QLabel(deletionPage);
  lb1 = panelList(deletionPage);
  lb1->setObjectName(QStringLiteral("lb1"));
  btToAgainst = hintedButton(tr("&Move files OFF to safe harbor"), tr("Move selected files off of the deletion list"),
                             deletionPage);
  left->addWidget(lblLeft);
  left->addWidget(lb1, 1);
  left->addWidget(btToAgainst);
  left->addWidget(
      wrappedText(tr("These files are not referenced by installed software or in the search path therefore it is safer "
                     "to delete these files.  However, these files may still belong to working applications therefore "
                     "they may be needed for proper operation of other applications."),
                  deletionPage));
  left->addWidget(wrappedText(tr("To move these files off of the list of files to be deleted drag the mouse cursor "
                                 "over the file list to select the desired files then click on the Move button."),
                              deletionPage));
  TabbedNotebook1->addTab(deletionPage, tr("Files to be deleted"));

  auto* harborPage = new QWidget(TabbedNotebook1);
  auto* right = new QVBoxLayout(harborPage);
  lblRight = new QLabel(harborPage);
  lb2 = panelList(harborPage);
  lb2->setObjectName(QStringLiteral("lb2"));
  btMoveLeft = hintedButton(tr("&Move files to the deletion panel"),
                            tr("Move files on to the list of files to be deleted"), harborPage);
  btReason = hintedButton(tr("&Reason that file is on this list"),
                          tr("Why the file is on the list of non-deleted files"), harborPage);
  auto* harborButtons = new QHBoxLayout;
  harborButtons->addWidget(btMoveLeft);
  harborButtons->addWidget(btReason);
  right->addWidget(lblRight);
  right->addWidget(lb2, 1);
  right->addLayout(harborButtons);
  right->addWidget(wrappedText(tr("It is not recommended that you delete these files without uninstalling their "
                                  "associated applications.  They are either located in the system folders or are "
                                  "referenced by installed software.  These files will not be deleted."),
                               harborPage));
  right->addWidget(
      wrappedText(tr("To delete these files move them to the deletion panel.  You may select multiple files by "
                     "dragging the mouse over the list of files above then clicking on the Move files button."),
                  harborPage));
  TabbedNotebook1->addTab(harborPage, tr("Safe Harbor - Do not delete these files"));
  layout->addWidget(TabbedNotebook1, 1, 0, 1, 2);

  // The stack holds the action buttons and the progress panel in the same place; runAction reaches
  // it through pnlButtons' parent, so pnlButtons has to stay a page of this stack.
  auto* bottom = new QStackedWidget(this);
  pnlButtons = new QWidget(bottom);
  auto* actions = new QHBoxLayout(pnlButtons);
  btZip = hintedButton(tr("&Archive files into a zip file"), tr("Compress files into a ZIP file"), pnlButtons);
  btDelete = hintedButton(tr("&Delete all files"),
                          tr("Delete the files shown above permanently.  Cannot be undeleted."), pnlButtons);
  btRecycle = hintedButton(tr("&Send to trash"), tr("Send to trash.  Trash can be emptied later."), pnlButtons);
  actions->addWidget(btZip);
  actions->addWidget(btDelete);
  actions->addWidget(btRecycle);
  btLink = hintedButton(tr("&Link copies"),
                        tr("Make each copy share the blocks of a copy that stays: every name keeps its "
                           "file and the space is freed"),
                        pnlButtons);
  // Set once from the request's full list and copy groups and not recomputed when files move;
  // updateSpace also picks its wording by whether this button is hidden.
  btLink->setVisible(everyFileIsAProvenCopy(deletePanel_, copyGroups_));
  actions->addWidget(btLink);
  pnlProgress = new QWidget(bottom);
  auto* progress = new QVBoxLayout(pnlProgress);
  lblName = new QLabel(pnlProgress);
  bar = new QProgressBar(pnlProgress);
  bar->setToolTip(tr("Progress bar"));
  // Shown only for archive runs; report() fills it with the current file's percentage and resets
  // it to 0 at each new file.
  Gauge1 = new QProgressBar(pnlProgress);
  Gauge1->setRange(0, 100);
  Gauge1->setAlignment(Qt::AlignCenter);  // the percentage inside the bar
  Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
  progress->addWidget(lblName);
  progress->addWidget(bar);
  progress->addWidget(Gauge1);
  bottom->addWidget(pnlButtons);
  bottom->addWidget(pnlProgress);
  layout->addWidget(bottom, 2, 0);
  // Kept beside the stack rather than in it, so Cancel stays on screen while the progress panel
  // replaces the action buttons.
  btClose = hintedButton(tr("Cancel"), tr("Cancel and close.  May cancel an operation in progress."), this);
  layout->addWidget(btClose, 2, 1);
  resize(640, 520);

  // running_ is true exactly while the progress panel is the current page; btCloseClick and reject
  // use it to tell a run from a plain close.
  connect(bottom, &QStackedWidget::currentChanged, this,
          [this, bottom](int) { running_ = bottom->currentWidget() == pnlProgress; });
  connect(lb1, &QListWidget::itemSelectionChanged, this, &TfrmReallyDelete::updateLeftRight);
  connect(lb2, &QListWidget::itemSelectionChanged, this, &TfrmReallyDelete::updateLeftRight);
  connect(btToAgainst, &QPushButton::clicked, this, &TfrmReallyDelete::btToAgainstClick);
  connect(btMoveLeft, &QPushButton::clicked, this, &TfrmReallyDelete::btMoveLeftClick);
  connect(btReason, &QPushButton::clicked, this, &TfrmReallyDelete::btReasonClick);
  connect(btDelete, &QPushButton::clicked, this, &TfrmReallyDelete::btDeleteAllClick);
  connect(btRecycle, &QPushButton::clicked, this, &TfrmReallyDelete::btRecycleClick);
  connect(btZip, &QPushButton::clicked, this, &TfrmReallyDelete::btZipClick);
  connect(btLink, &QPushButton::clicked, this, &TfrmReallyDelete::btLinkClick);
  connect(btClose, &QPushButton::clicked, this, &TfrmReallyDelete::btCloseClick);
  bottom->setCurrentWidget(pnlButtons);
  // The whole sorted request is listed here; FormShow's partition later refills both panels.
  fillPanel(lb1, deletePanel_);
}

TfrmReallyDelete::~TfrmReallyDelete() = default;

// FormShow runs only on the first show, so hiding and showing the window again does not redo the
// partition or reset the panels.
void TfrmReallyDelete::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TfrmReallyDelete::FormShow() {
  resetCancel();
  {
    const WaitCursor wait;
    // space_ is built from the full request before MoveFiles narrows the panel, and it must exist
    // first: updateSpace, which MoveFiles reaches through updateLeftRight, does nothing while
    // space_ is empty.
    space_.emplace(deletePanel_);
    lblName->clear();
    MoveFiles();
  }
  // When every file went to the safe harbor, ShowWarning runs half a second later, after the tab
  // below has been set to 0, so the warning ends by showing tab 1.
  if (deletePanel_.empty()) QTimer::singleShot(500, this, &TfrmReallyDelete::ShowWarning);
  TabbedNotebook1->setCurrentIndex(0);
}

// The stand-by bar runs from 0 to one less than the file count, e.g. 0 to 9 for ten files; the max
// with 0 keeps the range at 0 to 0 for an empty panel. The callback gets the number examined and
// lets events run so both windows repaint.
void TfrmReallyDelete::MoveFiles() {
  auto* standBy = new TfrmStandBy(this);
  standBy->setProtectionCheck(&services_.protection);
  standBy->bar->setRange(0, std::max<int>(0, int(deletePanel_.size()) - 1));
  standBy->show();
  standBy->repaint();
  // Events run during the partition; an action pressed now would reach the protected files too.
  setEnabled(false);
  const Partition partition = partitionFiles(deletePanel_, services_.protection, [&](int examined) {
    standBy->bar->setValue(examined);
    eventPump_.letEventsRun();
  });
  standBy->hide();
  setEnabled(true);
  // The partition's result replaces both panels, so a file the protection check keeps is only on
  // the harbor list from here on.
  deletePanel_ = partition.toDelete;
  harborPanel_ = partition.protectedFiles;
  fillPanel(lb1, deletePanel_);
  fillPanel(lb2, harborPanel_);
  updateLeftRight();
}

void TfrmReallyDelete::ShowWarning() {
  showInfo(
      tr("All files selected appear on the Safe Harbor list.  To delete the files anyway, move them off of "
         "the Safe Harbor list onto the DELETION PANEL."));
  TabbedNotebook1->setCurrentIndex(1);
}

void TfrmReallyDelete::UpdateHeaders() {
  // Replaces the label's first text with the two panel counts, e.g. "Delete - 12, Do NOT delete -
  // 3".
  lblDelete->setText(
      tr("Delete - %1, Do NOT delete - %2").arg(qsizetype(deletePanel_.size())).arg(qsizetype(harborPanel_.size())));
}

// Called after every selection change and every move: refreshes both counts, enables Move only
// when its own list has a selection, and Reason whenever any harbor row is selected, though Reason
// reads just the current row.
void TfrmReallyDelete::updateLeftRight() {
  lblLeft->setText(tr("Deletion Panel - files to be deleted: %1").arg(qsizetype(deletePanel_.size())));
  lblRight->setText(tr("Safe Harbor - files NOT to be deleted: %1").arg(qsizetype(harborPanel_.size())));
  btToAgainst->setEnabled(!lb1->selectedItems().isEmpty());
  const bool harborSelection = !lb2->selectedItems().isEmpty();
  btMoveLeft->setEnabled(harborSelection);
  btReason->setEnabled(harborSelection);
  UpdateHeaders();
  updateSpace();
}

void TfrmReallyDelete::updateSpace() {
  // Returns quietly until FormShow has built space_.
  if (!space_) return;
  // The savings label comes from the request's figure together with the harbor panel, while the
  // freed amounts below come from the deletion panel alone.
  lblSavings->setText(byteCountText(qint64(space_->potentialSavings(potentialSavings_, harborPanel_))));
  const QString deleted = byteCountText(space_->freedByDeleting(deletePanel_));
  const QString archived = byteCountText(space_->leastFreedByArchiving(deletePanel_));
  // A link frees a copy's blocks as deleting it would, but a group whose every copy is here
  // keeps its first; blocks a copy already shares stay taken.
  if (!btLink->isHidden())
    lblFrees->setText(
        tr("Will free %1 on the disk when deleted, up to %2 when the copies are linked (blocks a "
           "copy already shares stay taken), at least %3 when archived; sent to the trash, nothing "
           "until the trash is emptied.")
            .arg(deleted, byteCountText(space_->freedByDeleting(filesLinked(deletePanel_, copyGroups_))), archived));
  else
    lblFrees->setText(tr("Will free %1 on the disk when deleted, at least %2 when archived; "
                         "sent to the trash, nothing until the trash is emptied.")
                          .arg(deleted, archived));
}

// Keeps the stored paths, not their display forms, in panel order.
QStringList TfrmReallyDelete::pathsOf(const std::vector<KnownFile>& files) {
  QStringList paths;
  for (const KnownFile& file : files) paths.append(file.path);
  return paths;
}

// Each entry shows its path as the user reads it and keeps the path itself.
void TfrmReallyDelete::fillPanel(QListWidget* list, const std::vector<KnownFile>& entries) {
  // Cleared first so a refill replaces the list; one item is made per entry in vector order, which
  // moveSelected relies on to map a row to its vector index.
  list->clear();
  for (const KnownFile& file : entries) {
    auto* item = new QListWidgetItem(platform::displayPath(file.path), list);
    item->setData(kPathRole, file.path);
  }
}

// Rows are sorted and taken from the highest down, so each erase leaves the lower rows still to
// move at their indexes: for rows 1 and 3, row 3 goes first, then row 1; erasing row 1 first would
// shift the file meant by row 3 to index 2. Both lists are refilled afterwards, so all selection
// is lost.
void TfrmReallyDelete::moveSelected(QListWidget* from, std::vector<KnownFile>& source, std::vector<KnownFile>& target) {
  QList<int> rows;
  for (const QListWidgetItem* item : from->selectedItems()) rows.append(from->row(item));
  std::sort(rows.begin(), rows.end());
  for (qsizetype i = rows.size() - 1; i >= 0; --i) {
    target.push_back(std::move(source[size_t(rows[i])]));
    source.erase(source.begin() + rows[i]);
  }
  sortPanelEntries(target);
  fillPanel(lb1, deletePanel_);
  fillPanel(lb2, harborPanel_);
  updateLeftRight();
}

void TfrmReallyDelete::btToAgainstClick() {
  moveSelected(lb1, deletePanel_, harborPanel_);
  // When the deletion panel is emptied the view turns to the harbor tab, where the files now are;
  // the handler below does the reverse.
  if (deletePanel_.empty()) TabbedNotebook1->setCurrentIndex(1);
}

void TfrmReallyDelete::btMoveLeftClick() {
  moveSelected(lb2, harborPanel_, deletePanel_);
  if (harborPanel_.empty()) TabbedNotebook1->setCurrentIndex(0);
}

void TfrmReallyDelete::btReasonClick() {
  // Only the focused row is explained, not every selected one; with no current row nothing is
  // shown.
  const QListWidgetItem* focused = lb2->currentItem();
  if (!focused) return;
  showInfo(protectionReasonMessage(focused->data(kPathRole).toString(), services_.protection));
}

// True, after telling the user, when the deletion panel is empty; each action handler returns on
// true before asking anything else.
bool TfrmReallyDelete::NoFilesToDelete() {
  if (!deletePanel_.empty()) return false;
  showInfo(
      tr("There are no files on the deletion panel.  In order to perform this operation you need to move "
         "files from the NON-DELETE list to the deletion panel."));
  return true;
}

bool TfrmReallyDelete::LastCopiesAccepted() {
  // Lists the copy groups that would keep no copy once the panel is removed; with none, no
  // question is asked, and the question defaults to No.
  const std::vector<size_t> losing = groupsLeftWithoutCopy(copyGroups_, deletePanel_);
  if (!losing.empty() && dialogs().ask(MessageStyle::Warning, windowTitle(), lastCopyQuestion(copyGroups_, losing),
                                       AnswerSet::YesNo, Answer::No) != Answer::Yes)
    return false;
  // groupsForRun_ is rewritten on every accepted call, even with nothing lost, and runAction hands
  // it to the removal, so this must run before each delete, trash or archive run.
  groupsForRun_ = withEveryCopyAccepted(copyGroups_, losing);
  return true;
}

void TfrmReallyDelete::btDeleteAllClick() {
  // Order: empty panel, then last copies, then the confirmation; declining the confirmation ends
  // with "Files not deleted" and no run.
  if (NoFilesToDelete() || !LastCopiesAccepted()) return;
  if (dialogs().ask(MessageStyle::Question, windowTitle(), tr("Really delete?"), AnswerSet::YesNo, Answer::No) !=
      Answer::Yes) {
    showInfo(tr("Files not deleted"));
    return;
  }
  RemovalOptions options;
  options.method = RemovalMethod::Delete;
  runAction(options);
}

void TfrmReallyDelete::btRecycleClick() {
  if (NoFilesToDelete() || !LastCopiesAccepted()) return;
  const QString question = trashQuestion();
  if (dialogs().ask(MessageStyle::Question, windowTitle(), question, AnswerSet::YesNo, Answer::No) != Answer::Yes) {
    showInfo(tr("Files not deleted"));
    return;
  }
  RemovalOptions options;
  options.method = RemovalMethod::Trash;
  // Only a trash run gets the trash service; the other methods leave it unset.
  options.trash = &services_.trash;
  runAction(options);
}

void TfrmReallyDelete::btZipClick() {
  if (NoFilesToDelete() || !LastCopiesAccepted()) return;
  // The options window is local and run through desktopServices; a false result abandons the
  // archive with no message.
  TfrmZipOptions options(services_.defaultZipPath, this);
  if (!desktopServices().runZipOptions(options)) return;
  RemovalOptions run;
  run.method = RemovalMethod::Zip;
  // defaultZipPath is read after the options window closes, through the reference in services_, so
  // the archive goes to the folder as it stands then; the run is stamped with the current date and
  // time.
  run.archive = {services_.defaultZipPath, archiveTag_, options.comment(), QDateTime::currentDateTime(), {}};
  runAction(run);
}

// No copy is lost, so there is no last-copy question; hard links change what the files are, so
// they are asked for.
void TfrmReallyDelete::btLinkClick() {
  // Link runs skip LastCopiesAccepted, and groupsForRun_ is the request's groups unchanged.
  if (NoFilesToDelete()) return;
  RemovalOptions options;
  options.method = RemovalMethod::Link;
  // Hard links are asked about only when linkingNeedsHardLinks says the panel needs them; that
  // question defaults to No.
  options.hardLinks = linkingNeedsHardLinks(deletePanel_);
  if (options.hardLinks && dialogs().ask(MessageStyle::Warning, windowTitle(), hardLinkQuestion(), AnswerSet::YesNo,
                                         Answer::No) != Answer::Yes) {
    showInfo(tr("Files not linked"));
    return;
  }
  groupsForRun_ = copyGroups_;
  runAction(options);
}

void TfrmReallyDelete::runAction(const RemovalOptions& options) {
  const bool zip = options.method == RemovalMethod::Zip;
  auto* bottom = static_cast<QStackedWidget*>(pnlButtons->parentWidget());
  // Showing the progress page sets running_ through the currentChanged connection before the run
  // starts.
  bottom->setCurrentWidget(pnlProgress);
  {
    const WaitCursor wait;
    // Same range rule as MoveFiles: 0 to the file count less one.
    bar->setRange(0, std::max<int>(0, int(deletePanel_.size()) - 1));
    bar->setValue(0);
    bar->show();
    Gauge1->setValue(0);
    Gauge1->setVisible(zip);
    // An archive run can be cancelled, as designed, and a link run, which reads every copy to
    // compare it; the others are quick per file.
    btClose->setEnabled(zip || options.method == RemovalMethod::Link);
    // The run works on its own copy of the panel: a move made now would not save the file.
    TabbedNotebook1->setEnabled(false);
    // removeKnownFiles runs synchronously with this window as its Progress; report and pump let
    // events run between files, which is how Cancel can be clicked during the run.
    report_ = removeKnownFiles(deletePanel_, groupsForRun_, options, *this);
    TabbedNotebook1->setEnabled(true);
    btClose->setEnabled(true);
    bar->hide();
    Gauge1->hide();
  }
  // An archive that nothing went into is never claimed.
  if (zip && !cancelled() && report_.removedFiles > 0)
    showInfo(tr("Files deleted and stored in archive zip files in the folder \"") +
             platform::displayPath(services_.defaultZipPath) + u'"');
  // Files the run left in place are named in a warning; the panel is still cleared and the window
  // accepted even after a cancel, and lastRunReport keeps what stayed.
  const QString left = leftInPlaceText(report_);
  if (!left.isEmpty()) showWarning(left);
  deletePanel_.clear();
  fillPanel(lb1, deletePanel_);
  UpdateHeaders();
  // Back to the buttons page, which clears running_ before accept closes the window.
  bottom->setCurrentWidget(pnlButtons);
  accept();
}

void TfrmReallyDelete::btCloseClick() {
  // Outside a run Cancel closes through QDialog::reject, not the override, so it does not come
  // back here.
  if (!running_) {
    QDialog::reject();
    return;
  }
  // No lets the removal go on: Yes, which stops it, is the safe answer.
  if (dialogs().ask(MessageStyle::Question, windowTitle(), tr("Really abort?  Folders may be partially deleted!"),
                    AnswerSet::YesNo, Answer::Yes) == Answer::Yes)
    cancel();
}

// Escape and the title bar's close button mean the same as Cancel.
void TfrmReallyDelete::reject() {
  // During delete and trash runs btClose is disabled, so Escape and the title bar's close button
  // are ignored until the run ends.
  if (running_) {
    if (btClose->isEnabled()) btCloseClick();
    return;
  }
  QDialog::reject();
}

void TfrmReallyDelete::report(const ProgressStatus& status) {
  // A non-empty item marks a new file: its name and the count done go to the panel and the gauge
  // restarts at 0; a negative itemPercent leaves the gauge as it is. Events run after each report
  // so Cancel and repaints are served.
  if (!status.item.isEmpty()) {
    lblName->setText(platform::displayPath(status.item));
    bar->setValue(int(status.itemsDone));
    Gauge1->setValue(0);
  }
  if (status.itemPercent >= 0) Gauge1->setValue(status.itemPercent);
  eventPump_.letEventsRun();
}

void TfrmReallyDelete::pump() { eventPump_.letEventsRun(); }

// Each failure the run reports is shown in its own error box.
void TfrmReallyDelete::failure(const QString& text) { showError(text); }

}  // namespace tessaly
