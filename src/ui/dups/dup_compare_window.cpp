// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/dup_compare_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "core/dups/pair_checksums.h"
#include "core/dups/pair_rows.h"
#include "core/dups/pair_texts.h"
#include "core/grid/marked_files.h"
#include "core/safeharbor/safe_harbor.h"
#include "ui/common/accessible_names.h"
#include "ui/common/desktop_services.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/glyph_icon.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/wait_cursor.h"
#include "ui/dups/dup_window.h"
#include "ui/grid/marked_grid.h"

namespace tessaly {
namespace {

// views gets at least 632 - 2 * 3 = 626 pixels, so with the 3-pixel margin on each side the
// window's content is at least 632 wide.
constexpr int kClientWidth = 632;
constexpr int kEdge = 3;  // around the window's rows and between them
// The 16-pixel arrows sit in this 28-pixel column at x = (28 - 16) / 2 = 6, as placeArrows
// computes.
constexpr int kArrowColumnWidth = 28;
constexpr int kArrowSize = 16;
const QColor kVersionDifference(0, 255, 255);  // aqua
// Only marked for translation here; HighlightDifferences translates it under the same context when
// it shows it.
const char* const kProtectedText = QT_TRANSLATE_NOOP("TfrmDupCompare", "** In Non-Delete List **");

enum Arrow { CreationArrow, ModificationArrow, AccessArrow };

// Draws on the 16 by 16 glyph: a triangle with its tip at y 8 on one edge and its base at x 8.5 or
// 7.5 spanning y 2 to 14, plus a shaft 4 high, from y 6 to 10, reaching toward the other edge.
void arrowHead(QPainter& p, bool pointsLeft) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  const qreal tip = pointsLeft ? 1.5 : 14.5;
  const qreal back = pointsLeft ? 8.5 : 7.5;
  p.drawPolygon(QPolygonF{{tip, 8}, {back, 2}, {back, 14}});
  p.drawRect(pointsLeft ? QRectF(back, 6, 6, 4) : QRectF(2.5, 6, 5, 4));
}
void leftArrowGlyph(QPainter& p) { arrowHead(p, true); }
void rightArrowGlyph(QPainter& p) { arrowHead(p, false); }
// Two bars 10 wide and 2.5 high, at y 4.5 and 9, form the sign shown when newerSide reports Same.
void equalGlyph(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  p.drawRect(QRectF(3, 4.5, 10, 2.5));
  p.drawRect(QRectF(3, 9, 10, 2.5));
}

// The colours of a value line: the button face, or the selection's where the sides differ.
void paintLine(QLabel* label, bool highlighted) {
  // Colours come from the window's palette each time, so a line that stops differing goes back to
  // the button face instead of keeping an old highlight.
  QPalette colours = label->palette();
  const QPalette& normal = label->window()->palette();
  colours.setColor(QPalette::Window, highlighted ? normal.color(QPalette::Highlight) : normal.color(QPalette::Button));
  colours.setColor(QPalette::WindowText,
                   highlighted ? normal.color(QPalette::HighlightedText) : normal.color(QPalette::WindowText));
  label->setPalette(colours);
}

}  // namespace

// Reuses a direct child of home named frmDupCompare, else makes one; the constructor sets that
// name, so later calls find it while it is still home's direct child.
TfrmDupCompare& dupCompareWindow(QWidget* home) {
  auto* window = home->findChild<TfrmDupCompare*>(QStringLiteral("frmDupCompare"), Qt::FindDirectChildrenOnly);
  return window ? *window : *new TfrmDupCompare(home);
}

