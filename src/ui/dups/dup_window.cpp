// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/dup_window.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/common/file_types.h"
#include "core/dups/report_title.h"
#include "core/search/duplicate_search.h"
#include "core/search/result_rows.h"
#include "platform/host_path.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/panel_scroll_area.h"
#include "ui/dups/dup_compare_window.h"
#include "ui/dups/hints_off.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/sort_menu.h"
#include "ui/grid/window_sizing.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"

namespace tessaly {
namespace {

const QString kAllFiles = QStringLiteral("*.*");
// Set at the end of the constructor; placement_.restore() in FormShow runs later, on the first
// show.
const QSize kStartSize(900, 540);    // room for every column on first use
constexpr int kButtonGap = 3;        // between the buttons of the row, and before the first
constexpr int kDriveListMargin = 8;  // between the drive list and the window's right edge
constexpr int kDriveListWidth = 230;
// Visible lines of the pattern drop-down before it scrolls.
constexpr int kPatternListLines = 14;

// Column indices of the duplicates grid; gridSettings marks on the file name column and highlights
// by the folder column.
enum DupColumn { FilenameColumn, DupSizeColumn, ModifiedColumn, TimeColumn, AccessColumn, FolderColumn, TypeColumn };
// The file hogs grid both marks and highlights on its column 4.
constexpr int kHogsPathColumn = 4;

// Picks the columns, mark column and highlight for the window's mode; the constructor adds
// printTitle afterwards.
MarkedGridSettings gridSettings(bool findDups) {
  MarkedGridSettings settings;
  settings.archiveTag = QStringLiteral("Duplicates");
  if (findDups) {
    settings.columns = duplicateColumns();
    settings.markColumn = FilenameColumn;
    settings.highlight = MarkedGridSettings::Highlight{FolderColumn, false};
  } else {
    settings.columns = fileHogsColumns();
    settings.markColumn = kHogsPathColumn;
    settings.highlight = MarkedGridSettings::Highlight{kHogsPathColumn, true};
  }
  return settings;
}

// The grid before a search: the headings and one empty row.
FileTable emptyResults(bool findDups) {
  // A table with no found files and a single kNoFile entry, so the headings and one row show;
  // ClearGrid and a search that finds nothing both use it.
  return FileTable(std::make_shared<const FoundFiles>(), findDups ? duplicateColumns() : fileHogsColumns(),
                   {ResultEntry{kNoFile}});
}

// Both size boxes share the range 0 to kLargestSizeNumber and start at kDefaultSizeNumber, which
// FormShow also resets them to.
QSpinBox* sizeNumber(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, kLargestSizeNumber);
  box->setValue(kDefaultSizeNumber);
  return box;
}

}  // namespace

