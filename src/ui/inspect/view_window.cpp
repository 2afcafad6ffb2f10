// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/view_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/common/extract_strings.h"
#include "core/common/text_routines.h"
#include "core/inspect/byte_search.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/elided_label.h"
#include "ui/common/event_pump.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/report_printer.h"
#include "ui/common/wait_cursor.h"
#include "ui/inspect/file_viewer.h"
#include "ui/inspect/find_dialog.h"

namespace tessaly {
namespace {

// The caption is only marked for translation here. openInViewer translates it at use, under the
// same "TfrmView" context.
const char* const kCaptionPrefix = QT_TRANSLATE_NOOP("TfrmView", "View File : ");
// Each slice of long work reads about this much, a few milliseconds' worth.
constexpr qint64 kWorkSlice = 4 * 1024 * 1024;
// Events are handled between every 200 printed lines.
constexpr int kPrintedLinesPerSlice = 200;
// The clipboard takes a selection of at most this many characters.
constexpr qint64 kLargestCopy = 16 * 1024 * 1024;
// These are the two length limits passed to StringsExtraction::start.
constexpr int kStringsMinimum = 5;
constexpr int kStringsMaximum = 100;
// Tab sizes from 0 to 255 are accepted. Anything else typed is ignored.
constexpr int kLargestTabSize = 255;
// The position and top labels are padded to fixed widths, so the status sections do not jump as
// the numbers grow.
constexpr int kPositionWidth = 8;
constexpr int kTopWidth = 5;
// "Close" keeps 15 pixels from the right edge; the row's other margins are small.
const QMargins kButtonRowMargins(8, 4, 15, 4);
const QSize kStartSize(640, 480);

// This turns a 0-based number into the 1-based one shown, so 0 shows as "1", and shows "?" while
// the count has not reached it.
QString numberOrUnknown(const std::optional<qint64>& zeroBased) {
  return zeroBased ? QString::number(*zeroBased + 1) : QStringLiteral("?");
}

}  // namespace

TfrmView::TfrmView(const QString& path, QWidget* owner, ViewerRole role)
    : QDialog(owner),
      role_(role),
      placement_(*this, {QStringLiteral("tessaly.ini"), QString(), QStringLiteral("frmView")}) {
  setObjectName(QStringLiteral("frmView"));
  setWindowTitle(tr("View file"));
  setSizeGripEnabled(true);
  setAcceptDrops(true);
  resize(kStartSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The viewer is created before buildMenus, because several actions connect straight to it. The
  // file is opened last, so that every label and action Viewer1ShowStatus touches already exists.
  Viewer1 = new FileViewer(this);
  Viewer1->setObjectName(QStringLiteral("Viewer1"));
  layout->addWidget(Viewer1, 1);
  buildMenus();
  buildButtons();
  buildStatusLine();
  connect(Viewer1, &FileViewer::statusChanged, this, &TfrmView::Viewer1ShowStatus);
  TabExpansion1->setChecked(Viewer1->tabExpansion());
  // A strings window shows text pulled from another file, so it drops the strings button and every
  // way of switching to hex.
  if (role_ == ViewerRole::Strings) {
    for (QWidget* hidden :
         {static_cast<QWidget*>(btStrings), static_cast<QWidget*>(rbAscii), static_cast<QWidget*>(rbHex)})
      hidden->hide();
    HexMode1->setVisible(false);
  }
  setHelpTopic(this, QStringLiteral("file-viewer.html"));
  openInViewer(path);
  Viewer1->setFocus();
}

TfrmView::~TfrmView() = default;

void TfrmView::buildMenus() {
  auto* menus = new QMenuBar(this);
  layout()->setMenuBar(menus);
  File1 = menus->addMenu(tr("&File"));
  Open1 = File1->addAction(tr("&Open..."), this, &TfrmView::Open1Click);
  File1->addSeparator();
  Print1 = File1->addAction(tr("&Print..."), this, &TfrmView::Print1Click);
  PrintSetup1 = File1->addAction(tr("P&rint setup..."), this, &TfrmView::PrintSetup1Click);
  File1->addSeparator();
  Exit1 = File1->addAction(tr("E&xit"), this, &QDialog::reject);
  Exit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

  Clipboard1 = menus->addMenu(tr("&Clipboard"));
  Copy1 = Clipboard1->addAction(tr("&Copy"), this, &TfrmView::Copy1Click);
  Copy1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence::Copy});
  // Select all connects directly to the viewer. Hex mode, below, goes through setHexMode so the
  // menu check and the radio buttons stay in step.
  SelectAll1 = Clipboard1->addAction(tr("&Select all"), Viewer1, &FileViewer::selectAll);
  SelectAll1->setShortcut(QKeySequence::SelectAll);

