// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/browse/browse_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/browse/browse_sorts.h"
#include "core/browse/folder_files.h"
#include "core/common/date_texts.h"
#include "core/common/dialogs.h"
#include "core/common/space_settings.h"
#include "core/common/text_routines.h"
#include "core/deletion/folder_refusals.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/drive_table.h"
#include "platform/host_path.h"
#include "platform/path_names.h"
#include "ui/browse/folder_list_box.h"
#include "ui/common/accessible_names.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/wait_cursor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/marked_grid.h"
#include "ui/grid/sort_menu.h"
#include "ui/scan/wild_card_window.h"

namespace tessaly {
namespace {

constexpr int kLeftColumnWidth = 200;
constexpr int kButtonGap = 5;
constexpr int kBrowseTextInset = 3;
// This is the window's size before placement_.restore() in FormShow.
constexpr QSize kStartSize(980, 500);
// The longest texts the four narrow columns are sized for: a date late in the year, a time
// late in the day, a size in the tens of gigabytes.
const QDate kWidestDate(2000, 12, 28);
const QTime kWidestTime(23, 58, 58);
constexpr qint64 kWidestSize = 99'999'999'999;

// The design widths suit a smaller font than a desktop's: a narrow column is made wide enough
// for its longest text, with the inset on both sides.
int fittingWidth(const QFontMetrics& metrics, const QString& longestText, int designWidth) {
  // For example, a text 60 pixels wide needs 60 + 2 * 3 + 1 = 67. A design width of 80 stays 80,
  // since the wider value wins.
  return qMax(designWidth, metrics.horizontalAdvance(longestText) + 2 * kBrowseTextInset + 1);
}

std::vector<FileColumn> fittedBrowseColumns(const QFontMetrics& metrics) {
  std::vector<FileColumn> columns = browseColumns();
  const QString date = shortDateText(kWidestDate);
  // The array is indexed by the column value itself. It holds the texts for the columns from
  // BrowseModified to BrowseSize, in the order date, time, date, size.
  const QString longest[] = {date, longTimeText(kWidestTime), date, formatThousands(kWidestSize)};
  for (int column = BrowseModified; column <= BrowseSize; ++column) {
    FileColumn& fitted = columns[size_t(column)];
    fitted.designWidth = fittingWidth(metrics, longest[column], fitted.designWidth);
  }
  return columns;
}

MarkedGridSettings browseGridSettings(const std::vector<FileColumn>& columns) {
  MarkedGridSettings settings;
  settings.columns = columns;
  settings.markColumn = BrowseFilename;
  // This prefix starts the marked-files counter text that the grid sends to pnlScan through
  // counterChanged.
  settings.counterPrefix = QCoreApplication::translate("TfrmBrowse", "Marked for deletion: ");
  // After a hand-over the grid emits reloadRequested, which the constructor routes to
  // DirectoryListBox1Change.
  settings.afterHandOver = AfterHandOver::ReloadListing;
  settings.closeQuery = true;
  settings.textInset = kBrowseTextInset;
  return settings;
}

QLabel* statusPanel(QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}

}  // namespace

// The narrow columns are fitted to the dialog's font as it stands at construction.
TfrmBrowse::TfrmBrowse(const QString& folder, QWidget* parent)
    : QDialog(parent),
      columns_(fittedBrowseColumns(fontMetrics())),
      folder_(folder),
      placement_(*this, {QStringLiteral("tessaly.ini"), QString(), QStringLiteral("frmBrowse")}) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmBrowse"));
  setWindowTitle(tr("Browse through folders"));
  setHelpTopic(this, QStringLiteral("browse.html"));
  setSizeGripEnabled(true);

  DriveCombobox1 = new QComboBox(this);
  DirectoryListBox1 = new FolderListBox(this);
  auto* left = new QVBoxLayout;
  left->addWidget(DriveCombobox1);
  left->addWidget(DirectoryListBox1, 1);
  auto* leftColumn = new QWidget(this);
  leftColumn->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  // The left column has a fixed width. showFolderLabel elides the folder path to the folder list's
  // width.
  leftColumn->setFixedWidth(kLeftColumnWidth);

