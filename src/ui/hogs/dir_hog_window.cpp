// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/dir_hog_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/dialogs.h"
#include "core/folderhogs/folder_cleaning.h"
#include "core/folderhogs/folder_hogs_settings.h"
#include "core/grid/grid_text.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/host_path.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/panel_scroll_area.h"
#include "ui/common/win_place.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/sort_menu.h"
#include "ui/grid/window_sizing.h"
#include "ui/hogs/folder_grid.h"
#include "ui/hogs/folder_grid_model.h"
#include "ui/hogs/folder_map.h"
#include "ui/hogs/folder_map_pane.h"
#include "ui/scan/add_new_folder_window.h"
#include "ui/scan/drive_check_list.h"
#include "ui/scan/scan_controller.h"

namespace tessaly {
namespace {

constexpr int kStartWidth = 720;
constexpr int kStartHeight = 640;  // room for the folder map below the grid
// The grid's and the map's shares of the height until the user moves the bar between them.
constexpr int kGridShare = 2;
// Only the ratio matters: setSizes hands out the room the splitter really has in proportion to
// these numbers, so the grid gets 2/5 and the map 3/5.
constexpr int kMapShare = 3;
// The drive list shows this many lines and scrolls for more, so the grid keeps the room.
constexpr int kDriveListLines = 5;

}  // namespace

// The members are set up in their declared order: splitMap before the grid and map it parents, and
// grid before sortMenu, which binds to *grid. The sort directions come from
// folderHogsSortDirections(), shared among Folder Hogs windows. The reports read the grid's table,
// the title and the folder-name lines.
TfrmDirHog::TfrmDirHog(QWidget* parent)
    : QDialog(parent),
      splitMap(new QSplitter(Qt::Vertical, this)),
      grid(new FolderGrid(splitMap)),
      pnlMap(new FolderMapPane(splitMap)),
      pnlScan(new QLabel(this)),
      PopupMenu1(new QMenu(this)),
      sortMenu(new SortMenu(*grid, folderHogsSorts(), folderHogsSortDirections(), this)),
      reports_(new ReportCommands(
          {[this]() -> const GridTable& { return grid->model()->table(); }, [this] { return printTitle(); },
           [this] { return columnLines(grid->model()->table(), FolderNameColumn); }},
          this)),
      topPanel_(new TopPanelActions(this)) {
  setObjectName(QStringLiteral("frmDirHog"));
  setWindowTitle(tr("Folder Hogs"));
  setHelpTopic(this, QStringLiteral("folder-hogs.html"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(kStartWidth, kStartHeight);
  // An empty grid is neither sorted nor ticked.
  sortMenu->setFewestRows(1);
  // The folder the user chose has moved away from the selected row.
  connect(sortMenu, &SortMenu::sorted, grid, &FolderGrid::forgetChoice);

  // The settings are read here, but the check box gets its value only after buildPanel creates it.
  const FolderHogsSettings settings = readFolderHogsSettings();
  buildPanel();
  cbHidden->setChecked(settings.includeHidden);
  pnlScan->setFrameShape(QFrame::Panel);
  pnlScan->setFrameShadow(QFrame::Sunken);
  splitMap->setObjectName(QStringLiteral("splitMap"));
  splitMap->setChildrenCollapsible(false);
  splitMap->setStretchFactor(0, kGridShare);
  splitMap->setStretchFactor(1, kMapShare);
  splitMap->setSizes({kGridShare * kStartHeight, kMapShare * kStartHeight});
  // A saved splitter state replaces the 2:3 start sizes.
  if (!settings.mapSplitter.isEmpty()) splitMap->restoreState(settings.mapSplitter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panelArea_);
  layout->addWidget(splitMap, 1);
  layout->addWidget(pnlScan);
  // buildMenu needs panelArea_ from buildPanel. ShowLengths1 and SizeUnits1 are set after their
  // toggled signals are connected, so a stored "on" reaches the grid and map through showLengths
  // and showSizeUnits.
  buildMenu();
  ShowLengths1->setChecked(settings.showLengths);
  SizeUnits1->setChecked(storedSizeStyle() == SizeStyle::Units);

  scan_ = new ScanController(this, {.startButtons = {btTop, btAll},
                                    .closeButton = btClose,
                                    .driveList = pckDrive,
                                    .menus = {PopupMenu1},
                                    .resultButtons = {btOptions, btBrowse, btDelete},
                                    .abortButton = btAbort,
                                    .busyArea = grid});
  // The status line shows the path of the item being scanned.
  connect(scan_, &ScanController::reported, pnlScan,
          [this](const ProgressStatus& status) { pnlScan->setText(platform::displayPath(status.item)); });

  connect(btTop, &QPushButton::clicked, this, &TfrmDirHog::btTopClick);
  connect(btAll, &QPushButton::clicked, this, &TfrmDirHog::btAllClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::close);
  dropMenuBelow(btOptions, PopupMenu1);
  connect(btBrowse, &QPushButton::clicked, this, &TfrmDirHog::btBrowseClick);
  connect(btDelete, &QPushButton::clicked, this, &TfrmDirHog::btDeleteClick);
  // A double click on a cell cleans, just as "Clean?" does.
  connect(grid, &FolderGrid::cellDoubleClicked, this, &TfrmDirHog::btDeleteClick);
  showMenuOnRightClick(grid, PopupMenu1);
  showMenuOnRightClick(pckDrive, PopupMenu1);
  FolderMap* map = pnlMap->map();
  connect(map, &FolderMap::itemClicked, this, &TfrmDirHog::mapItemClicked);
  connect(map, &FolderMap::menuRequested, this, &TfrmDirHog::showMapMenu);
  // When the pointer leaves the map, the map points with an empty text and the scan's count comes
  // back.
  connect(map, &FolderMap::pointed, this,
          [this](const QString& text) { pnlScan->setText(text.isEmpty() ? countText_ : text); });
  connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmDirHog::gridRowChosen);

  fillDriveList(*pckDrive, DriveListUse::ScanningTools, true);
  const int lineHeight = std::max(pckDrive->sizeHintForRow(0), pckDrive->fontMetrics().height());
  const int scrollBar = pckDrive->horizontalScrollBar()->sizeHint().height();
  // Five lines plus the horizontal scroll bar and the frame on both sides: with 20-pixel lines, a
  // 16-pixel bar and a 1-pixel frame, 5 * 20 + 16 + 2 = 118.
  pckDrive->setMaximumHeight(kDriveListLines * lineHeight + scrollBar + 2 * pckDrive->frameWidth());
  // An empty table in the map's measure and the stored size style, so the headings show before any
  // scan.
  grid->model()->resetTable(FolderTable(map->measure(), storedSizeStyle()));
  // Matches HighlightFolders1, which starts checked.
  highlightSafeHarbor(true);
}

TfrmDirHog::~TfrmDirHog() {
  // The size style is not saved here; showSizeUnits stores it on each toggle.
  writeFolderHogsSettings({cbHidden->isChecked(), ShowLengths1->isChecked(), splitMap->saveState()});
}

void TfrmDirHog::buildPanel() {
  Panel1 = new QWidget(this);
  panelArea_ = new PanelScrollArea(Panel1, this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* explanations = new QFormLayout;
  explanations->addRow(tr("Main -"), new QLabel(tr("only main folders are displayed (those folders directly under the "
                                                   "main folder)"),
                                                Panel1));
  explanations->addRow(tr("All -"),
                       new QLabel(tr("all folders including sub-folders are individually displayed"), Panel1));
  // Wraps every label Panel1 holds at this point, so long explanations break onto new lines
  // instead of widening the panel.
  for (QLabel* explanation : Panel1->findChildren<QLabel*>()) explanation->setWordWrap(true);
  cbHidden = new QCheckBox(tr("Include &hidden folders"), Panel1);
  cbHidden->setToolTip(tr("Also walk folders whose names begin with a dot (~/.cache, ~/.local)"));
  explanations->addRow(cbHidden);
  pckDrive = new DriveCheckList(Panel1);

  btTop = hintedButton(tr("&Main folders"), tr("Only topmost folders. Does not display sub-folders."), Panel1);
  btAll = hintedButton(tr("&All Folders"), tr("ALL folders including sub-folders are displayed"), Panel1);
  btClose = hintedButton(tr("Close"), tr("Close window"), Panel1);
  btAbort = hintedButton(tr("&Abort"), tr("Abort scan"), Panel1);
  btDelete = hintedButton(tr("&Clean?"), tr("Clean the folder"), Panel1);
  btOptions = hintedButton(tr("&Options"), tr("Right click on grid for same options"), Panel1);
  btBrowse = hintedButton(tr("&Browse"), tr("Browse the files and folder"), Panel1);
  auto* buttons = new QGridLayout;
  int place = 0;
  for (QPushButton* each : {btTop, btAll, btClose, btAbort, btOptions, btBrowse}) buttons->addWidget(each, 0, place++);
  // "Clean?" shows in the place of "&Abort", which is hidden while no scan runs.
  buttons->addWidget(btDelete, 0, buttons->indexOf(btAbort));
  // place is 6 here, one past the last button, so the empty column takes the spare width and the
  // buttons stay left.
  buttons->setColumnStretch(place, 1);

  auto* top = new QHBoxLayout;
  top->addLayout(explanations, 1);
  top->addWidget(pckDrive);
  auto* panel = new QVBoxLayout(Panel1);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addLayout(top);
  panel->addLayout(buttons);
}

void TfrmDirHog::buildMenu() {
  HighlightFolders1 = PopupMenu1->addAction(tr("Highlight folders on Safe Harbor list"));
  HighlightFolders1->setCheckable(true);
  HighlightFolders1->setChecked(true);
  connect(HighlightFolders1, &QAction::toggled, this, &TfrmDirHog::highlightSafeHarbor);
  Addafolder1 = PopupMenu1->addAction(tr("Add a folder to the list of drives"));
  connect(Addafolder1, &QAction::triggered, this, &TfrmDirHog::Addafolder1Click);
  PopupMenu1->addSeparator();
  ShowLengths1 = PopupMenu1->addAction(tr("Show lengths instead of disk space"));
  ShowLengths1->setCheckable(true);
  connect(ShowLengths1, &QAction::toggled, this, &TfrmDirHog::showLengths);
  SizeUnits1 = PopupMenu1->addAction(tr("Sizes in units (KB, MB, GB)"));
  SizeUnits1->setCheckable(true);
  connect(SizeUnits1, &QAction::toggled, this, &TfrmDirHog::showSizeUnits);
  PopupMenu1->addSeparator();
  sortMenu->addTo(PopupMenu1);
  PopupMenu1->addSeparator();
  // The shrink action hides the whole scroll area, not just Panel1.
  topPanel_->setPanel(panelArea_);
  PopupMenu1->addAction(topPanel_->shrinkAction());
  PopupMenu1->addAction(topPanel_->restoreAction());
  PopupMenu1->addSeparator();
  reports_->addTo(PopupMenu1, tr("Folder names "));
}

// showEvent comes on every show, but the first-show setup must run once.
void TfrmDirHog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

// Unticks every item and ticks only the first whose path equals the folder: with items A, F, F
// only the first F is ticked. It takes effect only if called before the first show, since FormShow
// reads scanWhenShown_.
void TfrmDirHog::startOn(const QString& folder) {
  QList<DriveListItem> items = pckDrive->items();
  bool listed = false;
  for (DriveListItem& item : items) {
    item.ticked = item.path == folder && !listed;
    listed = listed || item.ticked;
  }
  if (!listed) {
    DriveListItem added{folder, folder, true};
    added.ticked = true;
    items.append(added);
  }
  pckDrive->setItems(items);
  scanWhenShown_ = true;
}

// The result buttons and "&Abort" stay hidden until a scan. The layout is activated first so that
// Panel1's geometry is current when its edges are measured for the least window size.
void TfrmDirHog::FormShow() {
  for (QPushButton* result : {btOptions, btBrowse, btDelete}) result->hide();
  btAbort->hide();
  layout()->activate();
  applyMinimumWindowSize(this, Panel1->minimumSizeHint().width(), Panel1->geometry().bottom());
  centreOnScreen(*this);
  btTop->setFocus();
  // After the window has been drawn, so the scan's progress shows in it.
  if (scanWhenShown_) QMetaObject::invokeMethod(this, &TfrmDirHog::btTopClick, Qt::QueuedConnection);
}

// Ticks Size without sorting, since a scan ends by sorting on Size.
void TfrmDirHog::clearGrid() {
  grid->model()->clearRows();
  grid->forgetChoice();
  sortMenu->tick(FolderSortBySize);
  grid->setFocus();
}

// A click while a scan runs is ignored.
void TfrmDirHog::scan(FolderHogsMode mode) {
  if (scan_->running()) return;
  clearGrid();
  const bool ran = scan_->run([&](Progress& progress) {
    FolderHogsScan hogs(mode, progress, {.includeHidden = cbHidden->isChecked()});
    hogs.run(pckDrive->tickedRoots());
    FolderMap* map = pnlMap->map();
    // Kept so the status line can return to it when the pointer leaves the map.
    countText_ = folderCountText(int(hogs.records().size()));
    const bool found = !hogs.nothingFound();
    grid->model()->resetTable(
        hogs.takeTable(map->measure(), SizeUnits1->isChecked() ? SizeStyle::Units : SizeStyle::Bytes));
    // The rows were replaced, so the old choice no longer points at its folder.
    grid->forgetChoice();
    map->setTree(hogs.tree());
    pnlScan->setText(countText_);
    return found;
  });
  // Only when run returns true are the rows sorted.
  if (!ran) return;
  // The Size flag is set to descending before sortBy, which sorts in the flag's direction. The
  // rows come largest first; with the default AfterSort turn, the next Size command goes
  // ascending.
  folderHogsSortDirections().setDescending(FolderSortBySize, true);
  sortMenu->sortBy(FolderSortBySize);
}

void TfrmDirHog::btDeleteClick() {
  // Only a row the user clicked or moved to with the keys counts; otherwise nothing happens.
  const std::optional<int> row = grid->chosenRow();
  if (row) cleanFolder(grid->model()->record(*row).path, *row);
}

void TfrmDirHog::cleanFolder(const QString& folder, int row) {
  // From the map a folder may have no row (rowOf below zero); its path then takes the size cell's
  // place in cleanDecision.
  const QString sizeCell = row >= 0 ? grid->model()->table().cellText(row, FolderSizeColumn) : folder;
  const CleanDecision decision = cleanDecision(sizeCell, folder);
  if (decision.kind == CleanDecision::Refuse) showError(decision.message);
  // A refusal shows its message; any decision other than Clean ends here.
  if (decision.kind != CleanDecision::Clean) return;
  const FolderRunReport report = desktopServices().runFolderDeletion(folder, this).report;
  if (const std::optional<QString> label = cleanedSizeLabel(report); label && row >= 0)
    grid->model()->setCleaned(row, *label);
  FolderMap* map = pnlMap->map();
  // The map loses the item only if the deletion removed the folder and the map holds a tree.
  if (report.folderRemoved && map->tree()) map->removeItem(map->tree()->find(folder));
}

// The grid and the map switch together, so their sizes agree.
void TfrmDirHog::showLengths(bool shown) {
  const SpaceMeasure measure = shown ? SpaceMeasure::Length : SpaceMeasure::DiskBytes;
  grid->model()->setMeasure(measure);
  pnlMap->map()->setMeasure(measure);
}

void TfrmDirHog::showSizeUnits(bool shown) {
  const SizeStyle style = shown ? SizeStyle::Units : SizeStyle::Bytes;
  // Stored so the next window starts in the same style.
  storeSizeStyle(style);
  grid->model()->setSizeStyle(style);
  pnlMap->map()->setSizeStyle(style);
}

// A click on the map selects the row that lists the item, or else the folder that holds it.
void TfrmDirHog::mapItemClicked(SpaceItemId item) {
  const SpaceTree& tree = *pnlMap->map()->tree();
  // Walks up through the parents until a path is listed, stopping at the top or at no item. In
  // main-folder mode a deep file thus selects the row of its main folder.
  for (SpaceItemId at = item; at != kNoSpaceItem && at != SpaceTree::kTop; at = tree.parent(at)) {
    const int row = grid->model()->rowOf(tree.path(at));
    if (row < 0) continue;
    // gridRowChosen skips its own map selection while this is set, so the map keeps the clicked
    // item instead of jumping to the row's folder.
    followingMap_ = true;  // the map keeps the item the user clicked
    grid->choose(row);
    followingMap_ = false;
    return;
  }
}

// A row made current selects its folder on the map.
void TfrmDirHog::gridRowChosen() {
  FolderMap* map = pnlMap->map();
  const QModelIndex current = grid->currentIndex();
  // Before any scan the map has no tree.
  if (followingMap_ || !map->tree() || !current.isValid()) return;
  const SpaceItemId item = map->tree()->find(grid->model()->record(current.row()).path);
  if (item != kNoSpaceItem) map->select(item);
}

void TfrmDirHog::showMapMenu(SpaceItemId item, const QPoint& globalPosition) {
  const SpaceTree& tree = *pnlMap->map()->tree();
  const QString path = tree.path(item);
  const bool folder = tree.kind(item) == SpaceKind::Folder;
  QMenu menu(this);
  menu.addAction(tr("&Browse"), this,
                 [this, &tree, item, path, folder] { browseFolder(folder ? path : tree.path(tree.parent(item))); });
  if (folder) {
    menu.addAction(tr("&Clean?"), this, [this, path] { cleanFolder(path, grid->model()->rowOf(path)); });
  } else if (tree.kind(item) == SpaceKind::File) {
    menu.addAction(tr("&View"), this, [this, path] { desktopServices().viewFile(path, this); });
    menu.addAction(tr("&Details"), this, [this, path] { desktopServices().showFileDetails(path, this); });
  }
  menu.exec(globalPosition);
}

void TfrmDirHog::btBrowseClick() {
  // Browse takes the current row however it was reached, unlike "Clean?", which needs a chosen
  // row.
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid()) return;
  browseFolder(grid->model()->record(current.row()).path);
}

// The browse window on a folder, all its files shown.
void TfrmDirHog::browseFolder(const QString& folder) { desktopServices().browseFolder({folder, {}, {}}, this); }

QString TfrmDirHog::printTitle() const {
  QString title = tr("Folder hogs on drive(s) ");
  // Each ticked root is followed by a space.
  for (const WalkRoot& root : pckDrive->tickedRoots()) title += platform::displayPath(root.path) + u' ';
  return title;
}

void TfrmDirHog::Addafolder1Click() { addFolderToDriveList(*pckDrive, DriveListUse::ScanningTools); }

void TfrmDirHog::highlightSafeHarbor(bool shown) {
  if (!shown) {
    // An empty rule drops the bold from every row.
    grid->model()->setBoldRule({});
    return;
  }
  grid->model()->setBoldRule([this](const FolderRecord& record, int column) {
    if (column != FolderNameColumn) return false;
    const QString& path = record.path;
    int reason = NotProtected;
    // The injected check when there is one, otherwise the program's.
    ProtectionCheck& check = protection ? *protection : protectionCheck();
    return !path.isEmpty() && check.isInExceptionList(path, false, &reason);
  });
}

// Escape and the title bar's close button stop a running scan first; the window stays.
void TfrmDirHog::reject() {
  if (scan_->stop()) return;
  QDialog::reject();
}

}  // namespace tessaly