// The custom hints give a title bar with only a close button. The two side views are made first
// because every build function below places their widgets.
TfrmDupCompare::TfrmDupCompare(QWidget* home)
    : QDialog(home, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      home_(home) {
  nameControlsFromCaptions(this);
  setObjectName(QStringLiteral("frmDupCompare"));
  setWindowTitle(tr("Compare file pairs"));
  setModal(false);
  sides_[LeftSide] = std::make_unique<PairSideView>(
      PairSideCaptions{QT_TRANSLATE_NOOP("PairSideView", "&Browse"), QT_TRANSLATE_NOOP("PairSideView", "&Mark"),
                       QT_TRANSLATE_NOOP("PairSideView", "&Open"), QT_TRANSLATE_NOOP("PairSideView", "&View")},
      this);
  sides_[RightSide] = std::make_unique<PairSideView>(
      PairSideCaptions{QT_TRANSLATE_NOOP("PairSideView", "Bro&wse"), QT_TRANSLATE_NOOP("PairSideView", "M&ark"),
                       QT_TRANSLATE_NOOP("PairSideView", "Ope&n"), QT_TRANSLATE_NOOP("PairSideView", "Vi&ew")},
      this);

  views = new QStackedWidget(this);
  views->setMinimumWidth(kClientWidth - 2 * kEdge);
  // Page 0 is the simple view and page 1 the detailed one; the Details box picks between them by
  // these indexes.
  views->addWidget(buildSimpleView());
  views->addWidget(buildDetailedView());

  auto* lists = new QHBoxLayout;
  for (PairSide which : {LeftSide, RightSide}) lists->addWidget(sides_[which]->tlBox);

  auto* layout = new QVBoxLayout(this);
  // The window always takes its layout's size, so it grows and shrinks with the pair shown and
  // cannot be resized by the user; resizeIt depends on this.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(kEdge, kEdge, kEdge, kEdge);
  layout->setSpacing(kEdge);
  layout->addWidget(buildTopRow());
  layout->addWidget(views);
  layout->addLayout(lists);
  layout->addWidget(buildBottomRow());

  for (PairSide which : {LeftSide, RightSide}) connectSide(which);
  // PgDn and PgUp run the same slots as the Next and Prev buttons.
  auto* next = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
  connect(next, &QShortcut::activated, this, &TfrmDupCompare::sbR1Click);
  auto* previous = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
  connect(previous, &QShortcut::activated, this, &TfrmDupCompare::sbL1Click);
  setHelpTopic(this, QStringLiteral("pairs.html"));
  // The window starts hidden and is shown only through showFor.
  hide();
}

TfrmDupCompare::~TfrmDupCompare() = default;

QWidget* TfrmDupCompare::buildTopRow() {
  auto* row = new QWidget(this);
  auto* buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 0, 0, 0);
  for (PairSide which : {LeftSide, RightSide}) {
    PairSideView& side = *sides_[which];
    // The stretch before the right side pushes its icon and buttons to the far edge.
    if (which == RightSide) buttons->addStretch();
    buttons->addWidget(side.imgIcon);
    for (QPushButton* button : {side.btBrowse, side.btMark, side.btLaunch, side.btView}) buttons->addWidget(button);
  }
  return row;
}

QWidget* TfrmDupCompare::buildDetailedView() {
  auto* page = new QWidget(this);
  // The arrows are children of the column with no layout, so placeArrows moves them by hand; the
  // filter on the left box, its three date lines and the column calls it whenever one of them
  // moves or resizes.
  arrowColumn_ = new QWidget(page);
  arrowColumn_->setFixedWidth(kArrowColumnWidth);
  for (QLabel*& arrow : arrows) {
    arrow = new QLabel(arrowColumn_);
    arrow->setFixedSize(kArrowSize, kArrowSize);
    arrow->setToolTip(tr("Arrow points to most recent entry"));
    arrow->hide();
  }
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(sides_[LeftSide]->box, 1);
  layout->addWidget(arrowColumn_);
  layout->addWidget(sides_[RightSide]->box, 1);
  const PairSideView& left = *sides_[LeftSide];
  for (QWidget* watched :
       {static_cast<QWidget*>(left.box), static_cast<QWidget*>(left.lblCreated),
        static_cast<QWidget*>(left.lblModified), static_cast<QWidget*>(left.lblAccessed), arrowColumn_})
    watched->installEventFilter(this);
  return page;
}

