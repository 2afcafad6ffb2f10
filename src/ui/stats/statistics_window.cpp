// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/statistics_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/common/space_settings.h"
#include "core/stats/record_views.h"
#include "ui/common/accessible_names.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/wait_cursor.h"
#include "ui/grid/grid_view.h"
#include "ui/scan/scan_controller.h"
#include "ui/stats/attribute_page.h"
#include "ui/stats/chart_builders.h"
#include "ui/stats/chart_preview_window.h"
#include "ui/stats/deleted_page.h"
#include "ui/stats/listing_chart_page.h"
#include "ui/stats/not_yet_panel.h"
#include "ui/stats/overhang_page.h"
#include "ui/stats/page_printing.h"
#include "ui/stats/space_page.h"
#include "ui/stats/stat_chart_view.h"
#include "ui/stats/time_page.h"
#include "ui/stats/types_page.h"

namespace tessaly {
namespace {

// The client size of the design, given to resize.
constexpr QSize kClientSize(630, 434);
// Text colour of the current tab's caption; the other tabs take the style's own.
const QColor kActiveTabColour(255, 0, 0);
constexpr int kTabPoints = 8;
constexpr int kEdge = 4;
// Help page opened for this window.
const QString kStatisticsTopic = QStringLiteral("statistics.html");

// QT_TRANSLATE_NOOP only marks these notes for translation in the "TfrmStatistics" context; they
// are translated when a page is built.
const char* const kAccessInformation = QT_TRANSLATE_NOOP(
    "TfrmStatistics",
    "Note: some file systems do not store the file access date.  Files never recorded as being accessed are "
    "probably old files that were copied from such a file system.");
const char* const kCreatedInformation = QT_TRANSLATE_NOOP(
    "TfrmStatistics",
    "Files never recorded as being created are probably on a file system that does not store the creation date.  "
    "Note: prior versions of Linux file systems did not store the file creation date independent of the last file "
    "modification or file write date.");
const char* const kModifiedInformation = QT_TRANSLATE_NOOP(
    "TfrmStatistics",
    "Note: prior versions of Linux file systems treated the file creation date synonomously  with the last file "
    "modification date.  Therefore all files have a file modification date.");
const char* const kCombinedInformation =
    QT_TRANSLATE_NOOP("TfrmStatistics", "This chart combines the Accessed, Created and Modified charts");

// The marks of the Sizes and date charts: each bar's share of all bars.
const MarkFormat kShareMarks{.decimals = 1, .suffix = QStringLiteral(" %"), .shareOfTotal = true};

// Each date page gets its object-name prefix, a grid built from the record, a bar chart with share
// marks, and its translated note, all for one date kind.
ListingChartPage::Content datePage(DateKind kind, const char* prefix, const char* information) {
  return {QString::fromLatin1(prefix), [kind](const StatisticsRecord& record) { return dateGrid(record, kind); },
          [kind](StatChartView& view, const StatisticsRecord& record, bool bySize) {
            showPaletteBars(view, dateChart(record, kind, bySize), kShareMarks);
          },
          QCoreApplication::translate("TfrmStatistics", information)};
}

}  // namespace

// Each owner has at most one statistics window, found by the object name the constructor sets
// among the owner's direct children; otherwise a new one is made as the owner's child.
TfrmStatistics& statisticsWindow(QWidget* owner) {
  auto* window = owner->findChild<TfrmStatistics*>(QStringLiteral("frmStatistics"), Qt::FindDirectChildrenOnly);
  return window ? *window : *new TfrmStatistics(owner);
}

// The default previewer: a modal preview that calls paint for the printer it shows.
void openChartPreview(QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
  TfrmChartPreview preview(printer, paint, owner);
  preview.exec();
}

// An empty picker or previewer falls back to the program's own, which lets other callers pass
// their own.
TfrmStatistics::TfrmStatistics(QWidget* parent, StatisticsPicker picker, ChartPreviewer previewer)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picker_(picker ? std::move(picker) : pickDrivesAndTypes),
      previewer_(previewer ? std::move(previewer) : openChartPreview) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(tr("File Statistics Not Yet Collected"));
  // The design's size, or larger where the desktop's font needs more room (the layout's least).
  resize(kClientSize);
  // Modeless, so the main window stays usable while statistics are shown.
  setModal(false);