TfrmDup::TfrmDup(bool findDups, TfrmDupCompare* pairs, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      findDups_(findDups),
      pairs_(pairs),
      placement_(*this, {QStringLiteral("tessaly.ini"),
                         findDups ? QStringLiteral("frmDups") : QStringLiteral("frmMods"), QStringLiteral("frmMods")}) {
  setObjectName(QStringLiteral("frmDup"));
  setWindowTitle(findDups_ ? tr("Find and delete duplicate files") : tr("Find and delete file hogs"));

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // buildSettings must come first: it gives Panel1 the vertical layout that buildButtons casts and
  // appends its button row to.
  buildSettings(Panel1);
  buildButtons(Panel1);
  panelArea_ = new PanelScrollArea(Panel1, this);

  // The lambda reads the controls at print time, so the title matches the settings as they stand
  // when printing.
  MarkedGridSettings settings = gridSettings(findDups_);
  settings.printTitle = [this] { return printTitle(); };
  grid = new MarkedGrid(std::move(settings), this);
  grid->setObjectName(QStringLiteral("grid"));
  grid->setToolTip(tr("Double click to mark for deletion, right click for options"));
  if (findDups_) {
    // Duplicates only: the grouping comes from groupStarts_ of the last search, and the matchMode_
    // held since then decides whether groups are copied as same-contents groups.
    grid->markedGroups = [this] {
      return copyGroupsWithMarks(grid->table(), groupStarts_, matchMode_ == MatchMode::SameContents,
                                 [this](const QString& path) { return grid->marks().contains(path); });
    };
  }
  grid->topPanel()->setPanel(panelArea_);
  // The grid's mark counter and its clean state drive the status label and "C&lean?".
  connect(grid, &MarkedGrid::counterChanged, this, [this](const QString& text) { pnlSel->setText(text); });
  connect(grid, &MarkedGrid::cleanEnabledChanged, this, [this](bool enabled) { btDelete->setEnabled(enabled); });
  sortMenu = new SortMenu(*grid, hogSorts(), hogSortDirections(), this);
  sortMenu->setFewestRows(2);
  // Heading sorts only for the file hogs grid, which is also the only mode whose Sort submenu
  // stays visible in buildMenu.
  sortMenu->setHeadingsSort(!findDups_);

  pnlSel = new QLabel(this);
  pnlSel->setObjectName(QStringLiteral("pnlSel"));
  pnlSel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Plain text, so a path that looks like markup is shown as it is.
  pnlSel->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panelArea_);
  layout->addWidget(grid, 1);
  layout->addWidget(pnlSel);

  // buildMenu needs grid and sortMenu to exist, and must run before the ScanController below,
  // which is handed PopupMenu1.
  buildMenu();
  // In file hogs mode btCompare is left out of the result buttons, so it stays as FormShow hid it.
  scan_ = new ScanController(
      this, {.startButtons = {btScan},
             .closeButton = btClose,
             .driveList = pckDrive,
             .optionControls = {num1, num2, cbKB1, cbWildCard, rbLarger, rbSmaller, rbBetween, cbDup},
             .menus = {PopupMenu1},
             .resultButtons = findDups_ ? QList<QWidget*>{btMark, btDelete, btOptions, btBrowse, btDetails, btCompare}
                                        : QList<QWidget*>{btMark, btDelete, btOptions, btBrowse, btDetails},
             .abortButton = btAbort,
             .busyArea = grid});
  // The walk's folders, then the phases of "Same contents".
  connect(scan_, &ScanController::reported, this, [this](const ProgressStatus& status) {
    // An empty phase means the folder walk, shown as the item's display path; any other phase is a
    // "Same contents" step described by contentProgressText.
    pnlSel->setText(status.phase.isEmpty() ? platform::displayPath(status.item) : contentProgressText(status));
  });

  fillDriveList(*pckDrive, DriveListUse::ScanningTools, true);
  setHelpTopic(this, findDups_ ? QStringLiteral("duplicates.html") : QStringLiteral("file-hogs.html"));
  resize(kStartSize);
}

TfrmDup::~TfrmDup() {
  // Before this window goes, the pair window, when there is one, hides and returns to its home
  // owner.
  if (pairs_) pairs_->leave(*this);
}