QWidget* TfrmDupCompare::buildSimpleView() {
  pnlSimple = new QWidget(this);
  pnlSimple->setObjectName(QStringLiteral("pnlSimple"));
  auto* layout = new QGridLayout(pnlSimple);
  for (PairSide which : {LeftSide, RightSide}) {
    const PairSideView& side = *sides_[which];
    int row = 0;
    // Each side's six lines fill rows 0 to 5 of one grid column, using the side value as the
    // column; the stretch row added below keeps them at the top.
    for (QLabel* line : {side.lblSimpleName, side.lblSimpleFolder, side.lblSimpleAccess, side.lblSimpleCreated,
                         side.lblSimpleSize, side.lblSimpleProtected})
      layout->addWidget(line, row++, which);
    layout->setColumnStretch(which, 1);
  }
  layout->setRowStretch(layout->rowCount(), 1);
  return pnlSimple;
}

QWidget* TfrmDupCompare::buildBottomRow() {
  auto* row = new QWidget(this);
  cbAutoCRC = new QCheckBox(tr("A&uto compare CRC (size must be the same)"), row);
  cbAutoCRC->setToolTip(tr("If checked and file sizes are equal, will check CRC value"));
  cbDetails = new QCheckBox(tr("&Details"), row);
  sbL1 = hintedButton(tr("&Prev pair"), tr("Display previous match (PgUp)"), row);
  sbR1 = hintedButton(tr("Ne&xt pair"), tr("Display next match (PgDn)"), row);
  btCompute =
      hintedButton(tr("&CRC"), tr("If CRC values are different the the contents of each file is different"), row);
  btPrint = hintedButton(tr("Prin&t"), tr("Print file details"), row);
  btClose = hintedButton(tr("Close"), QString(), row);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cbAutoCRC);
  layout->addWidget(cbDetails);
  layout->addStretch();
  for (QPushButton* button : {sbL1, sbR1, btCompute, btPrint, btClose}) layout->addWidget(button);

  connect(cbDetails, &QCheckBox::toggled, this, [this](bool details) { views->setCurrentIndex(details ? 1 : 0); });
  connect(sbL1, &QPushButton::clicked, this, &TfrmDupCompare::sbL1Click);
  connect(sbR1, &QPushButton::clicked, this, &TfrmDupCompare::sbR1Click);
  connect(btCompute, &QPushButton::clicked, this, &TfrmDupCompare::btComputeClick);
  connect(btPrint, &QPushButton::clicked, this, &TfrmDupCompare::btPrintClick);
  // Close only hides the window, so it keeps its place and settings for the next showFor.
  connect(btClose, &QPushButton::clicked, this, &QDialog::hide);
  return row;
}

// Mark acts on the grid row current_ plus the side, so the right side marks the row after the
// left; Open, View and Browse do nothing when existingFile finds no file.
void TfrmDupCompare::connectSide(PairSide which) {
  PairSideView& side = *sides_[which];
  connect(side.btMark, &QPushButton::clicked, this, [this, which] {
    if (dups_) dups_->MarkThisFile(int(current_) + which);
  });
  connect(side.btLaunch, &QPushButton::clicked, this, [this, which] {
    const std::optional<QString> path = existingFile(which);
    if (path) openFileOrReport(*path);
  });
  connect(side.btView, &QPushButton::clicked, this, [this, which] {
    if (const std::optional<QString> path = existingFile(which)) desktopServices().viewFile(*path, this);
  });
  connect(side.btBrowse, &QPushButton::clicked, this, [this, which] {
    const PairSideFile& file = sides_[which]->file();
    if (existingFile(which)) desktopServices().browseFolder({file.folder, QStringLiteral("*.*"), file.name}, this);
  });
}