  OvcNotebook1 = new QTabWidget(this);
  OvcNotebook1->setObjectName(QStringLiteral("OvcNotebook1"));
  // Eleven tabs in one row of a narrow window.
  QFont tabFont = OvcNotebook1->tabBar()->font();
  tabFont.setPointSize(kTabPoints);
  OvcNotebook1->tabBar()->setFont(tabFont);
  OvcNotebook1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  OvcNotebook1->tabBar()->setExpanding(false);
  OvcNotebook1->tabBar()->setUsesScrollButtons(false);
  addPages();
  // The panel is a child of the notebook, laid over its pages; placeNotYetPanel sizes it by hand.
  pnlNotYet = new NotYetPanel(OvcNotebook1);
  // The filter lets placeNotYetPanel follow each resize of the notebook.
  OvcNotebook1->installEventFilter(this);
  // The program ends with the main window: a walk still running stops with it.
  if (parent) parent->installEventFilter(this);

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  StatusBar1 = new QLabel(statusBar);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->addWidget(StatusBar1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kEdge, kEdge, kEdge, 0);  // the status bar runs to the bottom edge
  layout->addWidget(OvcNotebook1, 1);
  layout->addWidget(buttonRow());
  layout->addWidget(statusBar);
  connect(OvcNotebook1, &QTabWidget::currentChanged, this, &TfrmStatistics::OvcNotebook1PageChanged);
  setHelpTopic(this, kStatisticsTopic);
  // "Close" stays live during a run: it stops the run instead.
  scan_ = new ScanController(this,
                             {.startButtons = {btOK},
                              .optionControls = {btPrint, cbHidden, deletedPage->Button1},
                              .abortButton = pnlNotYet->btAbort},
                             {.abortBox = std::nullopt, .nothingFound = false});
  // While a run is going the view controls are disabled, and the panel's visibility is worked out
  // again as collecting() changes.
  connect(scan_, &ScanController::runningChanged, this, [this](bool running) {
    setViewControlsEnabled(!running);
    pnlNotYet->showCollecting(running);
    updateNotYetPanel();
  });
  // Runs last, as it needs the pages, the panel and the button row.
  FormCreate();
}

TfrmStatistics::~TfrmStatistics() = default;

void TfrmStatistics::addPages() {
  spacePage = new SpacePage(OvcNotebook1);
  deletedPage = new DeletedPage(OvcNotebook1);
  typesPage = new TypesPage(OvcNotebook1);
  sizesPage = new ListingChartPage(record_,
                                   {QStringLiteral("rgSize"), sizesGrid,
                                    [](StatChartView& view, const StatisticsRecord& record, bool bySize) {
                                      showPaletteBars(view, sizesChart(record, bySize), kShareMarks);
                                    },
                                    QString()},
                                   OvcNotebook1);
  overhangPage = new OverhangPage(OvcNotebook1);
  accessPage =
      new ListingChartPage(record_, datePage(DateKind::Accessed, "rgAccess", kAccessInformation), OvcNotebook1);
  createdPage =
      new ListingChartPage(record_, datePage(DateKind::Created, "rgCreate", kCreatedInformation), OvcNotebook1);
  modifiedPage =
      new ListingChartPage(record_, datePage(DateKind::Modified, "rgModify", kModifiedInformation), OvcNotebook1);
  combinedPage = new ListingChartPage(record_,
                                      {QStringLiteral("rbCombine"), combinedGrid,
                                       [](StatChartView& view, const StatisticsRecord& record, bool bySize) {
                                         showSideBySideBars(view, combinedChart(record, bySize));
                                       },
                                       tr(kCombinedInformation)},
                                      OvcNotebook1);
  attributePage = new AttributePage(OvcNotebook1);
  timePage = new TimePage(OvcNotebook1);
  // Tab order gives the indexes kSpacePage and the others; shownChart casts pages by these
  // indexes, so the order must be kept.
  const std::pair<QWidget*, const char*> pages[] = {
      {spacePage, QT_TR_NOOP("Space")},       {deletedPage, QT_TR_NOOP("Deleted")},
      {typesPage, QT_TR_NOOP("Types")},       {sizesPage, QT_TR_NOOP("Sizes")},
      {overhangPage, QT_TR_NOOP("Overhang")}, {accessPage, QT_TR_NOOP("Access")},
      {createdPage, QT_TR_NOOP("Created")},   {modifiedPage, QT_TR_NOOP("Modified")},
      {combinedPage, QT_TR_NOOP("Combined")}, {attributePage, QT_TR_NOOP("Attribute")},
      {timePage, QT_TR_NOOP("Time")}};
  // Captions are only marked above and translated here.
  for (const auto& [page, caption] : pages) OvcNotebook1->addTab(page, tr(caption));
}