void TfrmDup::buildSettings(QWidget* panel) {
  rbLarger = new QRadioButton(tr("Lar&ger or equal to"), panel);
  rbSmaller = new QRadioButton(tr("Small&er or equal to"), panel);
  rbBetween = new QRadioButton(tr("&In between"), panel);
  rbLarger->setChecked(true);
  // toggled fires for the button losing the check and for the one gaining it, so rbLargerClick may
  // run twice per switch; it only reads the checked state, so both calls agree.
  for (QRadioButton* condition : {rbLarger, rbSmaller, rbBetween})
    connect(condition, &QRadioButton::toggled, this, &TfrmDup::rbLargerClick);

  num1 = sizeNumber(panel);
  num1->setAccessibleName(tr("Size"));
  num2 = sizeNumber(panel);
  num2->setAccessibleName(tr("Second size"));
  cbKB1 = new QComboBox(panel);
  // sizeUnit() casts the current index to SizeUnit, so these items must stay in SizeUnit's order.
  cbKB1->addItems(sizeUnitTexts());
  cbKB1->setAccessibleName(tr("Unit of the sizes"));
  lblAnd = new QLabel(tr("a&nd"), panel);
  lblAnd->setBuddy(num2);

  Label3 = new QLabel(tr("Ma&tching"), panel);
  cbWildCard = new QComboBox(panel);
  cbWildCard->setEditable(true);
  cbWildCard->setMaxVisibleItems(kPatternListLines);
  cbWildCard->setToolTip(tr("Wildcard pattern for matching file types"));
  // Typed patterns are used as typed but never added to the list.
  cbWildCard->setInsertPolicy(QComboBox::NoInsert);
  Label3->setBuddy(cbWildCard);
  lblWild = new QLabel(panel);
  // Each edit updates lblWild with the description of the pattern's file type.
  connect(cbWildCard, &QComboBox::editTextChanged, this, &TfrmDup::cbWildCardChange);

  lblDup = new QLabel(tr("D&uplicates matching on : "), panel);
  cbDup = new QComboBox(panel);
  cbDup->addItems(matchModeItems());
  lblDup->setBuddy(cbDup);

  pckDrive = new DriveCheckList(panel);
  pckDrive->setFixedWidth(kDriveListWidth);

  auto* settings = new QGridLayout;
  settings->addWidget(rbLarger, 0, 0);
  settings->addWidget(rbSmaller, 1, 0);
  settings->addWidget(rbBetween, 2, 0);
  settings->addWidget(num1, 0, 1);
  settings->addWidget(cbKB1, 0, 2);
  // "In between [first] and [second]": the second number and its "and" on the "In between" row.
  auto* secondNumber = new QHBoxLayout;
  secondNumber->addWidget(lblAnd);
  secondNumber->addWidget(num2, 1);
  // Column 1 of row 2, so the second size lines up under the first.
  settings->addLayout(secondNumber, 2, 1);
  settings->addWidget(Label3, 3, 0);
  settings->addWidget(cbWildCard, 3, 1, 1, 2);
  settings->addWidget(lblWild, 3, 3);
  settings->addWidget(lblDup, 4, 0);
  settings->addWidget(cbDup, 4, 1, 1, 3);
  // Only column 3, holding lblWild, takes spare width.
  settings->setColumnStretch(3, 1);

  auto* top = new QHBoxLayout;
  top->addLayout(settings, 1);
  top->addSpacing(kButtonGap * 2);
  top->addWidget(pckDrive);

  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(kButtonGap, kButtonGap, kDriveListMargin, kButtonGap);
  panelLayout->addLayout(top, 1);
}

void TfrmDup::buildButtons(QWidget* panel) {
  // The tooltip is filled in by FormShow, where it depends on the mode.
  btScan = hintedButton(tr("&Start"), QString(), panel);
  // Enter in the window starts a search.
  btScan->setDefault(true);
  btClose = hintedButton(tr("Close"), tr("Close window"), panel);
  btAbort = hintedButton(tr("&Abort"), tr("Abort scan"), panel);
  btMark = hintedButton(tr("&Mark"), tr("Mark file for deletion (double click on grid also works)"), panel);
  btDelete = hintedButton(tr("C&lean?"), tr("Clean up marked files"), panel);
  btOptions = hintedButton(tr("&Options"), tr("Right click on grid for same options"), panel);
  btBrowse = hintedButton(tr("&Browse"), tr("Browse this file and folder"), panel);
  btDetails = hintedButton(tr("&Details"), tr("View more file details"), panel);
  btCompare = hintedButton(tr("P&airs"), tr("Compare file pairs"), panel);
  QFont bold = btCompare->font();
  bold.setBold(true);
  btCompare->setFont(bold);

  // "&Mark" takes the place of "&Abort" once a search is over; hidden buttons leave no gap.
  auto* row = new QHBoxLayout;
  row->setSpacing(kButtonGap);
  for (QPushButton* button : {btScan, btClose, btAbort, btMark, btDelete, btOptions, btBrowse, btDetails, btCompare})
    row->addWidget(button);
  row->addStretch();
  // Relies on buildSettings having given the panel a QVBoxLayout.
  static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);

  connect(btScan, &QPushButton::clicked, this, &TfrmDup::btScanClick);
  // Through reject, so a running search is stopped before the window closes.
  connect(btClose, &QPushButton::clicked, this, &TfrmDup::reject);
  connect(btDelete, &QPushButton::clicked, this, &TfrmDup::btDeleteClick);
  connect(btBrowse, &QPushButton::clicked, this, &TfrmDup::BrowseDirectory1Click);
  connect(btCompare, &QPushButton::clicked, this, &TfrmDup::btCompareClick);
}