  btMenu = new QPushButton(tr("O&ptions"), this);
  Label1 = new QLabel(this);
  Label1->setAutoFillBackground(true);
  // Plain text keeps the characters of a folder name from being read as markup.
  Label1->setTextFormat(Qt::PlainText);
  grid = new MarkedGrid(browseGridSettings(columns_), this);
  grid->setToolTip(tr("Double click to mark, right click for options"));
  auto* top = new QHBoxLayout;
  top->addWidget(btMenu);
  top->addWidget(Label1, 1);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addWidget(grid, 1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(leftColumn);
  columns->addLayout(right, 1);

  btDeleteDirectory = hintedButton(tr("Delete &Folder"), tr("Delete folder and all files/folders below"), this);
  btDetails = hintedButton(tr("&Details"), tr("View more file details"), this);
  btLaunch = hintedButton(tr("&Open"), tr("Run/launch associated application"), this);
  btView = hintedButton(tr("&View"), tr("View file"), this);
  btMark = hintedButton(tr("&Mark"), tr("Mark/unmark files for deletion"), this);
  btDeleteFiles = hintedButton(tr("&Clean marked files"), tr("Clean up marked files"), this);
  // It stays disabled until the grid reports, through cleanEnabledChanged, that cleaning is
  // possible.
  btDeleteFiles->setEnabled(false);
  btClose = new QPushButton(tr("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(kButtonGap);
  buttons->addWidget(btDeleteDirectory);
  buttons->addStretch(1);
  for (QPushButton* button : {btDetails, btLaunch, btView, btMark, btDeleteFiles, btClose}) buttons->addWidget(button);

  pnlScan = statusPanel(this);
  pnlWild = new QPushButton(this);
  pnlWild->setFlat(true);
  pnlWild->setCursor(Qt::PointingHandCursor);
  pnlWild->setToolTip(tr("Click to change the wildcard pattern"));
  pnlSize = statusPanel(this);
  auto* status = new QHBoxLayout;
  status->addWidget(pnlScan, 1);
  status->addWidget(pnlWild);
  status->addWidget(pnlSize, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  layout->addLayout(status);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(grid->detailsAction());
  PopupMenu1->addAction(grid->sizeUnitsAction());
  // A command turns its direction round and then sorts that way; a new listing keeps it.
  sortMenu = new SortMenu(*grid, browseSorts(), browseSortDirections(), this);
  sortMenu->setTurn(SortMenu::Turn::BeforeSort);
  sortMenu->setFewestRows(1);
  sortMenu->addTo(PopupMenu1->addMenu(tr("Sort")));
  QMenu* markMenu = PopupMenu1->addMenu(tr("Mark"));
  markMenu->addAction(grid->markAllAction());
  markMenu->addAction(grid->unmarkAllAction());
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(grid->openAction());
  PopupMenu1->addAction(grid->viewAction());
  btMenu->setMenu(PopupMenu1);
  showMenuOnRightClick(grid, PopupMenu1);

  connect(DriveCombobox1, &QComboBox::activated, this, [this](int index) {
    const QString root = DriveCombobox1->itemData(index).toString();
    // Only a ready drive is entered. Otherwise the combo is set back to the drive that holds the
    // current folder.
    if (platform::driveTable().ready(root)) {
      changeFolder(root);
    } else {
      DriveCombobox1->setCurrentIndex(DriveCombobox1->findData(driveRootOf(folder_)));
    }
  });
  connect(DirectoryListBox1, &FolderListBox::folderChosen, this, &TfrmBrowse::changeFolder);
  connect(grid, &MarkedGrid::counterChanged, pnlScan, &QLabel::setText);
  connect(grid, &MarkedGrid::cleanEnabledChanged, btDeleteFiles, &QPushButton::setEnabled);
  connect(grid, &MarkedGrid::reloadRequested, this, &TfrmBrowse::DirectoryListBox1Change);
  connect(btMark, &QPushButton::clicked, grid, &MarkedGrid::markCurrentAndAdvance);
  connect(btDeleteFiles, &QPushButton::clicked, grid, &MarkedGrid::handOver);
  connect(btLaunch, &QPushButton::clicked, grid, &MarkedGrid::openCurrent);
  connect(btView, &QPushButton::clicked, grid, &MarkedGrid::viewCurrent);
  connect(btDetails, &QPushButton::clicked, grid, &MarkedGrid::showCurrentDetails);
  connect(btDeleteDirectory, &QPushButton::clicked, this, &TfrmBrowse::btDeleteDirectoryClick);
  connect(pnlWild, &QPushButton::clicked, this, &TfrmBrowse::pnlWildClick);
  connect(btClose, &QPushButton::clicked, this, &TfrmBrowse::reject);
  // By default the wildcard window runs modally, and its exec result is handed back.
  runWildCard = [](TfrmWildCard& window) { return window.exec(); };
  resize(kStartSize);
}

TfrmBrowse::~TfrmBrowse() = default;

void TfrmBrowse::openOn(const BrowseRequest& request, QWidget* owner) {
  // The window is modal and lives on the stack. An empty pattern in the request keeps the window's
  // own pattern.
  TfrmBrowse window(request.folder, owner);
  if (!request.pattern.isEmpty()) window.setPattern(request.pattern);
  window.setFileName(request.file);
  window.exec();
}

void TfrmBrowse::setFolder(const QString& folder) {
  folder_ = folder;
  // Before the first show the folder is only stored; FormShow loads it. After that, it is loaded
  // at once.
  if (shownOnce_) changeFolder(folder);
}

void TfrmBrowse::setPattern(const QString& pattern) { pattern_ = pattern; }

void TfrmBrowse::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TfrmBrowse::FormShow() {
  // The drives are filled before changeFolder, which selects the combo entry by mount point.
  // Placement is restored last.
  showPattern();
  fillDrives();
  changeFolder(folder_);
  placement_.restore();
}

void TfrmBrowse::fillDrives() {
  DriveCombobox1->clear();
  for (const platform::DriveInfo& drive : platform::driveTable().drives())
    DriveCombobox1->addItem(platform::displayPath(drive.itemText()), drive.mountPoint);
}

QString TfrmBrowse::driveRootOf(const QString& folder) const {
  const QString root = platform::driveHolding(folder).mountPoint;
  // A folder that no listed drive holds counts as being on "/".
  return root.isEmpty() ? QStringLiteral("/") : root;
}

void TfrmBrowse::changeFolder(const QString& folder) {
  // A folder on a drive that is not ready is ignored, and folder_ keeps its old value.
  if (!platform::driveTable().ready(driveRootOf(folder))) return;  // the grid keeps what it showed
  // The drive root is worked out again from what nearestOpenFolder returns, not from the folder
  // asked for.
  folder_ = nearestOpenFolder(folder);
  const QString root = driveRootOf(folder_);
  DriveCombobox1->setCurrentIndex(DriveCombobox1->findData(root));
  DirectoryListBox1->showFolder(root, folder_);
  DirectoryListBox1Change();
}

// Loads the current folder's files: a change of folder, a new pattern, the end of a clean-up.
void TfrmBrowse::DirectoryListBox1Change() {
  // The same readiness check covers a new pattern and a reload after a clean-up.
  if (!platform::driveTable().ready(driveRootOf(folder_))) return;
  qint64 total = 0;
  qint64 onDisk = 0;
  {
    const WaitCursor wait;
    const FolderFiles listed = listFolderFiles(folder_, pattern_);
    total = listed.totalBytes;
    onDisk = listed.diskBytes;
    std::vector<ResultEntry> rows;
    // Each row is an index into the listed files. For example, three files give rows {0}, {1} and
    // {2}.
    for (quint32 file = 0; file < quint32(listed.files->files().size()); ++file) rows.push_back({file});
    // An empty folder shows one empty row.
    if (rows.empty()) rows.push_back({kNoFile});
    grid->showTable(FileTable(listed.files, columns_, std::move(rows)));
    // This must follow showTable, since it sorts the table just shown.
    sortMenu->sortAgain();
    // This counts files, not rows, so an empty folder shows 0 beside its one empty row.
    pnlScan->setText(tr("Number of files : ") + formatThousands(qint64(listed.files->files().size())));
  }
  QString size = tr("Total size : ") + formatThousands(total);
  // The on-disk figure is added only when the stored setting for showing lengths is off.
  if (!storedShowLengths()) size += tr("   On disk : ") + formatThousands(onDisk);
  pnlSize->setText(size);
  showFolderLabel();
}

void TfrmBrowse::showFolderLabel() {
  Label1->setText(
      Label1->fontMetrics().elidedText(platform::displayPath(folder_), Qt::ElideMiddle, DirectoryListBox1->width()));
  int reason = NotProtected;
  // The reason is not used. Any folder on the exception list gets highlight colours and a tooltip.
  const bool harbored = protectionCheck().isInExceptionList(folder_, false, &reason);
  Label1->setBackgroundRole(harbored ? QPalette::Highlight : QPalette::Button);
  Label1->setForegroundRole(harbored ? QPalette::HighlightedText : QPalette::WindowText);
  Label1->setToolTip(harbored ? tr("Folder is ON the Non-Deletion List") : QString());
}

void TfrmBrowse::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Before the first show the label has nothing to re-elide, so a resize is ignored until then.
  if (shownOnce_) showFolderLabel();
}

void TfrmBrowse::pnlWildClick() {
  TfrmWildCard wildCard(this);
  wildCard.cbWildCard->setEditText(pattern_);
  // Only an accepted window changes the pattern and reloads the files. The panel is redrawn either
  // way.
  if (runWildCard(wildCard) == QDialog::Accepted) {
    pattern_ = wildCard.cbWildCard->currentText();
    DirectoryListBox1Change();
  }
  showPattern();
}

void TfrmBrowse::showPattern() {
  // An "&" of the pattern is shown as itself, not taken for the panel's letter.
  pnlWild->setText(tr("&Wildcard : ") + QString(pattern_).replace(u'&', QStringLiteral("&&")));
}

void TfrmBrowse::btDeleteDirectoryClick() {
  // This is a copy, because changeFolder replaces folder_ before the deletion runs.
  const QString folder = folder_;
  const QString refusal = folderDeletionRefusal(folder);
  if (!refusal.isEmpty()) {
    showError(refusal);
    return;
  }
  // The listing moves to the parent before the deletion, so folder_ holds the parent when the
  // result is checked.
  changeFolder(platform::parentFolder(folder));
  // Cancelled, the folder is still there: back into it. Otherwise the parent, read again.
  changeFolder(desktopServices().runFolderDeletion(folder, this).finished ? folder_ : folder);
}

void TfrmBrowse::reject() {
  // Escape, the title bar and Close all come here. The window closes only if the grid's
  // confirmClose agrees.
  if (grid->confirmClose()) QDialog::reject();
}

}  // namespace tessaly
