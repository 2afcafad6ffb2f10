// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/marked_grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <numeric>

#include "core/common/count_texts.h"
#include "core/common/dialogs.h"
#include "core/common/space_settings.h"
#include "core/safeharbor/safe_harbor.h"
#include "ui/common/desktop_services.h"
#include "ui/common/wait_cursor.h"
#include "ui/grid/file_grid_model.h"
#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/report_commands.h"
#include "ui/grid/window_sizing.h"

namespace tessaly {

// MarkedGrid adds to GridView a set of marked files, the actions that work on them, and the
// hand-over of those files to deletion. The FileGridModel is given marks_, which is declared
// before model_ and so already exists when the model is built; the model reads it to draw the
// marks. Each change to the marks ends in marksChanged, which refreshes the model and emits the
// counter text, while setCleanEnabled signals only when the "Clean?" state flips. The constructor
// sets the table, mark column and delegate before setGridModel, so the first measurement uses
// them, and applies the stored size style and length choice before the first layout.
// applyColumnWidths is overridden to fit the design widths to the view's width and DPI, on every
// resize as well as every table change.
MarkedGrid::MarkedGrid(MarkedGridSettings settings, QWidget* parent)
    : GridView(parent),
      settings_(std::move(settings)),
      model_(new FileGridModel(marks_, this)),
      delegate_(new GridCellDelegate(this)),
      markAll_(newAction(tr("Mark all"), &MarkedGrid::markAll)),
      unmarkAll_(newAction(tr("Unmark all"), &MarkedGrid::unmarkAll)),
      open_(newAction(settings_.openCaption.isEmpty() ? tr("Open") : settings_.openCaption, &MarkedGrid::openCurrent)),
      view_(newAction(tr("View"), &MarkedGrid::viewCurrent)),
      details_(newAction(tr("Details"), &MarkedGrid::showCurrentDetails)),
      highlight_(new QAction(tr("Highlight folders on Safe Harbor list"), this)),
      sizeUnits_(new QAction(tr("Sizes in units (KB, MB, GB)"), this)),
      showLengths_(new QAction(tr("Show lengths instead of disk space"), this)),
      reports_(new ReportCommands({[this]() -> const GridTable& { return table(); },
                                   [this] { return settings_.printTitle ? settings_.printTitle() : QString(); },
                                   [this] { return listedPaths(); }},
                                  this)),
      topPanel_(new TopPanelActions(this)) {
  setAccessibleName(tr("Files"));
  // An empty table over the designed columns, so the headings show before the first search.
  model_->resetTable(FileTable(std::make_shared<const FoundFiles>(), settings_.columns));
  model_->setMarkColumn(settings_.markColumn, QIcon(markPicture()));
  delegate_->setTextInset(settings_.textInset);
  setItemDelegate(delegate_);
  // The delegate has to be in place first, because setGridModel measures the number columns with
  // the delegate's size hint.
  setGridModel(model_);

  highlight_->setCheckable(true);
  highlight_->setChecked(true);
  connect(highlight_, &QAction::toggled, this, &MarkedGrid::highlightSafeHarbor);
  // setChecked ran before the connect, so toggled never fired and the highlight is applied here by
  // hand.
  highlightSafeHarbor(true);

  sizeUnits_->setCheckable(true);
  sizeUnits_->setChecked(storedSizeStyle() == SizeStyle::Units);
  // The model takes the stored style directly, because setting the check before the connect sent
  // no signal.
  model_->setSizeStyle(storedSizeStyle());
  connect(sizeUnits_, &QAction::toggled, this, [this](bool units) {
    const SizeStyle style = units ? SizeStyle::Units : SizeStyle::Bytes;
    storeSizeStyle(style);
    model_->setSizeStyle(style);
  });

  showLengths_->setCheckable(true);
  showLengths_->setChecked(storedShowLengths());
  connect(showLengths_, &QAction::toggled, this, [this](bool shown) {
    storeShowLengths(shown);
    showDiskColumns();
  });
  // The first hide state, from the stored choice.
  showDiskColumns();
}

// Hides each DiskBytes column while lengths are shown and shows it otherwise; it runs again after
// every new table, whose columns may differ.
void MarkedGrid::showDiskColumns() {
  const FileTable& shown = table();
  for (int column = 0; column < shown.columnCount(); ++column)
    setColumnHidden(column, showLengths_->isChecked() && shown.valueOf(column) == FileValue::DiskBytes);
}

QAction* MarkedGrid::newAction(const QString& caption, void (MarkedGrid::*handler)()) {
  auto* action = new QAction(caption, this);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

const FileTable& MarkedGrid::table() const { return model_->table(); }

QStringList MarkedGrid::listedPaths() const {
  QStringList paths;
  for (qsizetype row = 0; row < table().rowCount(); ++row) {
    const QString path = table().filePath(row);
    // Rows with an empty path are left out of the list.
    if (!path.isEmpty()) paths.append(path);
  }
  return paths;
}

void MarkedGrid::showTable(FileTable table) {
  // Marks are cleared before the reset, so the model never draws old marks on new rows.
  marks_.clear();
  model_->resetTable(std::move(table));
  showDiskColumns();
  Q_EMIT counterChanged(counterText());
  // Nothing is marked after a new table, so "Clean?" goes off.
  setCleanEnabled(false);
}

void MarkedGrid::clearRows() {
  marks_.clear();
  model_->clearRows();
  Q_EMIT counterChanged(counterText());
  setCleanEnabled(false);
}

void MarkedGrid::toggle(int row) {
  // Only rows under dataRowCount can be toggled; any other row is ignored.
  if (row < 0 || row >= model_->dataRowCount()) return;
  const std::optional<KnownFile> file = table().knownFile(row);
  if (!file) return;
  // The size is taken when marking, so the count shows bytes as they are now.
  marks_.toggle(*file, sizeNow(row, *file));
  marksChanged();
}

void MarkedGrid::toggleRow(int row) {
  toggle(row);
  // toggle leaves "Clean?" alone; toggleRow and markCurrentAndAdvance set it from the count.
  setCleanEnabled(marks_.count() > 0);
}

void MarkedGrid::markCurrentAndAdvance() {
  const QModelIndex current = currentIndex();
  const int row = current.row();
  // A row with an empty path is neither toggled nor left, so the cursor stays where it is.
  if (current.isValid() && !table().filePath(row).isEmpty()) {
    toggle(row);
    if (row + 1 < model_->dataRowCount()) setCurrentIndex(model_->index(row + 1, current.column()));
  }
  // This runs even when nothing was toggled, keeping "Clean?" in step with the count.
  setCleanEnabled(marks_.count() > 0);
}

void MarkedGrid::markAll() {
  // Row numbers 0 to n-1: three rows give {0, 1, 2}, and rows without a known file are skipped in
  // markRows.
  std::vector<qsizetype> rows(size_t(table().rowCount()));
  std::iota(rows.begin(), rows.end(), qsizetype(0));
  markRows(rows);
}

void MarkedGrid::markRows(const std::vector<qsizetype>& rows) {
  const WaitCursor waiting;
  // The new set replaces the old one, so marks outside these rows are dropped.
  marks_.clear();
  for (qsizetype row : rows) {
    if (const std::optional<KnownFile> file = table().knownFile(row)) marks_.mark(*file, sizeNow(row, *file));
  }
  marksChanged();
  setCleanEnabled(!marks_.isEmpty());
}

void MarkedGrid::unmarkAll() {
  clearAllMarks();
  setCleanEnabled(false);
}

// Unlike unmarkAll, this leaves "Clean?" as it was.
void MarkedGrid::clearAllMarks() {
  marks_.clear();
  marksChanged();
}

void MarkedGrid::marksChanged() {
  model_->refreshMarks();
  Q_EMIT counterChanged(counterText());
}

QString MarkedGrid::counterText() const { return markedCounterText(settings_.counterPrefix, marks_); }

void MarkedGrid::setCleanEnabled(bool enabled) {
  // No signal when the state doesn't change.
  if (cleanEnabled_ == enabled) return;
  cleanEnabled_ = enabled;
  Q_EMIT cleanEnabledChanged(enabled);
}

std::optional<QString> MarkedGrid::currentExistingFile() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return std::nullopt;
  const QString path = table().filePath(current.row());
  // No size now means the file isn't there any more, so open, view and details all do nothing.
  if (path.isEmpty() || !currentFileSize(path)) return std::nullopt;
  return path;
}

void MarkedGrid::openCurrent() {
  const std::optional<QString> path = currentExistingFile();
  if (path) openFileOrReport(*path);
}

void MarkedGrid::viewCurrent() {
  const std::optional<QString> path = currentExistingFile();
  if (path) desktopServices().viewFile(*path, window());
}

void MarkedGrid::showCurrentDetails() {
  const std::optional<QString> path = currentExistingFile();
  if (path) desktopServices().showFileDetails(*path, window());
}

std::optional<qint64> MarkedGrid::sizeNow(qsizetype row, const KnownFile& file) const {
  const FoundFile* listed = table().fileOf(row);
  // A folder row counts its listed size, and any other row (or one with no listed file) counts its
  // current file size.
  return listed && listed->isFolder ? listedFolderSize(file) : currentFileSize(file.path);
}

QStringList MarkedGrid::markedFolderRows() const {
  QStringList folders;
  const FileTable& listed = table();
  for (qsizetype row = 0; row < listed.rowCount(); ++row) {
    const FoundFile* file = listed.fileOf(row);
    if (file && file->isFolder && marks_.contains(listed.filePath(row))) folders.append(listed.filePath(row));
  }
  return folders;
}

void MarkedGrid::handOver() {
  // With nothing marked, no window opens.
  if (marks_.count() < 1) return;
  // A folder listed as one row (quick clean's junk folders) goes through the folder deletion,
  // the files through the deletion window.
  const QStringList folders = markedFolderRows();
  bool done = false;
  // The call comes before the ||, so every folder is handed over even after one has finished; done
  // is true when any folder deletion finished.
  for (const QString& folder : folders) done = desktopServices().runFolderDeletion(folder, window()).finished || done;
  std::vector<KnownFile> files;
  // Starts from the bytes of every mark and subtracts each folder row's listed size, leaving the
  // files' bytes: 900 marked with a 300-byte folder row gives 600, and a negative result is sent
  // as 0.
  qint64 fileBytes = marks_.bytes();
  for (const KnownFile& file : marks_.files()) {
    if (folders.contains(file.path))
      fileBytes -= listedFolderSize(file).value_or(0);
    else
      files.push_back(file);
  }
  if (!files.empty())
    done =
        desktopServices().runDeletion(DeletionRequest{files, double(qMax<qint64>(fileBytes, 0)), settings_.archiveTag,
                                                      markedGroups ? markedGroups() : std::vector<CopyGroup>{}},
                                      window()) ||
        done;
  // A reload happens whatever the deletion did; otherwise the window closes only when some
  // deletion finished.
  if (settings_.afterHandOver == AfterHandOver::ReloadListing) {
    Q_EMIT reloadRequested();
  } else if (done) {
    window()->close();
  }
}

bool MarkedGrid::confirmClose() {
  // Without the close question, or with nothing marked, the window may close without asking.
  if (!settings_.closeQuery || marks_.count() <= 0) return true;
  const QString question = tr("You have %1 marked for deletion. ").arg(fileCountText(marks_.count())) +
                           tr("Do you really wish to exit without deleting?");
  // Yes leaves every file in place; only the marks go.
  return dialogs().ask(MessageStyle::Question, window()->windowTitle(), question, AnswerSet::YesNo, Answer::Yes) ==
         Answer::Yes;
}

void MarkedGrid::highlightSafeHarbor(bool shown) {
  // No highlight setting, or the action unchecked: an empty predicate, so no cell is bold.
  if (!settings_.highlight || !shown) {
    model_->setBoldCells({});
    return;
  }
  // Taken by value into the predicate, so each paint reads this copy and not settings_.
  const MarkedGridSettings::Highlight highlight = *settings_.highlight;
  model_->setBoldCells([this, highlight](int row, int column) {
    if (column != highlight.column) return false;
    const QString text = table().cellText(row, column);
    int reason = NotProtected;
    // The check is chosen on every call, so a protection set later applies from the next paint.
    ProtectionCheck& check = protection ? *protection : protectionCheck();
    // An empty cell is never bold.
    return !text.isEmpty() && check.isInExceptionList(text, highlight.isFile, &reason);
  });
}

void MarkedGrid::applyColumnWidths() {
  const FileTable& grid = table();
  std::vector<int> designWidths;
  for (int c = 0; c < grid.columnCount(); ++c) designWidths.push_back(grid.column(c).designWidth);
  // Besides the design widths, the view's width, DPI and font scale, the least widths measured by
  // GridView are passed in.
  const std::vector<int> widths =
      columnWidthsFor(designWidths, width(), logicalDpiX(), fontWidthScale(fontMetrics()), leastWidths());
  // Widths are set only for as many columns as the result holds; the table's stored widths aren't
  // read here.
  for (int c = 0; c < int(widths.size()); ++c) setColumnWidth(c, widths[size_t(c)]);
}

void MarkedGrid::resizeEvent(QResizeEvent* event) {
  GridView::resizeEvent(event);
  // The widths depend on width(), so they are worked out again after every resize.
  applyColumnWidths();
}

void MarkedGrid::keyPressEvent(QKeyEvent* event) {
  // Without deleteKeyMarks, Delete goes to the base view like every other key.
  if (settings_.deleteKeyMarks && event->key() == Qt::Key_Delete) {
    markCurrentAndAdvance();
    event->accept();
    return;
  }
  GridView::keyPressEvent(event);
}

void MarkedGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base runs first and moves the current index to the clicked row, which toggleRow then
  // reads.
  GridView::mouseDoubleClickEvent(event);
  // A double-click on a heading goes to the header, never here, so it never marks.
  if (indexAt(event->position().toPoint()).isValid()) toggleRow(currentIndex().row());
}

}  // namespace tessaly