void TfrmDup::buildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Details1 = grid->detailsAction();
  PopupMenu1->addAction(Details1);
  HighlightDups = grid->highlightAction();
  PopupMenu1->addAction(HighlightDups);
  PopupMenu1->addAction(grid->sizeUnitsAction());
  // Only the file hogs' grid lists what the files take on the disk.
  if (!findDups_) PopupMenu1->addAction(grid->showLengthsAction());
  PopupMenu1->addSeparator();
  AddFolder1 = PopupMenu1->addAction(tr("Add a folder to the list of drives"));
  connect(AddFolder1, &QAction::triggered, this, &TfrmDup::AddFolder1Click);
  PopupMenu1->addSeparator();

  QMenu* sorts = PopupMenu1->addMenu(tr("Sort"));
  Sort1 = sorts->menuAction();
  sortMenu->addTo(sorts);
  // The Sort submenu appears only in file hogs mode.
  Sort1->setVisible(!findDups_);

  QMenu* marks = PopupMenu1->addMenu(tr("Mark"));
  marks->addAction(grid->markAllAction());
  marks->addAction(grid->unmarkAllAction());
  QMenu* keepOne = marks->addMenu(tr("Mark all &but one in each group"));
  KeepOne1 = keepOne->menuAction();
  // "Mark all but one" needs duplicate groups, so only the duplicates mode shows it.
  KeepOne1->setVisible(findDups_);
  const std::pair<QString, KeepRule> keepItems[] = {{tr("Keep the &first listed"), KeepRule::FirstListed},
                                                    {tr("Keep the &newest"), KeepRule::Newest},
                                                    {tr("Keep the &oldest"), KeepRule::Oldest},
                                                    {tr("Keep the one in a f&older..."), KeepRule::InFolder}};
  for (const auto& [caption, rule] : keepItems)
    connect(keepOne->addAction(caption), &QAction::triggered, this, [this, rule = rule] { markAllButOne(rule); });
  QMenu* resize = PopupMenu1->addMenu(tr("Resize"));
  resize->addAction(grid->topPanel()->shrinkAction());
  resize->addAction(grid->topPanel()->restoreAction());
  PopupMenu1->addSeparator();
  Open1 = grid->openAction();
  View1 = grid->viewAction();
  PopupMenu1->addAction(Open1);
  PopupMenu1->addAction(View1);
  PopupMenu1->addSeparator();
  grid->reports()->addTo(PopupMenu1);

  // The same menu drops down under "&Options" and opens on a right click over the grid or the
  // drive list.
  dropMenuBelow(btOptions, PopupMenu1);
  connect(btMark, &QPushButton::clicked, grid, &MarkedGrid::markCurrentAndAdvance);
  connect(btDetails, &QPushButton::clicked, grid, &MarkedGrid::showCurrentDetails);
  showMenuOnRightClick(grid, PopupMenu1);
  showMenuOnRightClick(pckDrive, PopupMenu1);
}

void TfrmDup::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow runs only on the first show; later shows keep the results and settings.
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

