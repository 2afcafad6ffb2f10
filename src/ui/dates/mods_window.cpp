// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dates/mods_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "core/common/dialogs.h"
#include "core/common/file_types.h"
#include "core/dates/files_by_date.h"
#include "platform/host_path.h"
#include "ui/common/accessible_names.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/panel_scroll_area.h"
#include "ui/dates/date_box.h"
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

// The size on first use: wide enough that every column fits under a desktop's font.
constexpr QSize kStartSize(960, 480);
// The default height of every grid row, set in the constructor.
constexpr int kGridRowHeight = 18;
constexpr int kAllFilesIndex = 0;

// The grid's column order: the file name carries the mark, and the folder column is the one the
// highlight works on.
enum GridColumn { FilenameColumn, AccessedColumn, CreatedColumn, ModifiedColumn, SizeColumn, FolderColumn };

// Compared with the wildcard text so that the label reads "All files" instead of a file type
// description.
const QString kAllFiles = QStringLiteral("*.*");

// printTitle is kept as a callback, so a title is made from the controls as they stand whenever it
// is asked for.
MarkedGridSettings gridSettings(std::vector<FileColumn> columns, const std::function<QString()>& printTitle) {
  MarkedGridSettings settings;
  settings.columns = std::move(columns);
  settings.markColumn = FilenameColumn;
  settings.highlight = MarkedGridSettings::Highlight{FolderColumn, false};
  settings.archiveTag = QStringLiteral("FileDates");
  settings.printTitle = printTitle;
  return settings;
}

// hintedButton, plus an object name that is the same as the field the button is stored in.
QPushButton* button(const char* name, const QString& caption, const QString& hint, QWidget* parent) {
  QPushButton* pushButton = hintedButton(caption, hint, parent);
  pushButton->setObjectName(QString::fromLatin1(name));
  return pushButton;
}

// Result buttons keep their place while hidden, so the row does not jump after a search.
void keepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

// Members are built in the header's declaration order: grid comes before sortMenu, which takes
// *grid. The print-title lambda reads controls that buildPanel creates later, so it must not run
// inside the constructor.
TfrmMods::TfrmMods(QWidget* parent)
    : QDialog(parent),
      grid(new MarkedGrid(gridSettings(gridColumns(), [this] { return printTitle(); }), this)),
      pnlScan(new QLabel(this)),
      PopupMenu1(new QMenu(this)),
      sortMenu(new SortMenu(*grid, filesByDateSorts(), filesByDateSortDirections(), this)),
      place_(*this, {QStringLiteral("tessaly98"), {}, QStringLiteral("frmMods")}) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmMods"));
  setWindowTitle(tr("Files in a range of dates"));
  setHelpTopic(this, QStringLiteral("files-accessed.html"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(kStartSize);

  // buildPanel creates the controls and panelArea_ that the layout below and buildMenu's Resize
  // entries use, so it must run first.
  buildPanel();
  grid->setToolTip(tr("Double click to mark for deletion, right click for options"));
  grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  pnlScan->setFrameShape(QFrame::Panel);
  pnlScan->setFrameShadow(QFrame::Sunken);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panelArea_);
  layout->addWidget(grid, 1);
  layout->addWidget(pnlScan);
  buildMenu();

  // ScanController is handed the control pointers, so it can only be made after buildPanel has
  // created them.
  scan_ = new ScanController(this,
                             {.startButtons = {btOK},
                              .closeButton = btClose,
                              .driveList = pckDrive,
                              .optionControls = {rgWhat, rgWhen, dtStart, dtEnd, cbWildCard},
                              .menus = {PopupMenu1},
                              .resultButtons = {btOptions, btBrowse, btDetails, btMark, btDelete},
                              .abortButton = btAbort,
                              .busyArea = grid},
                             {.abortBox = MessageStyle::Information});
  // During a search, each progress report shows the path of the item being worked on.
  connect(scan_, &ScanController::reported, pnlScan,
          [this](const ProgressStatus& status) { pnlScan->setText(platform::displayPath(status.item)); });

  connect(btOK, &QPushButton::clicked, this, &TfrmMods::btOKClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::close);
  dropMenuBelow(btOptions, PopupMenu1);
  connect(btBrowse, &QPushButton::clicked, this, &TfrmMods::btBrowseClick);
  connect(btDetails, &QPushButton::clicked, grid, &MarkedGrid::showCurrentDetails);
  connect(btMark, &QPushButton::clicked, grid, &MarkedGrid::markCurrentAndAdvance);
  connect(btDelete, &QPushButton::clicked, grid, &MarkedGrid::handOver);
  // pnlScan is written by three things: scan progress, the found count after a search, and the
  // grid's counter. It shows whichever wrote last.
  connect(grid, &MarkedGrid::counterChanged, pnlScan, &QLabel::setText);
  // The signal reports only changes, so the starting state is copied once before connecting.
  btDelete->setEnabled(grid->cleanEnabled());
  connect(grid, &MarkedGrid::cleanEnabledChanged, btDelete, &QPushButton::setEnabled);
  showMenuOnRightClick(grid, PopupMenu1);
  showMenuOnRightClick(pckDrive, PopupMenu1);
  // toggled fires for the button turning off and for the one turning on. rgWhenClick reads only
  // rbInBetween, so running it twice gives the same result.
  for (QRadioButton* when : {rbOnOrBefore, rbInBetween, rbOnOrAfter})
    connect(when, &QRadioButton::toggled, this, &TfrmMods::rgWhenClick);
  connect(dtStart, &DateBox::dateChanged, this, &TfrmMods::dtStartChange);
  connect(dtEnd, &DateBox::dateChanged, this, &TfrmMods::dtEndChange);
  connect(cbWildCard, &QComboBox::currentTextChanged, this, &TfrmMods::cbWildCardChange);

  // Fills the drive and folder list for this window's use; until then there is nothing to tick.
  fillDriveList(*pckDrive, DriveListUse::FilesAccessed, true);
}