// Gives the path only when it is non-empty and currentFileSize gives a value for it; otherwise
// nullopt, which the side buttons and the CRC computation treat as no file.
std::optional<QString> TfrmDupCompare::existingFile(PairSide which) const {
  const QString& path = sides_[which]->file().path;
  if (path.isEmpty() || !currentFileSize(path)) return std::nullopt;
  return path;
}

void TfrmDupCompare::showFor(TfrmDup& dups) {
  // A second call for the same visible duplicates window only brings this one to the front and
  // keeps the pair shown.
  if (isVisible() && dups_ == &dups) {
    raise();
    activateWindow();
    return;
  }
  // A table of fewer than two rows has no pair, so nothing is shown.
  if (dups.grid->table().rowCount() < 2) return;
  dups_ = &dups;
  // A child of the modal duplicates window, so that window does not block it.
  if (parentWidget() != &dups) setParent(&dups, windowFlags());
  // rows_ is taken from the grid's table here only; navigation and marking work on it until the
  // next showFor.
  rows_ = dups.grid->table();
  move(dups.frameGeometry().topLeft());
  // The pair starts from the grid's current row, or row 0 when the grid has none and reports -1.
  showPair(firstPairRow(rows_, qMax(0, dups.currentRow())));
  show();
  raise();
  activateWindow();
  btCompute->setFocus();
}

// Does nothing unless this window belongs to that duplicates window; otherwise it hides and
// returns to home, so it is not deleted along with the duplicates window that was its parent.
void TfrmDupCompare::leave(TfrmDup& dups) {
  if (dups_ != &dups && parentWidget() != &dups) return;
  hide();
  dups_ = nullptr;
  if (parentWidget() != home_) setParent(home_, windowFlags());
}

// The left side shows row and the right side row + 1; a side whose row has no file keeps what it
// showed before. The comparison, version and highlight steps come after both sides are filled
// because they compare the two.
void TfrmDupCompare::showPair(qsizetype row) {
  current_ = row;
  const QDateTime now = QDateTime::currentDateTime();
  for (PairSide which : {LeftSide, RightSide}) {
    const qsizetype shown = row + which;
    const FoundFile* file = rows_.fileOf(shown);
    if (!file) continue;
    sides_[which]->showFile(rows_.filePath(shown), file->name().toString(), rows_.files().folderText(*file), now);
  }
  showComparisons();
  showVersionLists();
  HighlightDifferences();
}

void TfrmDupCompare::showComparisons() {
  const std::optional<FileDetails>& left = sides_[LeftSide]->file().details;
  const std::optional<FileDetails>& right = sides_[RightSide]->file().details;
  const bool both = left && right;
  // Both comparison texts go on the right side's simple lines and are blank when either side has
  // no details.
  sides_[RightSide]->lblSimpleCreated->setText(both ? creationComparison(left->creation, right->creation) : QString());
  sides_[RightSide]->lblSimpleSize->setText(both ? sizeComparison(left->size, right->size) : QString());
}

void TfrmDupCompare::showVersionLists() {
  const QStringList& left = sides_[LeftSide]->file().versionLines;
  const QStringList& right = sides_[RightSide]->file().versionLines;
  for (PairSide which : {LeftSide, RightSide}) {
    const QStringList& lines = which == LeftSide ? left : right;
    // differingVersionLines is indexed per line of the side being filled; a line flagged as
    // differing gets the aqua background, the rest the button face.
    const std::vector<bool> differs = differingVersionLines(lines, which == LeftSide ? right : left);
    QListWidget* list = sides_[which]->tlBox;
    list->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
      auto* item = new QListWidgetItem(lines[i], list);
      item->setBackground(differs[size_t(i)] ? QBrush(kVersionDifference) : palette().button());
    }
    // Both lists are shown when either side has more than one version line and hidden otherwise.
    list->setVisible(left.size() > 1 || right.size() > 1);
  }
}