QWidget* TfrmStatistics::buttonRow() {
  auto* row = new QWidget(this);
  btOK = new QPushButton(tr("&Collect statistics"), row);
  btOK->setToolTip(tr("Start collecting statistics"));
  btOK->setDefault(true);
  btPrint = new QPushButton(tr("&Print page"), row);
  btPrint->setToolTip(tr("Print this page only"));
  btCancel = new QPushButton(tr("Close"), row);
  btCancel->setToolTip(tr("Cancel operation or close window"));
  cbHidden = new QCheckBox(tr("Include &hidden folders"), row);
  cbHidden->setToolTip(tr("Also walk folders whose names begin with a dot (~/.cache, ~/.local)"));
  // Starts from the stored setting; btOKClick stores it again before each run.
  cbHidden->setChecked(storedIncludeHidden());
  connect(btOK, &QPushButton::clicked, this, &TfrmStatistics::btOKClick);
  connect(btPrint, &QPushButton::clicked, this, &TfrmStatistics::btPrintClick);
  connect(btCancel, &QPushButton::clicked, this, &TfrmStatistics::btCancelClick);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cbHidden);
  layout->addStretch();
  for (QPushButton* button : {btOK, btPrint, btCancel}) layout->addWidget(button);
  layout->addStretch();
  return row;
}

void TfrmStatistics::FormCreate() {
  // Starts on the Space page with no statistics, the drive list filled and its tab marked.
  OvcNotebook1->setCurrentIndex(kSpacePage);
  statsCollected_ = false;
  pnlNotYet->showCollecting(false);
  spacePage->fillDrives();
  markActiveTab(kSpacePage);
}

void TfrmStatistics::showStatistics() {
  show();
  raise();
  activateWindow();
}

void TfrmStatistics::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show, such as the system restoring the window, skips FormShow; only the
  // program's own show refreshes disk sizes.
  if (!event->spontaneous()) FormShow();
}

void TfrmStatistics::FormShow() {
  spacePage->doDiskSize();
  // Treats the current page as just entered, so it refreshes and the panel is set.
  OvcNotebook1PageChanged(OvcNotebook1->currentIndex());
}

void TfrmStatistics::markActiveTab(int index) {
  QTabBar* tabs = OvcNotebook1->tabBar();
  // An invalid colour gives a tab its default text colour back.
  for (int tab = 0; tab < tabs->count(); ++tab) tabs->setTabTextColor(tab, tab == index ? kActiveTabColour : QColor());
}

void TfrmStatistics::OvcNotebook1PageChanged(int index) {
  markActiveTab(index);
  // The Deleted and Space pages are refreshed each time they are entered, whether or not a run has
  // been made.
  if (index == kDeletedPage) deletedPage->showFilesDeleted();
  if (index == kSpacePage) spacePage->enterPage();
  updateNotYetPanel();
}