void TfrmDup::FormShow() {
  cbKB1->setCurrentIndex(int(SizeUnit::KB));
  num1->setValue(kDefaultSizeNumber);
  num2->setValue(kDefaultSizeNumber);
  ClearGrid();
  // Result buttons and "&Abort" stay hidden until a search; "&Mark" then takes "&Abort"'s place in
  // the row.
  for (QPushButton* button : {btOptions, btBrowse, btDetails, btCompare, btAbort, btMark, btDelete}) button->hide();
  pnlSel->clear();
  lblDup->setVisible(findDups_);
  cbDup->setVisible(findDups_);
  btScan->setToolTip(findDups_ ? tr("Duplicates on file name only") : tr("Start scanning for file hogs"));
  rbLargerClick();

  const QRect panel = Panel1->geometry();
  // The minimum size is the panel's offset plus its preferred size, so every setting stays
  // reachable.
  applyMinimumWindowSize(this, panel.x() + Panel1->sizeHint().width(), panel.y() + Panel1->sizeHint().height());
  cbWildCard->clear();
  cbWildCard->addItems(registeredExtensions(true));
  cbWildCard->setCurrentText(kAllFiles);
  // Called explicitly so lblWild holds "All files" even if setting the text emits no change.
  cbWildCardChange();
  // Saved placement is restored last, after the minimum size is set.
  placement_.restore();
}

void TfrmDup::ClearGrid() {
  // groupStarts_ is cleared with the table so that the keep rules and marked groups never use
  // groups from an earlier search.
  grid->showTable(emptyResults(findDups_));
  groupStarts_.clear();
  sortMenu->tick(SortBySize);
  grid->setFocus();
}

// Folders go to the folder deletion window one by one; a group keeps one of them unless the
// user says otherwise, and No keeps every mark.
void TfrmDup::btDeleteClick() {
  // Only a duplicates search by folders asks; losing holds the groups whose folders would all be
  // marked.
  if (findDups_ && matchMode_ == MatchMode::SameFolders) {
    const std::vector<qsizetype> losing = folderGroupsLeftWithoutCopy(
        grid->table(), groupStarts_, [this](const QString& path) { return grid->marks().contains(path); });
    // The default is No, and any answer other than Yes cancels the whole hand-over.
    if (!losing.empty() &&
        dialogs().ask(MessageStyle::Warning, windowTitle(), lastFolderCopyQuestion(grid->table(), losing),
                      AnswerSet::YesNo, Answer::No) != Answer::Yes)
      return;
  }
  grid->handOver();
}

void TfrmDup::markAllButOne(KeepRule rule) {
  KeepChoice keep{rule, {}};
  if (rule == KeepRule::InFolder) {
    keep.folder = dialogs().chooseFolder(tr("Keep the file of each group inside this folder"), QString());
    // An empty folder, as from a cancelled chooser, leaves the marks unchanged.
    if (keep.folder.isEmpty()) return;
  }
  grid->markRows(rowsToMarkKeepingOne(grid->table(), groupStarts_, keep));
}

bool TfrmDup::searching() const { return scan_->running(); }

// Escape and the title bar's close button stop a running search first; the window stays.
void TfrmDup::reject() {
  if (scan_->stop()) return;
  QDialog::reject();
}

SizeCondition TfrmDup::sizeCondition() const {
  if (rbSmaller->isChecked()) return SizeCondition::SmallerOrEqual;
  if (rbBetween->isChecked()) return SizeCondition::Between;
  // With neither of the others checked, the condition is "larger or equal".
  return SizeCondition::LargerOrEqual;
}

SizeUnit TfrmDup::sizeUnit() const { return SizeUnit(cbKB1->currentIndex()); }

void TfrmDup::rbLargerClick() {
  const bool between = rbBetween->isChecked();
  lblAnd->setVisible(between);
  num2->setVisible(between);
}

void TfrmDup::cbWildCardChange() {
  const QString pattern = cbWildCard->currentText();
  // mid(1) drops the first character of the pattern, so "*.txt" is looked up as ".txt".
  lblWild->setText(pattern == kAllFiles ? tr("All files") : fileTypeDescription(pattern.mid(1)));
}