void TfrmDupCompare::HighlightDifferences() {
  // Resized first so the layout fits the new texts before the arrows are placed.
  resizeIt();
  // A protection check set on the window is used in place of the program's own.
  ProtectionCheck& check = protection ? *protection : protectionCheck();
  for (PairSide which : {LeftSide, RightSide}) {
    PairSideView& side = *sides_[which];
    int reason = NotProtected;
    const bool isProtected = !side.file().path.isEmpty() && check.isInExceptionList(side.file().path, true, &reason);
    side.lblProtected->setText(isProtected ? QCoreApplication::translate("TfrmDupCompare", kProtectedText) : QString());
    side.lblSimpleProtected->setText(side.lblProtected->text());
    for (QLabel* label : {side.lblProtected, side.lblSimpleProtected}) paintLine(label, isProtected);
  }
  const PairSideView& left = *sides_[LeftSide];
  const PairSideView& right = *sides_[RightSide];
  // Auto CRC runs only when the size texts match, and before the comparison loop, so the new CRC
  // lines are compared too.
  if (cbAutoCRC->isChecked() && left.lblSize->text() == right.lblSize->text()) computeCRCValues();
  const std::pair<QLabel*, QLabel*> lines[] = {{left.lblSize, right.lblSize},
                                               {left.lblType, right.lblType},
                                               {left.lblCreated, right.lblCreated},
                                               {left.lblModified, right.lblModified},
                                               {left.lblAccessed, right.lblAccessed},
                                               {left.lblAttributes, right.lblAttributes},
                                               {left.lblCRC, right.lblCRC}};
  for (const auto& [leftLine, rightLine] : lines) {
    // Each pair of lines is highlighted when their texts differ; two empty lines, such as CRCs not
    // yet computed, count as equal.
    const bool differ = leftLine->text() != rightLine->text();
    paintLine(leftLine, differ);
    paintLine(rightLine, differ);
  }
  showArrows();
}

void TfrmDupCompare::showArrows() {
  // The icons are drawn once and shared by every later call.
  static const QIcon kLeft = glyphIcon(leftArrowGlyph);
  static const QIcon kRight = glyphIcon(rightArrowGlyph);
  static const QIcon kSame = glyphIcon(equalGlyph);
  const std::optional<FileDetails>& left = sides_[LeftSide]->file().details;
  const std::optional<FileDetails>& right = sides_[RightSide]->file().details;
  // The third argument is true only for access times. An Unknown result, including any pair
  // missing details, hides that arrow.
  const std::array<NewerSide, 3> newer = {
      left && right ? newerSide(left->creation, right->creation, false) : NewerSide::Unknown,
      left && right ? newerSide(left->modification, right->modification, false) : NewerSide::Unknown,
      left && right ? newerSide(left->access, right->access, true) : NewerSide::Unknown};
  for (size_t i = 0; i < arrows.size(); ++i) {
    const QIcon* picture = newer[i] == NewerSide::Left    ? &kLeft
                           : newer[i] == NewerSide::Right ? &kRight
                           : newer[i] == NewerSide::Same  ? &kSame
                                                          : nullptr;
    arrows[i]->setVisible(picture != nullptr);
    if (picture) arrows[i]->setPixmap(picture->pixmap(kArrowSize, kArrowSize));
  }
}

void TfrmDupCompare::resizeIt() {
  const int heightBefore = height();
  layout()->activate();
  QScreen* screen = this->screen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  // When the bottom falls below the free area the window is centred vertically: with a free area
  // from y 0 that is 1040 high and an 800-high frame, it moves to y 120.
  if (frameGeometry().bottom() > free.bottom()) move(x(), free.top() + (free.height() - frameGeometry().height()) / 2);
  // Repeated clicks on "Ne&xt pair" keep hitting it when the window grows or shrinks.
  if (isVisible() && height() != heightBefore) {
    const QPoint centre = sbR1->mapToGlobal(sbR1->rect().center());
    // The pointer is moved only when the button's centre lies inside the free area of the window's
    // screen.
    if (free.contains(centre)) QCursor::setPos(screen, centre);
  }
}

