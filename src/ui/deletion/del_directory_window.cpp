// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/deletion/del_directory_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/count_texts.h"
#include "core/common/dialogs.h"
#include "core/common/text_routines.h"
#include "core/deletion/trash_question.h"
#include "core/safeharbor/safe_harbor.h"
#include "core/walk/freed_space.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "ui/archive/zip_options_window.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/elided_label.h"
#include "ui/common/help_topic.h"
#include "ui/common/wait_cursor.h"

namespace tessaly {
namespace {

// The minimum width of each action button, so that the three explanations start in one column.
constexpr int kButtonWidth = 170;
constexpr int kWindowWidth = 620;

// Marked for translation under this window's context and translated where used. kFolderToClean's
// translation is also compared in FormShow to decide the red colour.
const char* const kFolderToClean = QT_TRANSLATE_NOOP("TfrmDelDirectory", "Folder to clean: ");
const char* const kCountCaption = QT_TRANSLATE_NOOP("TfrmDelDirectory", "Count");
const char* const kNameCaption = QT_TRANSLATE_NOOP("TfrmDelDirectory", "Filename");

// One framed row: the button, and what it does to its right.
QFrame* actionRow(QPushButton* button, const QString& explanation, QWidget* parent, QWidget* extra = nullptr) {
  // Both the button and the extra widget are reparented into the frame, whatever parent they were
  // made with.
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* row = new QHBoxLayout(frame);
  button->setParent(frame);
  button->setMinimumWidth(kButtonWidth);
  row->addWidget(button, 0, Qt::AlignTop);
  auto* text = new QVBoxLayout;
  text->addWidget(wrappedText(explanation, frame));
  if (extra) {
    extra->setParent(frame);
    text->addWidget(extra);
  }
  row->addLayout(text, 1);
  return frame;
}

// A fixed vertical size keeps the status line one row tall as the window grows.
QLabel* statusPanel(QLabel* panel) {
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}

}  // namespace

// services_ is a copy holding references, so the protection check, zip path and trash must outlive
// the window.
TfrmDelDirectory::TfrmDelDirectory(const QString& folder, const FolderDeletionServices& services, QWidget* parent)
    : QDialog(parent), folder_(folder), services_(services) {
  setObjectName(QStringLiteral("frmDelDirectory"));
  setWindowTitle(folderDeletionCaption());
  setHelpTopic(this, QStringLiteral("folder-deletion.html"));

  auto* layout = new QVBoxLayout(this);
  lblTop = new QLabel(QCoreApplication::translate("TfrmDelDirectory", kFolderToClean), this);
  lblTop->setWordWrap(true);
  // A long path is elided rather than widening the window.
  lblDirectory = new ElidedLabel(platform::displayPath(folder_), this);
  lblDirectory->setAlignment(Qt::AlignCenter);
  lblDirectory->setWordWrap(true);
  lblFrees = new QLabel(this);
  lblFrees->setObjectName(QStringLiteral("lblFrees"));
  lblFrees->setAlignment(Qt::AlignCenter);
  lblFrees->setWordWrap(true);
  layout->addWidget(lblTop);
  layout->addWidget(lblDirectory);
  layout->addWidget(lblFrees);

  // The delete, trash and zip rows sit in one widget, so a single setEnabled locks all three
  // during a run. The Cancel row sits outside it and stays usable.
  runButtons_ = new QWidget(this);
  auto* rows = new QVBoxLayout(runButtons_);
  rows->setContentsMargins(0, 0, 0, 0);
  btDelete = hintedButton(tr("&Delete folder"), tr("Delete the files shown above.  Cannot be undeleted."), this);
  rows->addWidget(actionRow(
      btDelete,
      tr("All files and sub-folders are deleted.  Files cannot be recovered.  Hard disk space immediately freed up."),
      runButtons_));
  btRecycle = hintedButton(tr("&Send files to trash"),
                           tr("Send to trash.  Trash can be emptied later.  Files can be recovered."), this);
  rows->addWidget(actionRow(btRecycle,
                            tr("All files sent to the trash which can be emptied later. Files may be "
                               "recovered.  Hard disk space is not freed up until the trash is emptied.."),
                            runButtons_));
  btZip = hintedButton(tr("&Zip up folder"), tr("Compress files into a ZIP file"), this);
  cbDelete = new QCheckBox(tr("Delete files &after zipping them up"), this);
  // Checked by default; it is read at the start of each run.
  cbDelete->setChecked(true);
  rows->addWidget(actionRow(
      btZip,
      tr("All files and sub-folders are zipped up (compressed).  Files can be recovered using the UnZip option on the "
         "main menu or by using an appropriate UNZIP utility such as unzip, 7-Zip or the desktop's archive manager."),
      runButtons_, cbDelete));
  layout->addWidget(runButtons_);
  BitBtn3 = hintedButton(tr("&Cancel"), tr("Cancel. Do not delete."), this);
  layout->addWidget(actionRow(BitBtn3, tr("Cancel operation."), this));
  layout->addStretch(1);

  auto* status = new QHBoxLayout;
  pnlCount = statusPanel(new QLabel(QCoreApplication::translate("TfrmDelDirectory", kCountCaption), this));
  // Wide enough for eight digits, so the panel does not grow as the count rises.
  pnlCount->setMinimumWidth(pnlCount->fontMetrics().horizontalAdvance(QStringLiteral("99999999")));
  // Each file's path passes through here during a run: elided, it never widens the window.
  pnlName = statusPanel(new ElidedLabel(QCoreApplication::translate("TfrmDelDirectory", kNameCaption), this));
  Gauge1 = new QProgressBar(this);
  // 0 to 100 matches the itemPercent that report passes in.
  Gauge1->setRange(0, 100);
  Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
  // Shown only while report gets a percentage below 100.
  Gauge1->hide();
  status->addWidget(pnlCount);
  status->addWidget(pnlName, 1);
  status->addWidget(Gauge1);
  layout->addLayout(status);

  connect(btDelete, &QPushButton::clicked, this, &TfrmDelDirectory::btDeleteClick);
  connect(btRecycle, &QPushButton::clicked, this, &TfrmDelDirectory::btRecycleClick);
  connect(btZip, &QPushButton::clicked, this, &TfrmDelDirectory::btZipClick);
  connect(BitBtn3, &QPushButton::clicked, this, &TfrmDelDirectory::BitBtn3Click);
  // The explanations wrap: the height follows from the width, which the size hint ignores.
  resize(kWindowWidth, heightForWidth(kWindowWidth));
}

TfrmDelDirectory::~TfrmDelDirectory() = default;

void TfrmDelDirectory::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The checks and the size count run on the first show only.
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TfrmDelDirectory::FormShow() {
  recycleMode_ = false;
  runInProgress_ = false;
  resetCancel();
  // reason starts as NotProtected and is read afterwards as filled in by the exception-list call.
  int reason = NotProtected;
  services_.protection.isInExceptionList(folder_, false, &reason);
  const FolderHarbor harbor(folder_, platform::resolvedPath(folder_), services_.harbor);
  QString top = QCoreApplication::translate("TfrmDelDirectory", kFolderToClean);
  // Protection of the folder itself is reported before harbor entries inside it. Of those, only
  // the first entry's reason is shown.
  if (reason != NotProtected)
    top = tr("This folder should not be deleted since it is ") + exceptionReasonText(reason);
  else if (!harbor.entriesInside().isEmpty())
    top = tr("A folder inside this one should not be deleted since it is ") +
          exceptionReasonText(harbor.entriesInside().first().reason);
  lblTop->setText(top);
  // Red whenever the heading differs from the plain caption, that is, whenever a warning replaced
  // it.
  lblTop->setStyleSheet(top == QCoreApplication::translate("TfrmDelDirectory", kFolderToClean)
                            ? QString()
                            : QStringLiteral("color: red;"));
  // The freed-space count walks the folder tree under a wait cursor, with a local Progress that
  // nothing displays.
  Progress progress;
  const WaitCursor wait;
  lblFrees->setText(tr("Deleting frees up to %1 on the disk; a file that keeps a name outside the folder frees "
                       "nothing.")
                        .arg(byteCountText(diskBytesFreedByRemovingFolder(folder_, progress))));
  // The line came after the window took its height: room for it, the texts below unclipped.
  resize(width(), std::max(height(), heightForWidth(width())));
}

void TfrmDelDirectory::btDeleteClick() {
  zipMode_ = false;
  recycleMode_ = false;
  StartTheDeletionProcess(RemovalMethod::Delete);
}

void TfrmDelDirectory::btRecycleClick() {
  const QString question = trashQuestion();
  // No is the default. Any answer but Yes clears both modes and runs nothing.
  if (dialogs().ask(MessageStyle::Question, windowTitle(), question, AnswerSet::YesNo, Answer::No) != Answer::Yes) {
    zipMode_ = false;
    recycleMode_ = false;
    return;
  }
  recycleMode_ = true;
  zipMode_ = false;
  StartTheDeletionProcess(RemovalMethod::Trash);
}

void TfrmDelDirectory::btZipClick() {
  zipMode_ = true;
  recycleMode_ = false;
  // The options dialog is given the shared zip path reference, and the archive below uses the same
  // reference after it closes.
  TfrmZipOptions options(services_.defaultZipPath, this);
  // A declined options dialog ends here without a run.
  if (!desktopServices().runZipOptions(options)) return;
  const ArchiveRunOptions archive{
      services_.defaultZipPath, kFolderArchiveTag, options.comment(), QDateTime::currentDateTime(), {}};
  StartTheDeletionProcess(RemovalMethod::Zip, archive);
}

// The run is synchronous. The window, as the Progress, gets report, pump and failure calls until
// runFolderDeletion returns.
void TfrmDelDirectory::StartTheDeletionProcess(RemovalMethod kind, const ArchiveRunOptions& archive) {
  FolderRunRequest request;
  request.folder = folder_;
  request.kind = kind;
  request.deleteAfterZip = cbDelete->isChecked();
  request.archive = archive;
  runInProgress_ = true;
  // A cancel left over from an earlier run is cleared, so it cannot stop this one.
  resetCancel();
  runButtons_->setEnabled(false);
  // No wait cursor: the window stays live, and its questions and Cancel want the pointer.
  FolderRunServices services{&services_.protection, services_.harbor, &services_.trash};
  report_ = runFolderDeletion(request, services, *this);
  Gauge1->hide();
  runButtons_->setEnabled(true);
  runInProgress_ = false;
  // The status panels go back to their captions after the run.
  pnlCount->setText(QCoreApplication::translate("TfrmDelDirectory", kCountCaption));
  pnlName->setText(QCoreApplication::translate("TfrmDelDirectory", kNameCaption));
  // A run that never started leaves the window open for another choice.
  if (!report_.started) return;
  const QString text = folderRunReportText(report_);
  if (!text.isEmpty()) showInfo(text);
  // QDialog::reject is called directly, skipping the override, so no abort question is asked.
  if (cancelled())
    QDialog::reject();
  else
    accept();
}

void TfrmDelDirectory::BitBtn3Click() {
  // With no run going, Cancel simply closes the window as rejected. During a run this is reached
  // only through pump letting events in.
  if (!runInProgress_) {
    QDialog::reject();
    return;
  }
  // No lets the run go on: Yes, which stops it, is the safe answer.
  if (dialogs().ask(MessageStyle::Question, windowTitle(), tr("Really abort?  Folders may be partially deleted!"),
                    AnswerSet::YesNo, Answer::Yes) == Answer::Yes)
    cancel();
}

// Escape and the title bar's close button mean the same as Cancel.
void TfrmDelDirectory::reject() { BitBtn3Click(); }

void TfrmDelDirectory::report(const ProgressStatus& status) {
  // An empty item leaves the count and name alone, so a percent-only report updates just the
  // gauge.
  if (!status.item.isEmpty()) {
    pnlCount->setText(QString::number(status.itemsDone));
    pnlName->setText(platform::displayPath(status.item));
  }
  // A negative percent leaves the gauge untouched. 45 shows it at 45; 100 hides it.
  if (status.itemPercent >= 0) {
    Gauge1->setValue(status.itemPercent);
    Gauge1->setVisible(status.itemPercent < 100);
  }
  // Pumping after each report repaints the window and lets a Cancel click through while the run
  // continues.
  pump();
}

void TfrmDelDirectory::pump() { pump_.letEventsRun(); }

// Each failure gets its own error box, and the run goes on after it is closed.
void TfrmDelDirectory::failure(const QString& text) { showError(text); }

}  // namespace tessaly