TfrmMods::~TfrmMods() = default;

void TfrmMods::buildPanel() {
  Panel1 = new QWidget(this);
  panelArea_ = new PanelScrollArea(Panel1, this);
  Panel1->setObjectName(QStringLiteral("Panel1"));

  rgWhat = new QGroupBox(tr("Search for files that were"), Panel1);
  rgWhat->setObjectName(QStringLiteral("rgWhat"));
  rbAccessed = new QRadioButton(tr("&Last accessed"), rgWhat);
  rbCreated = new QRadioButton(tr("C&reated"), rgWhat);
  rbModified = new QRadioButton(tr("Last modifi&ed"), rgWhat);
  auto* what = new QHBoxLayout(rgWhat);
  // Radio buttons that share a group box are exclusive, so exactly one kind stays checked.
  for (QRadioButton* kind : {rbAccessed, rbCreated, rbModified}) what->addWidget(kind);
  rbAccessed->setChecked(true);

  rgWhen = new QGroupBox(Panel1);
  rgWhen->setObjectName(QStringLiteral("rgWhen"));
  rbOnOrBefore = new QRadioButton(tr("On or Be&fore"), rgWhen);
  rbInBetween = new QRadioButton(tr("In bet&ween"), rgWhen);
  rbOnOrAfter = new QRadioButton(tr("On or Af&ter"), rgWhen);
  dtStart = new DateBox(rgWhen);
  dtStart->setObjectName(QStringLiteral("dtStart"));
  dtStart->setAccessibleName(tr("First date"));
  lblAnd = new QLabel(tr("a&nd"), rgWhen);
  dtEnd = new DateBox(rgWhen);
  dtEnd->setObjectName(QStringLiteral("dtEnd"));
  // The label's Alt+N moves focus to dtEnd.
  lblAnd->setBuddy(dtEnd);
  auto* when = new QGridLayout(rgWhen);
  when->addWidget(rbOnOrBefore, 0, 0);
  when->addWidget(rbInBetween, 1, 0);
  when->addWidget(rbOnOrAfter, 2, 0);
  when->addWidget(dtStart, 1, 1);
  when->addWidget(lblAnd, 1, 2);
  when->addWidget(dtEnd, 1, 3);
  // In-between is the default. dtEnd's visibility follows from it only when FormShow calls
  // rgWhenClick.
  rbInBetween->setChecked(true);

  auto* wildCaption = new QLabel(tr("Wildcard matc&h"), Panel1);
  cbWildCard = new QComboBox(Panel1);
  cbWildCard->setObjectName(QStringLiteral("cbWildCard"));
  cbWildCard->setEditable(true);
  // A typed pattern is searched with as it stands but never added to the list.
  cbWildCard->setInsertPolicy(QComboBox::NoInsert);
  cbWildCard->setToolTip(tr("Wildcard pattern for matching file types"));
  wildCaption->setBuddy(cbWildCard);
  lblWild = new QLabel(Panel1);
  auto* wild = new QHBoxLayout;
  wild->addWidget(wildCaption);
  wild->addWidget(cbWildCard, 1);
  wild->addWidget(lblWild, 1);

  pckDrive = new DriveCheckList(Panel1);

  btOK = button("btOK", tr("&Start"), tr("Start scanning for files"), Panel1);
  btOK->setDefault(true);
  btClose = button("btClose", tr("Close"), tr("Close window"), Panel1);
  btAbort = button("btAbort", tr("&Abort"), tr("Abort scan"), Panel1);
  btOptions = button("btOptions", tr("&Options"), tr("Right click on grid for same options"), Panel1);
  btBrowse = button("btBrowse", tr("&Browse"), tr("Browse through files"), Panel1);
  btDetails = button("btDetails", tr("&Details"), tr("View more file details"), Panel1);
  btMark = button("btMark", tr("&Mark"), tr("Mark files for deletion"), Panel1);
  btDelete = button("btDelete", tr("&Clean?"), tr("Clean up marked files"), Panel1);
  auto* buttons = new QGridLayout;
  int place = 0;
  // OK and Close stay in their places when hidden; the result buttons keep their room so the row
  // does not shift.
  for (QPushButton* each : {btOK, btClose, btOptions, btBrowse, btDetails, btMark, btDelete}) {
    if (each != btOK && each != btClose) keepPlaceWhenHidden(each);
    buttons->addWidget(each, 0, place++);
  }
  // "&Abort" shows in the place of "&Mark", which is hidden while a search runs.
  buttons->addWidget(btAbort, 0, buttons->indexOf(btMark));
  // After the loop place is 7, one past the last button, so column 7 takes the spare width and
  // keeps the buttons packed to the left.
  buttons->setColumnStretch(place, 1);

  auto* query = new QVBoxLayout;
  query->addWidget(rgWhat);
  query->addWidget(rgWhen);
  query->addLayout(wild);
  auto* top = new QHBoxLayout;
  top->addLayout(query, 1);
  top->addWidget(pckDrive);
  auto* panel = new QVBoxLayout(Panel1);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addLayout(top);
  panel->addLayout(buttons);
}