void TfrmDupCompare::placeArrows() {
  const PairSideView& left = *sides_[LeftSide];
  const std::array<QLabel*, 3> levels = {left.lblCreated, left.lblModified, left.lblAccessed};
  for (size_t i = 0; i < arrows.size(); ++i) {
    // Each label's top-left is mapped through the window into the column's coordinates and the
    // arrow is centred on the line, e.g. a 20-high line puts it 2 pixels below the line's top.
    const QPoint at = arrowColumn_->mapFrom(this, levels[i]->mapTo(this, QPoint(0, 0)));
    arrows[i]->move((kArrowColumnWidth - kArrowSize) / 2, at.y() + (levels[i]->height() - kArrowSize) / 2);
  }
}

bool TfrmDupCompare::eventFilter(QObject* watched, QEvent* event) {
  // The arrows stay level with their lines however the layouts move them.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeArrows();
  // The event is passed on, never consumed.
  return QDialog::eventFilter(watched, event);
}

void TfrmDupCompare::computeCRCValues() {
  const WaitCursor waiting;
  // A side without an existing file is passed as nullopt, and its CRC text comes from
  // computeCRCValues' handling of that case.
  const ChecksumTexts texts = tessaly::computeCRCValues(existingFile(LeftSide), existingFile(RightSide));
  sides_[LeftSide]->lblCRC->setText(texts.left);
  sides_[RightSide]->lblCRC->setText(texts.right);
}

void TfrmDupCompare::btComputeClick() {
  // With Auto compare on and equal sizes, HighlightDifferences computes the CRCs a second time.
  computeCRCValues();
  HighlightDifferences();
}

void TfrmDupCompare::moveToPair(const std::optional<qsizetype>& row, const QString& endText) {
  // With no further pair the end text is shown and the current pair stays.
  if (!row) {
    showInfo(endText);
    return;
  }
  showPair(*row);
  // The duplicates grid follows to the new pair's row.
  if (dups_) dups_->setCurrentRow(int(*row));
}

void TfrmDupCompare::sbR1Click() {
  // Without a duplicates window a default MatchMode is used.
  moveToPair(GetNextDupRow(rows_, current_, dups_ ? dups_->matchMode() : MatchMode{}), tr("End of list"));
}

void TfrmDupCompare::sbL1Click() {
  moveToPair(GetPrevDupRow(rows_, current_, dups_ ? dups_->matchMode() : MatchMode{}), tr("Start of list"));
}

// Sets Window and Base on the window, the simple panel and each label, list and group box, with
// background filling on so the colour is painted; this overwrites the difference colours set by
// paintLine.
void TfrmDupCompare::changeBackgroundColor(const QColor& face) {
  QList<QWidget*> surfaces{this, pnlSimple};
  for (QWidget* child : findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(child) || qobject_cast<QListWidget*>(child) || qobject_cast<QGroupBox*>(child))
      surfaces.append(child);
  }
  for (QWidget* surface : surfaces) {
    QPalette colours = surface->palette();
    colours.setColor(QPalette::Window, face);
    colours.setColor(QPalette::Base, face);
    surface->setPalette(colours);
    surface->setAutoFillBackground(true);
  }
}

void TfrmDupCompare::btPrintClick() {
  // Setting up the printer can be declined, in which case nothing changes.
  if (!printDialogs().setUpPrinter(printer_)) return;
  changeBackgroundColor(Qt::white);
  QPainter painter;
  if (painter.begin(&printer_)) {
    const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
    // The window is scaled to the page width: a 4800-pixel printable width over a 632-pixel window
    // gives about 7.6.
    const qreal scale = qreal(page.width()) / width();
    painter.scale(scale, scale);
    render(&painter);
    painter.end();
  } else {
    showError(tr("Error printing report ... quitting"));
  }
  // Back to the button face, then HighlightDifferences repaints the differences that the white
  // background wiped out.
  changeBackgroundColor(QApplication::palette().color(QPalette::Button));
  HighlightDifferences();
}

}  // namespace tessaly