  Search1 = menus->addMenu(tr("&Search"));
  Find1 = Search1->addAction(tr("&Find..."), this, &TfrmView::Find1Click);
  Find1->setShortcut(QKeySequence::Find);
  FindNext1 = Search1->addAction(tr("Find &next"), this, &TfrmView::FindNext1Click);
  FindNext1->setShortcut(QKeySequence(Qt::Key_F3));
  Search1->addSeparator();
  GotoLine1 = Search1->addAction(tr("&Go to line..."), this, &TfrmView::GotoLine1Click);
  GotoLine1->setShortcut(QKeySequence(Qt::Key_F4));

  Options1 = menus->addMenu(tr("&Options"));
  HexMode1 = Options1->addAction(tr("&Hex Mode"));
  HexMode1->setCheckable(true);
  HexMode1->setShortcut(QKeySequence(Qt::Key_F8));
  connect(HexMode1, &QAction::triggered, this, [this](bool checked) { setHexMode(checked); });
  TabExpansion1 = Options1->addAction(tr("&Tab expansion"));
  TabExpansion1->setCheckable(true);
  connect(TabExpansion1, &QAction::triggered, Viewer1, &FileViewer::setTabExpansion);
  Options1->addSeparator();
  TabSize1 = Options1->addAction(tr("Tab si&ze..."), this, &TfrmView::TabSize1Click);
  Options1->addSeparator();
  Font1 = Options1->addAction(tr("&Font..."), this, &TfrmView::Font1Click);

  // Only these menus refresh when opened. The Options items depend on nothing shown.
  for (QMenu* menu : {File1, Clipboard1, Search1}) connect(menu, &QMenu::aboutToShow, this, &TfrmView::updateMenus);
}