void TfrmDup::btScanClick() {
  // A click while searching is ignored.
  if (searching()) return;
  // An invalid size setting is reported and no search runs.
  const QString problem = checkSizeNumbers(sizeCondition(), num1->value(), num2->value());
  if (!problem.isEmpty()) {
    showError(problem);
    return;
  }
  // The mode is taken only at the start of a search, so btDeleteClick and markedGroups act on the
  // grid's real grouping even if cbDup changes afterwards.
  if (findDups_) matchMode_ = MatchMode(cbDup->currentIndex());
  // hintsOff lasts until btScanClick returns, through ClearGrid and the whole scan.
  const HintsOff hintsOff(this);
  ClearGrid();
  scan();
}

void TfrmDup::scan() {
  // The pair window's copy of the rows would no longer be this grid's.
  if (pairs_) pairs_->leave(*this);
  SearchSettings settings;
  settings.findDups = findDups_;
  settings.matchMode = matchMode_;
  settings.limits = sizeLimits(sizeCondition(), num1->value(), num2->value(), sizeUnit());
  settings.pattern = cbWildCard->currentText();
  // File hogs are measured by length only when the grid's "show lengths" action is checked.
  settings.hogsByLength = grid->showLengthsAction()->isChecked();
  DuplicateSearch search(settings);
  // The lambda reports whether anything was found; when run returns false, the button changes
  // below are skipped.
  const bool ran = scan_->run([&](Progress& progress) {
    search.scan(pckDrive->tickedRoots(), progress);
    grid->showTable(search.table().rows.empty() ? emptyResults(findDups_) : search.table());
    // Taken from the same search as the table just shown, so the group starts index its rows.
    groupStarts_ = search.groupStarts();
    if (!findDups_) {
      // The most space first: on the disk, or by length where lengths are shown.
      const int largest = settings.hogsByLength ? SortBySize : SortByDiskBytes;
      // The direction is set before sortBy, so the first sort lists the largest first.
      hogSortDirections().setDescending(largest, true);
      sortMenu->sortBy(largest);
    }
    return !search.table().rows.empty();
  });
  if (!ran) return;
  // The controller shows every result button; "Clean?" waits for a mark, and folders have no
  // pairs of files to compare.
  btDelete->setEnabled(grid->cleanEnabled());
  if (matchMode_ == MatchMode::SameFolders) btCompare->hide();
  // When nothing was found, the status line is left unchanged.
  if (!search.table().rows.empty()) pnlSel->setText(search.statusText());
}

void TfrmDup::MarkThisFile(int row) { grid->toggleRow(row); }

int TfrmDup::currentRow() const { return grid->currentIndex().row(); }

void TfrmDup::setCurrentRow(int row) {
  const QModelIndex current = grid->currentIndex();
  // The current column is kept, or column 0 when there is no current cell.
  grid->setCurrentIndex(grid->model()->index(row, current.isValid() ? current.column() : 0));
}

void TfrmDup::btCompareClick() {
  // Without a pair window, "P&airs" does nothing.
  if (pairs_) pairs_->showFor(*this);
}

void TfrmDup::BrowseDirectory1Click() {
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid()) return;
  const FileTable& table = grid->table();
  const FoundFile* file = table.fileOf(current.row());
  // Nothing opens when the row has no file, or when currentFileSize for its path gives a false
  // value.
  if (!file || !currentFileSize(table.filePath(current.row()))) return;
  // The folder opens filtered by the current pattern, with the file's name passed along.
  desktopServices().browseFolder({table.files().folderText(*file), cbWildCard->currentText(), file->name().toString()},
                                 this);
}

void TfrmDup::AddFolder1Click() { addFolderToDriveList(*pckDrive, DriveListUse::ScanningTools); }

QString TfrmDup::printTitle() const {
  ReportTitleSettings title;
  title.findDups = findDups_;
  title.condition = sizeCondition();
  title.first = num1->value();
  title.second = num2->value();
  title.unit = sizeUnit();
  title.pattern = cbWildCard->currentText();
  // Only ticked drives and folders are named in the title, by their display path.
  for (const DriveListItem& item : pckDrive->items())
    if (item.ticked) title.tickedEntries.append(platform::displayPath(item.path));
  return duplicatesReportTitle(title);
}

}  // namespace tessaly