void TfrmMods::buildMenu() {
  PopupMenu1->addAction(grid->detailsAction());
  PopupMenu1->addAction(grid->highlightAction());
  PopupMenu1->addAction(grid->sizeUnitsAction());
  PopupMenu1->addAction(grid->showLengthsAction());
  PopupMenu1->addSeparator();
  Addafoldertolistofdrives1 = PopupMenu1->addAction(tr("Add a folder to list of drives"));
  connect(Addafoldertolistofdrives1, &QAction::triggered, this, &TfrmMods::Addafoldertolistofdrives1Click);
  PopupMenu1->addSeparator();
  sortMenu->addTo(PopupMenu1->addMenu(tr("Sort")));
  QMenu* mark = PopupMenu1->addMenu(tr("Mark"));
  mark->addAction(grid->markAllAction());
  mark->addAction(grid->unmarkAllAction());
  QMenu* resize = PopupMenu1->addMenu(tr("Resize"));
  resize->addAction(grid->topPanel()->shrinkAction());
  resize->addAction(grid->topPanel()->restoreAction());
  // The grid's shrink and restore actions act on this scroll area, the top panel.
  grid->topPanel()->setPanel(panelArea_);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(grid->openAction());
  PopupMenu1->addAction(grid->viewAction());
  PopupMenu1->addSeparator();
  grid->reports()->addTo(PopupMenu1);
}

// The setup runs only on the first show. A reshown window keeps its results, dates and pattern.
void TfrmMods::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

void TfrmMods::FormShow() {
  // The result buttons appear only once a search has run; the scan controller owns them as its
  // result buttons.
  for (QPushButton* result : {btOptions, btBrowse, btDetails, btMark, btDelete}) result->hide();
  btAbort->hide();
  pnlScan->clear();
  const QDate today = QDate::currentDate();
  dtStart->setDate(today);
  dtEnd->setDate(today);
  ClearGrid();
  {
    // Blocked so the label is not recomputed for each added item; cbWildCardChange runs once
    // below, after the index is set.
    const QSignalBlocker quiet(cbWildCard);
    cbWildCard->addItems(registeredExtensions(true));
    cbWildCard->setCurrentIndex(kAllFilesIndex);
  }
  cbWildCardChange();
  // Brings lblAnd and dtEnd in line with the checked range.
  rgWhenClick();
  // Activating the layout now gives Panel1 a real geometry, which the minimum-size call below
  // measures.
  layout()->activate();
  applyMinimumWindowSize(this, Panel1->minimumSizeHint().width(), Panel1->geometry().bottom());
  // The saved placement is restored after the minimum size is set.
  place_.restore();
  btOK->setFocus();
}

void TfrmMods::ClearGrid() {
  grid->clearRows();
  sortMenu->tick(0);
}

