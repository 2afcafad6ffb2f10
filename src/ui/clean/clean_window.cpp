// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clean/clean_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clean/temporary_scan.h"
#include "core/common/text_routines.h"
#include "platform/host_path.h"
#include "ui/common/accessible_names.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/panel_scroll_area.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/sort_menu.h"
#include "ui/grid/window_sizing.h"
#include "ui/lists/pattern_list_view.h"
#include "ui/lists/pattern_list_window.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"

namespace tessaly {
namespace {

// Translated in the "TfrmClean" context where it is used, as with the other QT_TRANSLATE_NOOP
// strings of this file.
const char* const kCaption = QT_TRANSLATE_NOOP("TfrmClean", "Find and delete temporary files");
const QString kHelpPage = QStringLiteral("quick-clean.html");
// The button spacing is used both between the buttons and for the top panel's left, top and bottom
// margins, while the right margin is kDriveListMargin.
constexpr int kButtonSpacing = 3;    // between the buttons of the top panel, and from its left edge
constexpr int kDriveListMargin = 8;  // right of the drive list
constexpr int kPatternColumnWidth = 70;
// How the top panel's width is shared between the patterns with the buttons and the drives.
constexpr int kPatternsStretch = 3;
// With 3 to 2, of 500 spare pixels the patterns column gets 300 and the drive list 200.
constexpr int kDrivesStretch = 2;
constexpr QSize kPatternListSize{300, 110};
constexpr QSize kLinuxListSize{260, 110};
constexpr int kLinuxPatternColumnWidth = 130;
constexpr QSize kDriveListSize{220, 110};
constexpr QSize kDesignSize{780, 520};

// In the grid the file name column is where marks go and what the highlight uses. Delete marks a
// row, "Run" is the open command, and "TempClean" goes with the files to the deletion window.
MarkedGridSettings quickCleanGrid() {
  MarkedGridSettings settings;
  settings.columns = quickCleanColumns();
  settings.markColumn = FileNameColumn;
  settings.highlight = MarkedGridSettings::Highlight{FileNameColumn, true};
  settings.archiveTag = QStringLiteral("TempClean");
  settings.deleteKeyMarks = true;
  settings.openCaption = QCoreApplication::translate("TfrmClean", "Run");
  return settings;
}

// Six sorts; the size, date and on-disk entries compare numbers or dates, the name and type
// entries compare text.
std::vector<SortCommand> quickCleanSorts() {
  return {{QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Size")), SizeColumn, SortKey::Number, true},
          {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Date")), ModifiedColumn, SortKey::Date, true},
          {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Access date")), AccessColumn, SortKey::Date, true},
          {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Name")), FileNameColumn, SortKey::Text, false},
          {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&Type")), TypeColumn, SortKey::Text, false},
          {QStringLiteral(QT_TRANSLATE_NOOP("SortCommand", "&On disk")), OnDiskColumn, SortKey::Number, true}};
}

// A button of the top panel, named for the tests and the keyboard checks.
QPushButton* panelButton(const char* name, const char* caption, const char* hint, QWidget* parent) {
  // The caption and hint come in as QT_TR_NOOP literals and are translated here in the TfrmClean
  // context. The object name lets the buttons be found by name.
  QPushButton* button = hintedButton(TfrmClean::tr(caption), TfrmClean::tr(hint), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// The window's position is kept in tessaly.ini under "frmMods" and restored by FormShow.
TfrmClean::TfrmClean(QWidget* parent)
    : QDialog(parent), placement_(*this, {QStringLiteral("tessaly.ini"), QString(), QStringLiteral("frmMods")}) {
  nameControlsFromCaptions(this);
  setWindowTitle(QCoreApplication::translate("TfrmClean", kCaption));
  pnlTop = new QWidget(this);
  panelArea_ = new PanelScrollArea(pnlTop, this);
  PickList1 = new PatternListView(pnlTop);
  PickList1->setObjectName(QStringLiteral("PickList1"));
  PickList1->setToolTip(tr("File extensions/types of temporary files"));
  PickList1->setColumnWidth(0, kPatternColumnWidth);
  PickList1->setMinimumSize(kPatternListSize);
  PickList2 = new PatternListView(pnlTop);
  PickList2->setObjectName(QStringLiteral("PickList2"));
  PickList2->setToolTip(
      tr("Linux junk: editor backups, swap and lock files, core dumps, partial downloads, and the "
         "thumbnail cache, the trash and each application's cache folder"));
  PickList2->setColumnWidth(0, kLinuxPatternColumnWidth);
  PickList2->setMinimumSize(kLinuxListSize);
  // The Linux list is filled once from fixed patterns followed by the junk folder lines, unlike
  // PickList1, which is read from the stored pattern lines.
  PickList2->lines().setLines(linuxJunkPatternLines() + junkFolderLines());
  pckDrive = new DriveCheckList(pnlTop);
  pckDrive->setMinimumSize(kDriveListSize);

  const auto button = [this](const char* name, const char* caption, const char* hint) {
    return panelButton(name, caption, hint, pnlTop);
  };
  btScan = button("btScan", QT_TR_NOOP("&Start"), QT_TR_NOOP("Start scanning for temporary files"));
  btClose = button("btClose", QT_TR_NOOP("Close"), QT_TR_NOOP("Close window"));
  btAbort = button("btAbort", QT_TR_NOOP("&Abort"), QT_TR_NOOP("Abort scan"));
  btMark =
      button("btMark", QT_TR_NOOP("&Mark"), QT_TR_NOOP("Mark file for deletion (double click on grid also works)"));
  btDelete = button("btDelete", QT_TR_NOOP("C&lean?"), QT_TR_NOOP("Clean up marked files"));
  btOptions = button("btOptions", QT_TR_NOOP("&Options"), QT_TR_NOOP("Right click on grid for same options"));
  btBrowse = button("btBrowse", QT_TR_NOOP("&Browse"), QT_TR_NOOP("Browse this file and folder"));
  btDetails = button("btDetails", QT_TR_NOOP("&Details"), QT_TR_NOOP("View more file details"));
  btEdit = button("btEdit", QT_TR_NOOP("Add/D&elete"), QT_TR_NOOP("Add, delete temporary file extensions"));

  MarkedGridSettings gridSettings = quickCleanGrid();
  // Called when the grid prints, so the title lists the drives ticked at that moment.
  gridSettings.printTitle = [this] { return printTitle(); };
  grid = new MarkedGrid(std::move(gridSettings), this);
  grid->setObjectName(QStringLiteral("grid"));
  grid->setToolTip(tr("Double click to mark for deletion"));
  pnlSel = new QLabel(this);
  pnlSel->setObjectName(QStringLiteral("pnlSel"));
  pnlSel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The sort menu must exist before buildMenus, which adds it to the popup menu, and the grid must
  // exist before both.
  sortMenu_ = new SortMenu(*grid, quickCleanSorts(), this);
  buildMenus();
  // Created after buildMenus because PopupMenu1 is one of the controls handed to the controller.
  scan_ = new ScanController(this, {.startButtons = {btScan},
                                    .closeButton = btClose,
                                    .driveList = pckDrive,
                                    .optionControls = {btEdit},
                                    .menus = {PopupMenu1},
                                    .resultButtons = {btMark, btDelete, btOptions, btBrowse, btDetails},
                                    .abortButton = btAbort,
                                    .busyArea = grid});
  connect(scan_, &ScanController::reported, pnlSel,
          [this](const ProgressStatus& status) { pnlSel->setText(platform::displayPath(status.item)); });
  layOutWindow();
  setHelpTopic(this, kHelpPage);

  // btEditClick calls this and then rereads the stored patterns, so edits made in the pattern
  // window show in PickList1.
  editPatterns = [this] { TfrmTempFiles(this).exec(); };
  grid->topPanel()->setPanel(panelArea_);

  connect(btScan, &QPushButton::clicked, this, &TfrmClean::btScanClick);
  connect(btClose, &QPushButton::clicked, this, &TfrmClean::reject);
  connect(btMark, &QPushButton::clicked, grid, &MarkedGrid::markCurrentAndAdvance);
  connect(btDelete, &QPushButton::clicked, grid, &MarkedGrid::handOver);
  connect(btEdit, &QPushButton::clicked, this, &TfrmClean::btEditClick);
  dropMenuBelow(btOptions, PopupMenu1);
  connect(btBrowse, &QPushButton::clicked, this, &TfrmClean::btBrowseClick);
  connect(btDetails, &QPushButton::clicked, grid, &MarkedGrid::showCurrentDetails);
  connect(grid, &MarkedGrid::counterChanged, pnlSel, &QLabel::setText);
  connect(grid, &MarkedGrid::cleanEnabledChanged, btDelete, &QPushButton::setEnabled);
  fillDriveList(*pckDrive, DriveListUse::ScanningTools, true);
}

TfrmClean::~TfrmClean() = default;

void TfrmClean::buildMenus() {
  SelectAll1 = new QAction(tr("Select All"), this);
  DeselectAll1 = new QAction(tr("Deselect All"), this);
  connect(SelectAll1, &QAction::triggered, this, [this] { selectAllExtensions(true); });
  connect(DeselectAll1, &QAction::triggered, this, [this] { selectAllExtensions(false); });
  PickList1->setContextMenuPolicy(Qt::ActionsContextMenu);
  PickList1->addActions({SelectAll1, DeselectAll1});
  SelectAll2 = new QAction(tr("Select All"), this);
  DeselectAll2 = new QAction(tr("Deselect All"), this);
  connect(SelectAll2, &QAction::triggered, this, [this] { selectAllLinuxJunk(true); });
  connect(DeselectAll2, &QAction::triggered, this, [this] { selectAllLinuxJunk(false); });
  PickList2->setContextMenuPolicy(Qt::ActionsContextMenu);
  PickList2->addActions({SelectAll2, DeselectAll2});

  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(grid->detailsAction());
  PopupMenu1->addAction(grid->highlightAction());
  PopupMenu1->addAction(grid->sizeUnitsAction());
  PopupMenu1->addAction(grid->showLengthsAction());
  // Adds a folder to the drive list so it can be scanned like a drive.
  AddFolder1 = PopupMenu1->addAction(tr("Add a folder to the list of drives"), this, &TfrmClean::addFolderToDrives);
  sortMenu_->addTo(PopupMenu1->addMenu(tr("Sort")));
  QMenu* mark = PopupMenu1->addMenu(tr("Mark"));
  mark->addAction(grid->markAllAction());
  // The grid's own action is renamed here and stays renamed for every other use.
  grid->unmarkAllAction()->setText(tr("Unmark All"));
  mark->addAction(grid->unmarkAllAction());
  QMenu* resize = PopupMenu1->addMenu(tr("Resize"));
  resize->addAction(grid->topPanel()->shrinkAction());
  resize->addAction(grid->topPanel()->restoreAction());
  PopupMenu1->addAction(grid->openAction());
  PopupMenu1->addAction(grid->viewAction());
  grid->reports()->addTo(PopupMenu1);

  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // Right-clicks do nothing until a search has found files and while a search runs.
  connect(grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu belongs to the grid once a search has listed files.
    if (tempFilesFound_ > 0 && !scanning()) PopupMenu1->popup(grid->viewport()->mapToGlobal(at));
  });
}

void TfrmClean::layOutWindow() {
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(kButtonSpacing);
  for (QPushButton* button : {btScan, btClose, btAbort, btMark, btDelete, btOptions, btBrowse, btDetails})
    buttons->addWidget(button);
  buttons->addStretch();

  auto* patterns = new QHBoxLayout;
  patterns->addWidget(PickList1, 1);
  auto* editColumn = new QVBoxLayout;
  editColumn->addWidget(btEdit);
  editColumn->addStretch();
  patterns->addLayout(editColumn);
  patterns->addWidget(PickList2, 1);

  auto* left = new QVBoxLayout;
  left->addLayout(buttons);
  left->addLayout(patterns, 1);

  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(kButtonSpacing, kButtonSpacing, kDriveListMargin, kButtonSpacing);
  top->addLayout(left, kPatternsStretch);
  top->addWidget(pckDrive, kDrivesStretch);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panelArea_);
  layout->addWidget(grid, 1);
  layout->addWidget(pnlSel);
  resize(kDesignSize);
}

void TfrmClean::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

// Patterns are read before everything is selected, so the selection covers the freshly read lines.
// The result buttons stay hidden until a search finds files. The minimum size comes from the top
// panel's size hint, and restoring the placement last lets the saved geometry win over the design
// size.
void TfrmClean::FormShow() {
  ReadInFromDisk();
  selectAllExtensions(true);
  selectAllLinuxJunk(true);
  ClearGrid();
  for (QWidget* hidden : {btOptions, btBrowse, btDetails, btAbort, btMark, btDelete}) hidden->hide();
  pnlSel->clear();
  const QSize panel = pnlTop->sizeHint();
  applyMinimumWindowSize(this, panel.width(), panel.height());
  placement_.restore();
}

void TfrmClean::ReadInFromDisk() { PickList1->lines().setLines(readQuickCleanPatternLines()); }

void TfrmClean::selectAllExtensions(bool selected) {
  if (selected) {
    PickList1->selectAll();
  } else {
    PickList1->clearSelection();
  }
}

void TfrmClean::selectAllLinuxJunk(bool selected) {
  if (selected) {
    PickList2->selectAll();
  } else {
    PickList2->clearSelection();
  }
}

namespace {

QStringList selectedLines(const PatternListView& list) {
  QStringList lines;
  for (const QModelIndex& index : list.selectionModel()->selectedRows()) lines.append(list.lineTexts()[index.row()]);
  return lines;
}

}  // namespace

QStringList TfrmClean::selectedPatternLines() const { return selectedLines(*PickList1); }

QStringList TfrmClean::selectedLinuxLines() const { return selectedLines(*PickList2); }

// Besides emptying the grid, the sort menu is reset to show size as the current sort.
void TfrmClean::ClearGrid() {
  grid->clearRows();
  sortMenu_->showSortedBy(SortBySize, true);
}

bool TfrmClean::scanning() const { return scan_->running(); }

void TfrmClean::btScanClick() {
  // A second click while a search runs is ignored.
  if (scanning()) return;
  QuickCleanChoice choice{.patternLines = selectedPatternLines()};
  for (const QString& line : selectedLinuxLines()) {
    // Lines that name a junk folder kind are searched as folders; every other selected Linux line
    // is passed on as a pattern line.
    if (const std::optional<JunkFolderKind> kind = junkFolderKindOf(line)) {
      choice.junkFolders.append(*kind);
    } else {
      choice.linuxLines.append(line);
    }
  }
  // Fails only when nothing is selected in either list, though the message names extensions.
  if (choice.isEmpty()) {
    showError(tr("Select at least one file extension"));
    return;
  }
  ClearGrid();
  // Reset so an aborted or empty search does not leave the previous count behind for the context
  // menu.
  tempFilesFound_ = 0;
  grid->setFocus();
  scan_->run([&](Progress& progress) {
    TemporaryFileScan scan(choice, progress);
    scan.run(pckDrive->tickedRoots());
    tempFilesFound_ = scan.tempFilesFound();
    if (tempFilesFound_ > 0) {
      grid->showTable(scan.table());
      sortMenu_->showSortedBy(SortBySize, true);
    }
    pnlSel->clear();
    // The result tells the controller whether files were found.
    return tempFilesFound_ > 0;
  });
  if (tempFilesFound_ > 0) {
    // Cleaning stays disabled until something is marked; the grid's cleanEnabledChanged signal
    // switches it back on.
    btDelete->setEnabled(false);
    // Shows the count with thousands grouped, e.g. 12345 is shown as "12,345 tempfiles found"
    // where the grouping character is a comma.
    pnlSel->setText(formatThousands(tempFilesFound_) + tr(" tempfiles found"));
  }
}

void TfrmClean::btEditClick() {
  editPatterns();
  ReadInFromDisk();
}

void TfrmClean::btBrowseClick() {
  const QModelIndex current = grid->currentIndex();
  // Nothing happens without a current row or when the row has no file path.
  if (!current.isValid()) return;
  const QString path = grid->table().filePath(current.row());
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  // The pattern is left empty, which the browse window shows as "*.*", and the file's name is
  // passed along with its folder.
  desktopServices().browseFolder({file.absolutePath(), {}, file.fileName()}, this);
}

void TfrmClean::addFolderToDrives() { addFolderToDriveList(*pckDrive, DriveListUse::ScanningTools); }

QString TfrmClean::printTitle() const {
  QString title = tr("Temporary files on drive(s) ");
  // Each ticked root is followed by a blank, e.g. roots "/" and "/home" give "Temporary files on
  // drive(s) / /home " with a trailing blank.
  for (const WalkRoot& root : pckDrive->tickedRoots()) title += platform::displayPath(root.path) + u' ';
  return title;
}

// Escape and the title bar's close button stop a running search first; the window stays.
void TfrmClean::reject() {
  // When a running search was stopped the window stays open; only a second request closes it.
  if (scan_->stop()) return;
  QDialog::reject();
}

}  // namespace tessaly