// Covers the pages that need a run until the first one, and every such page while a run
// walks, so that its "Abort" is always at hand.
void TfrmStatistics::updateNotYetPanel() {
  const int page = OvcNotebook1->currentIndex();
  // Example: on the Types page before any run, runPage is true and statsCollected_ false, so the
  // panel covers the page.
  const bool runPage = page != kSpacePage && page != kDeletedPage;
  pnlNotYet->setVisible(runPage && (!statsCollected_ || collecting()));
  if (pnlNotYet->isVisible()) {
    placeNotYetPanel();
    pnlNotYet->raise();
  }
}

void TfrmStatistics::placeNotYetPanel() {
  const int tabsHeight = OvcNotebook1->tabBar()->height();
  // The panel covers the notebook below its tab bar, so the tabs stay clickable.
  pnlNotYet->setGeometry(0, tabsHeight, OvcNotebook1->width(), OvcNotebook1->height() - tabsHeight);
}

bool TfrmStatistics::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OvcNotebook1 && event->type() == QEvent::Resize) placeNotYetPanel();
  // A close of the main window stops the walk before the program ends.
  if (watched == parentWidget() && event->type() == QEvent::Close) scan_->stop();
  return QDialog::eventFilter(watched, event);
}

void TfrmStatistics::btOKClick() {
  const std::optional<StatisticsChoice> choice = picker_(this);
  // A cancelled picker or one with nothing ticked leaves everything as it was.
  if (!choice || choice->pickList1.isEmpty()) return;
  storeIncludeHidden(cbHidden->isChecked());
  auto run = std::make_unique<StatisticsRun>(choice->pickList1, choice->filter, cbHidden->isChecked());
  // A pick list with no capacity gets an error and is discarded; run_ still holds the previous
  // run.
  if (run->computePickListTotal() <= 0) {
    showError(kNoCapacity);
    return;
  }
  showInfo(run->startMessage());
  // run_ is replaced only once a run will start, so refreshPages and printing keep using the last
  // run that did.
  run_ = std::move(run);
  collect(*run_);
}

void TfrmStatistics::collect(StatisticsRun& run) {
  // The record is cleared and the Types page redrawn from it before the walk begins.
  record_.clearVariables();
  typesPage->doFileTypes(record_, run.filter());
  OvcNotebook1->setTabEnabled(kOverhangPage, run.overhangEnabled());
  run.showStatus = [this](const QString& text) { StatusBar1->setText(text); };
  bool pieTimerWasRunning = false;
  std::optional<WaitCursor> hourglass;
  StatisticsRun::DriveHooks hooks;
  // The pie animation is stopped and an hourglass shown for the walk; finished undoes both,
  // restarting the timer only if it had been running.
  hooks.starting = [&] {
    pieTimerWasRunning = spacePage->Timer1.isActive();
    spacePage->Timer1.stop();
    StatusBar1->clear();
    hourglass.emplace();
  };
  hooks.finished = [&] {
    // Pages are refreshed before statsCollected_ is set and the title is taken from the run.
    refreshPages();
    StatusBar1->setText(run.statusText());
    hourglass.reset();
    if (pieTimerWasRunning) spacePage->Timer1.start();
    statsCollected_ = true;
    setWindowTitle(run.caption());
  };
  scan_->run([&](Progress& progress) {
    run.run(progress, hooks);
    return true;
  });
}

void TfrmStatistics::refreshPages() {
  // The window keeps its own copy of the run's record, which the listing pages are built with.
  record_ = run_->record();
  if (run_->overhangEnabled())
    OvcNotebook1->setTabEnabled(kOverhangPage, overhangPage->doOverHang(record_, run_->clusterSize()));
  typesPage->doFileTypes(record_, run_->filter());
  sizesPage->refresh();
  attributePage->doFileAttrs(record_);
  for (ListingChartPage* page : {accessPage, createdPage, modifiedPage, combinedPage}) page->refresh();
  timePage->doFileTimes(record_);
}