void TfrmMods::btOKClick() {
  // A second Start during a search does nothing. An invalid date stops here, after currentQuery
  // has told the user.
  if (scan_->running()) return;
  const std::optional<DateQuery> query = currentQuery();
  if (!query) return;
  ClearGrid();
  // The callback fills the grid and the count, and returns whether any file was found.
  scan_->run([&](Progress& progress) {
    FilesByDateSearch search(*query, cbWildCard->currentText(), progress);
    search.run(pckDrive->tickedRoots());
    grid->showTable(search.table(gridColumns()));
    pnlScan->setText(foundCountText(search.foundCount()));
    return search.foundCount() > 0;
  });
}

// dtEnd is checked only for In between. For the other ranges query.end is still read, even if it
// is invalid.
std::optional<DateQuery> TfrmMods::currentQuery() {
  DateQuery query;
  query.kind = chosenKind();
  query.range = chosenRange();
  QList<DateBox*> read{dtStart};
  if (query.range == DateRange::InBetween) read.append(dtEnd);
  for (DateBox* box : read) {
    if (box->date().isValid()) continue;
    showError(tr("\"%1\" is not a valid date.").arg(box->text()));
    box->setFocus();
    box->selectAll();
    return std::nullopt;
  }
  query.start = dtStart->date();
  query.end = dtEnd->date();
  // A start typed past the end and not yet confirmed moves the end along, as confirming would.
  if (query.range == DateRange::InBetween && query.end < query.start) {
    dtEnd->setDate(query.start);
    query.end = query.start;
  }
  return query;
}

// The first checked button wins; Accessed is the fallback.
DateKind TfrmMods::chosenKind() const {
  if (rbCreated->isChecked()) return DateKind::Created;
  if (rbModified->isChecked()) return DateKind::Modified;
  return DateKind::Accessed;
}

DateRange TfrmMods::chosenRange() const {
  if (rbOnOrBefore->isChecked()) return DateRange::OnOrBefore;
  if (rbOnOrAfter->isChecked()) return DateRange::OnOrAfter;
  return DateRange::InBetween;
}

// The title follows the controls as they are now, which can differ from the query of the search
// shown in the grid.
QString TfrmMods::printTitle() const {
  return dateQueryTitle({chosenKind(), chosenRange(), dtStart->date(), dtEnd->date()});
}

// Widths depend on the window's font metrics, so they are worked out on each call.
std::vector<FileColumn> TfrmMods::gridColumns() const { return columnsToFit(filesByDateColumns(), fontMetrics()); }

void TfrmMods::btBrowseClick() {
  const QModelIndex current = grid->currentIndex();
  // fileOf may give null for a row without a file; then nothing opens.
  const FoundFile* file = current.isValid() ? grid->table().fileOf(current.row()) : nullptr;
  if (!file) return;
  const QString folder = grid->table().files().folderText(*file);
  // Opens the file's folder with the file named, its name trimmed of surrounding spaces.
  desktopServices().browseFolder({folder, {}, file->name().trimmed().toString()}, this);
}

void TfrmMods::rgWhenClick() {
  const bool between = rbInBetween->isChecked();
  lblAnd->setVisible(between);
  dtEnd->setVisible(between);
}

// Keeps start on or before end by moving the end. If either date is invalid, nothing changes.
// setDate sends no dateChanged, so dtEndChange does not fire in return.
void TfrmMods::dtStartChange() {
  const QDate start = dtStart->date();
  if (start.isValid() && dtEnd->date().isValid() && start > dtEnd->date()) dtEnd->setDate(start);
}

// The mirror of dtStartChange: an end before the start pulls the start back to it.
void TfrmMods::dtEndChange() {
  const QDate end = dtEnd->date();
  if (end.isValid() && dtStart->date().isValid() && end < dtStart->date()) dtStart->setDate(end);
}

void TfrmMods::cbWildCardChange() {
  const QString pattern = cbWildCard->currentText();
  // mid(1) drops the first character, so "*.txt" is looked up as ".txt".
  lblWild->setText(pattern == kAllFiles ? tr("All files") : fileTypeDescription(pattern.mid(1)));
}

// Adds a folder to the drive list for this window's use.
void TfrmMods::Addafoldertolistofdrives1Click() { addFolderToDriveList(*pckDrive, DriveListUse::FilesAccessed); }

// Escape and the title bar's close button stop a running search first; the window stays.
void TfrmMods::reject() {
  // When stop returns true, the call ends here and the dialog is not rejected.
  if (scan_->stop()) return;
  QDialog::reject();
}

}  // namespace tessaly