void TfrmView::buildButtons() {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(kButtonRowMargins);
  rbAscii = new QRadioButton(tr("&ASCII"), this);
  rbHex = new QRadioButton(tr("&Hex"), this);
  rbAscii->setChecked(true);
  btFont = hintedButton(tr("Fo&nt"), QString(), this);
  btPrintSetup = hintedButton(tr("P&rint setup"), QString(), this);
  btPrint = hintedButton(tr("&Print"), QString(), this);
  btStrings = hintedButton(tr("Pee&k at strings"), tr("Peek inside file for ASCII strings"), this);
  btClose = hintedButton(tr("Close"), QString(), this);
  row->addWidget(rbAscii);
  row->addWidget(rbHex);
  // The buttons keep to the right edge as the window is resized.
  row->addStretch();
  for (QPushButton* button : {btFont, btPrintSetup, btPrint, btStrings, btClose}) row->addWidget(button);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);

  connect(rbAscii, &QRadioButton::clicked, this, [this] { setHexMode(false); });
  connect(rbHex, &QRadioButton::clicked, this, [this] { setHexMode(true); });
  connect(btFont, &QPushButton::clicked, this, &TfrmView::Font1Click);
  connect(btPrintSetup, &QPushButton::clicked, this, &TfrmView::PrintSetup1Click);
  // Print1's enabled state is refreshed only when a menu opens, so it is refreshed here first.
  // That way the button follows the same rule as the menu item.
  connect(btPrint, &QPushButton::clicked, this, [this] {
    updateMenus();
    if (Print1->isEnabled()) Print1Click();
  });
  connect(btStrings, &QPushButton::clicked, this, &TfrmView::btStringsClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmView::buildStatusLine() {
  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  lblPosition = new QLabel(status);
  lblTotal = new QLabel(status);
  lblTop = new QLabel(status);
  lblBytes = new QLabel(status);
  for (QLabel* section : {lblPosition, lblTotal, lblTop, lblBytes}) status->addWidget(section);
  lblWork = new ElidedLabel(QString(), status);
  pbWork = new QProgressBar(status);
  pbWork->setRange(0, 100);
  btStop = new QPushButton(tr("S&top"), status);
  btStop->setAutoDefault(false);
  status->addWidget(lblWork, 1);
  status->addPermanentWidget(pbWork);
  status->addPermanentWidget(btStop);
  for (QWidget* work : {static_cast<QWidget*>(pbWork), static_cast<QWidget*>(btStop)}) work->hide();
  // The stop request is only a flag. runLongWork checks it between slices.
  connect(btStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  layout()->addWidget(status);
}

void TfrmView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The saved placement is restored on the first show only. Later shows, such as after a minimize,
  // keep where the window is.
  if (shown_) return;
  shown_ = true;
  placement_.restore();
}

void TfrmView::openInViewer(const QString& path) {
  // The title names the path even when opening fails, and the viewer then shows nothing.
  if (!Viewer1->openFile(path)) showError(tr("Could not open file ") + path);
  setWindowTitle(QCoreApplication::translate("TfrmView", kCaptionPrefix) + path);
  updateMenus();
  Viewer1ShowStatus();
}

// "&File", "&Clipboard" and "&Search": set whenever a menu opens and after a file is opened.
void TfrmView::updateMenus() {
  const bool lines = Viewer1->hasLines();
  Print1->setEnabled(lines);
  SelectAll1->setEnabled(lines);
  Copy1->setEnabled(Viewer1->hasSelection());
  Find1->setEnabled(lines);
  GotoLine1->setEnabled(lines);
  FindNext1->setEnabled(lines && !findSettings().text.isEmpty());
}

void TfrmView::Viewer1ShowStatus() {
  lblPosition->setText(
      (numberOrUnknown(Viewer1->caretLineNumber()) + u':' + QString::number(Viewer1->caretColumn() + 1))
          .leftJustified(kPositionWidth));
  const std::optional<qint64> total = Viewer1->lineCount();
  lblTotal->setText(tr("Total: ") + (total ? formatThousands(*total) : QStringLiteral("?")));
  lblTop->setText(tr("Top: ") + numberOrUnknown(Viewer1->topLineNumber()).leftJustified(kTopWidth));
  lblBytes->setText(tr("Bytes: ") + formatThousands(Viewer1->fileSize()));
  Copy1->setEnabled(Viewer1->hasSelection());
  SelectAll1->setEnabled(Viewer1->hasLines());
}

void TfrmView::setControlsEnabled(bool enabled) {
  // Disabling the actions also stops their shortcuts during long work. On re-enabling, updateMenus
  // disables again the items that need lines, a selection or search text.
  for (QWidget* control : findChildren<QMenuBar*>()) control->setEnabled(enabled);
  for (QWidget* control : {static_cast<QWidget*>(rbAscii), static_cast<QWidget*>(rbHex), static_cast<QWidget*>(btFont),
                           static_cast<QWidget*>(btPrintSetup), static_cast<QWidget*>(btPrint),
                           static_cast<QWidget*>(btStrings), static_cast<QWidget*>(btClose)})
    control->setEnabled(enabled);
  for (QMenu* menu : {File1, Clipboard1, Search1, Options1}) {
    for (QAction* action : menu->actions()) action->setEnabled(enabled);
  }
  if (enabled) updateMenus();
}

// step and percent are called in turn until step reports done or a stop is asked for. The event
// pump keeps the stop button, Esc and closing live between slices. The result is true only when
// the work finished.
bool TfrmView::runLongWork(const QString& what, const std::function<bool()>& step,
                           const std::function<int()>& percent) {
  working_ = true;
  stopRequested_ = false;
  setControlsEnabled(false);
  lblWork->setText(what);
  pbWork->setValue(0);
  pbWork->show();
  btStop->show();
  EventPump pump;
  bool done = false;
  while (!done && !stopRequested_) {
    done = step();
    pbWork->setValue(percent());
    pump.letEventsRun();
  }
  lblWork->clear();
  pbWork->hide();
  btStop->hide();
  working_ = false;
  setControlsEnabled(true);
  Viewer1ShowStatus();
  // The close is queued, so it runs only after the caller, which still uses this window, has
  // returned to the event loop.
  if (closeAfterWork_) QMetaObject::invokeMethod(this, &TfrmView::reject, Qt::QueuedConnection);
  return done;
}

// Closing while work goes on stops the work first; the window closes once it has.
void TfrmView::reject() {
  // Closing during work only asks for a stop. runLongWork then queues the real close.
  if (working_) {
    stopRequested_ = true;
    closeAfterWork_ = true;
    return;
  }
  QDialog::reject();
}

void TfrmView::keyPressEvent(QKeyEvent* event) {
  // Esc during work stops the work without closing, whereas the default Esc handling would call
  // reject and close the window afterwards.
  if (working_ && event->key() == Qt::Key_Escape) {
    stopRequested_ = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmView::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first URL counts, and it must be a local file. No drop is accepted while work runs.
  if (!working_ && !urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void TfrmView::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (working_ || urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  openInViewer(urls.first().toLocalFile());
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void TfrmView::Open1Click() {
  FileDialogRequest request;
  request.caption = tr("Open");
  request.filters = {tr("All Files (*)")};
  request.startFolder = QFileInfo(Viewer1->document().path()).path();
  const QString path = dialogs().openFileName(request);
  if (!path.isEmpty()) openInViewer(path);
}

bool TfrmView::countLines() {
  // A count that is already known needs no work. Otherwise counting runs in slices, and refresh
  // lets the viewer show the new count. The result is false when the user stopped the counting.
  if (Viewer1->lineCount()) return true;
  ViewerDocument& document = Viewer1->document();
  const bool counted = runLongWork(
      tr("Counting lines"), [&] { return document.countFurther(kWorkSlice); },
      [&] { return document.countedPercent(); });
  Viewer1->refresh();
  return counted;
}

void TfrmView::GotoLine1Click() {
  if (!Viewer1->hasLines() || !countLines()) return;
  QString answer;
  const QString prompt = tr("Enter line number (1 to ") + QString::number(*Viewer1->lineCount()) + u')';
  if (!dialogs().askText(tr("Go to line number"), prompt, false, &answer)) return;
  bool whole = false;
  const qint64 number = answer.trimmed().toLongLong(&whole);
  // The answer is 1-based. Text that is not a whole number is ignored, and goToLine clamps the
  // rest, so "0" goes to the first line.
  if (whole) Viewer1->goToLine(number - 1);
}

void TfrmView::Find1Click() {
  TFindDlg dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Find honours the global option and searches from the start, or from the end when going
  // backwards. Find Next always continues from the current selection.
  search(findSettings(), findSettings().global);
  updateMenus();
}

void TfrmView::FindNext1Click() {
  if (findSettings().text.isEmpty()) return;
  search(findSettings(), false);
}

void TfrmView::search(const FindSettings& settings, bool global) {
  if (!Viewer1->hasLines() || settings.text.isEmpty()) return;
  ViewerDocument& document = Viewer1->document();
  const auto [selectionStart, selectionEnd] = Viewer1->selection();
  SearchRequest request;
  // The text is searched for as its UTF-8 bytes in the raw file.
  request.text = settings.text.toUtf8();
  request.matchCase = settings.matchCase;
  request.backward = settings.backward;
  if (global) {
    request.from = settings.backward ? document.size() : 0;
  } else {
    // A forward search starts after the selection and a backward one before it, so the current
    // match is not found again.
    request.from = document.offsetOf(settings.backward ? selectionStart : selectionEnd);
  }
  ByteSearch searching(document.file(), request);
  // If the user stops the search, it returns quietly without any message.
  if (!runLongWork(
          tr("Searching"), [&] { return searching.step(kWorkSlice); }, [&] { return searching.percentDone(); }))
    return;
  if (!searching.found()) {
    showInfo(tr("Search string '") + settings.text + tr("' not found"));
    return;
  }
  // The match covers the byte length of the UTF-8 text, not its character count.
  Viewer1->selectRange(*searching.found(), *searching.found() + request.text.size(), settings.backward);
}

void TfrmView::Copy1Click() {
  if (!Viewer1->hasSelection()) return;
  const auto [from, to] = Viewer1->selection();
  WaitCursor waiting;
  QString text;
  for (SelectedLines lines(Viewer1->document(), from, to); !lines.atEnd();) {
    const SelectedLines::Line line = lines.take();
    text += copiedSelectionLine(line);
    if (!lines.atEnd()) text += u'\n';
    // The size is checked after each line. A selection that is too large copies nothing and leaves
    // the clipboard as it was.
    if (text.size() > kLargestCopy) {
      showInfo(tr("The selection is too large for the clipboard (more than 16 MB of text)."));
      return;
    }
  }
  QGuiApplication::clipboard()->setText(text);
}

void TfrmView::Print1Click() {
  if (!Viewer1->hasLines()) return;
  std::optional<PrintRange> range;
  if (Viewer1->hasSelection()) {
    range = printDialogs().setUpPrinterWithSelection(printer_);
  } else if (printDialogs().setUpPrinter(printer_)) {
    range = PrintRange::All;
  }
  // Only the whole document or the selection can be printed. A page range, or cancelling the
  // dialog, prints nothing.
  if (!range || *range == PrintRange::Pages) return;
  if (*range == PrintRange::Selection) {
    const auto [from, to] = Viewer1->selection();
    printRange(from, to);
  } else {
    printRange({Viewer1->document().firstLine(), 0}, endOfDocument(Viewer1->document()));
  }
}

// One printed line per shown line, in the viewer's font, a slice of lines at a time.
void TfrmView::printRange(const ViewerPosition& from, const ViewerPosition& to) {
  TextDeviceWriter writer(printer_, Viewer1->font());
  SelectedLines lines(Viewer1->document(), from, to);
  runLongWork(
      tr("Printing"),
      [&] {
        for (int i = 0; i < kPrintedLinesPerSlice && !lines.atEnd() && writer.ok(); ++i)
          writer.write(printedSelectionLine(lines.take()));
        // The loop stops at the end of the range or at the writer's first error. finish then
        // reports whether printing succeeded.
        return lines.atEnd() || !writer.ok();
      },
      [&] { return lines.percentDone(); });
  if (!writer.finish()) showError(tr("Error printing report ... quitting"));
}

void TfrmView::PrintSetup1Click() { printDialogs().setUpPage(printer_); }

void TfrmView::setHexMode(bool hex) {
  Viewer1->setMode(hex ? ViewMode::Hex : ViewMode::Text);
  HexMode1->setChecked(hex);
  (hex ? rbHex : rbAscii)->setChecked(true);
}

void TfrmView::TabSize1Click() {
  QString answer = QString::number(Viewer1->tabSize());
  if (!dialogs().askText(tr("Tab Size"), tr("Enter tab size"), false, &answer)) return;
  bool whole = false;
  const int size = answer.trimmed().toInt(&whole);
  // For example, "300" or "-1" leaves the tab size unchanged.
  if (whole && size >= 0 && size <= kLargestTabSize) Viewer1->setTabSize(size);
}

void TfrmView::Font1Click() {
  QFont font = Viewer1->font();
  if (printDialogs().chooseFixedPitchFont(font)) Viewer1->setViewerFont(font);
}

void TfrmView::btStringsClick() {
  // QTemporaryFile fills in the XXXXXX itself and removes the file when it goes out of scope,
  // which happens after the strings window below has closed.
  QTemporaryFile strings(QDir::tempPath() + QStringLiteral("/strXXXXXX"));
  if (!strings.open()) {
    showError(tr("Could not open file ") + strings.fileTemplate());
    return;
  }
  // The file is closed so the extraction can write it by name, while this object keeps the file's
  // name reserved.
  strings.close();
  StringsExtraction extraction;
  // A file that cannot be read shows its error, and the strings window opens on nothing.
  if (extraction.start(Viewer1->document().path(), strings.fileName(), kStringsMinimum, kStringsMaximum) &&
      !runLongWork(
          tr("Reading strings"), [&] { return extraction.step(kWorkSlice); }, [&] { return extraction.percentDone(); }))
    return;
  // The strings window runs modally inside this function, so the temporary file outlives it.
  TfrmView window(strings.fileName(), this, ViewerRole::Strings);
  window.exec();
}

}  // namespace tessaly