void TfrmStatistics::setViewControlsEnabled(bool enabled) {
  spacePage->setViewControlsEnabled(enabled);
  typesPage->setViewControlsEnabled(enabled);
  for (ListingChartPage* page : {sizesPage, accessPage, createdPage, modifiedPage, combinedPage})
    page->setViewControlsEnabled(enabled);
}

bool TfrmStatistics::collecting() const { return scan_->running(); }

// "Close", Escape and the title bar's close button stop a run first; the window stays.
void TfrmStatistics::btCancelClick() {
  // stop returns true when it stopped a run; the window then stays open.
  if (scan_->stop()) return;
  hide();
}

// QDialog's reject, used by Escape and the close button, is sent through the same path.
void TfrmStatistics::reject() { btCancelClick(); }

QString TfrmStatistics::printTitle() const {
  // For example "File Statistics Not Yet Collected - Space".
  return windowTitle() + QStringLiteral(" - ") + OvcNotebook1->tabText(OvcNotebook1->currentIndex());
}

StatChartView* TfrmStatistics::shownChart(int page) const {
  switch (page) {
    // Null when the page shows its listing instead of its chart, so the page is printed another
    // way.
    case kTypesPage: return typesPage->listingShown() ? nullptr : typesPage->chartPie;
    case kSizesPage:
    case kAccessPage:
    case kCreatedPage:
    case kModifiedPage:
    case kCombinedPage: {
      // The static_cast holds only while these tab indexes are ListingChartPages, as addPages
      // places them.
      auto* listingPage = static_cast<ListingChartPage*>(OvcNotebook1->widget(page));
      return listingPage->listingShown() ? nullptr : listingPage->chart;
    }
    case kTimePage: return timePage->Chart4;
    default: return nullptr;
  }
}

void TfrmStatistics::btPrintClick() {
  const int page = OvcNotebook1->currentIndex();
  // Nothing is printed while the panel covers a run page.
  if (pnlNotYet->isVisible() && page != kSpacePage && page != kDeletedPage) return;
  // A shown chart goes to the preview, drawn as vectors, without the printer setup below.
  if (StatChartView* chart = shownChart(page)) {
    previewChart(*chart);
    return;
  }
  if (!printDialogs().setUpPrinter(printer_)) return;
  if (page == kTypesPage) {
    printGridPages(printer_, typesPage->table(), typesPage->font(),
                   {tr("File types for drive ") + (run_ ? run_->currentDrive() : QString())});
    return;
  }
  // All other pages are printed as an image of the window.
  printWindow();
}

void TfrmStatistics::previewChart(StatChartView& chart) {
  const PageFurniture furniture{printTitle()};
  // The chart is held by reference and the furniture copied; each paint turns the face white,
  // prints, and then gives the window face back.
  previewer_(this, printer_, [&chart, furniture](QPrinter& printer) {
    chart.setFaceColour(Qt::white);
    printChart(printer, chart, furniture);
    chart.setFaceColour(QColor());
  });
}

void TfrmStatistics::printWindow() {
  // The palette is saved because changeBackgroundColor's reset only reaches the charts.
  const QPalette faces = palette();
  changeBackgroundColor(Qt::white);
  printWindowImage(printer_, *this, {printTitle()});
  setPalette(faces);
  changeBackgroundColor(QColor());
}

void TfrmStatistics::changeBackgroundColor(const QColor& colour) {
  // Every face but the Types grid's: the window, the pages, the listing grids and their headings,
  // and the charts. An invalid colour gives the faces back their own colour.
  if (colour.isValid()) {
    QPalette white = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) white.setColor(role, colour);
    // Dark text on the white faces, whatever the desktop's theme.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      white.setColor(role, Qt::black);
    setPalette(white);
    // The Types grid gets the application's palette for its class back, so it keeps its own
    // colours under the white window.
    typesPage->gridTypes->setPalette(QApplication::palette(typesPage->gridTypes));
  }
  // Every chart is set, including those on hidden pages.
  for (StatChartView* chart : findChildren<StatChartView*>()) chart->setFaceColour(colour);
}

}  // namespace tessaly
