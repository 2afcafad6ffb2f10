// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/file_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/inspect/selected_lines.h"

namespace tessaly {
namespace {

// Files up to this size have their lines counted when they open: it takes a few milliseconds.
constexpr qint64 kCountedAtOnce = 4 * 1024 * 1024;
// The steps of the vertical scroll bar while lines are not counted: it then stands for bytes.
constexpr int kByteScrollSteps = 1 << 20;
// Pixels between the viewport's left edge and the text. Every x measure adds it once, and the
// horizontal scroll range adds it twice, so the widest line also keeps a margin on its right.
constexpr int kTextMargin = 2;
constexpr int kCaretWidth = 2;
// Qt reports wheel turns in eighths of a degree, so 120 is one 15-degree notch. A smaller delta,
// as from a touchpad, divides to 0 notches and is left to the base class.
constexpr int kAngleStepsPerNotch = 120;

}  // namespace

// Vertical scrolling goes through actionTriggered and not valueChanged, so each step is worked out
// in lines by verticalAction. The horizontal bar only needs a repaint, because paintEvent reads
// its value directly.
FileViewer::FileViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  QFont font(QStringLiteral("Courier New"));
  // The families are tried in order. The TypeWriter hint and fixed pitch steer any fallback
  // towards a monospace face.
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(8);
  setFont(font);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &FileViewer::verticalAction);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

// The view is reset even when opening fails. relayout then drops the cached last page, which
// depends on the new file.
bool FileViewer::openFile(const QString& path) {
  const bool opened = document_.open(path);
  // A file of at most 4 MiB is counted here with a budget that covers all of it, so its line count
  // is known at once. A larger file stays uncounted until countFurther is called again, as
  // TfrmView::countLines does.
  if (opened && document_.size() <= kCountedAtOnce) document_.countFurther(kCountedAtOnce);
  top_ = 0;
  caret_ = anchor_ = {};
  horizontalScrollBar()->setValue(0);
  relayout();
  return opened;
}

int FileViewer::lineHeight() const { return fontMetrics().lineSpacing(); }

// This is at least 1 even when the viewport is shorter than a line, so paging always moves and 1 -
// visibleLineCount() never turns positive. For example, a 100 px viewport with 14 px lines gives
// 7.
int FileViewer::visibleLineCount() const { return qMax(1, viewport()->height() / lineHeight()); }

// A line is held as the byte offset of its start, as changeLook shows by treating top_ as an
// offset. lineNumber turns that offset into a 0-based number, which is empty where counting has
// not reached.
std::optional<qint64> FileViewer::lineNumberOf(qint64 line) {
  // An empty file shows its caret on the first line, as an empty editor does.
  if (!hasLines()) return 0;
  return document_.lineNumber(line);
}

std::pair<ViewerPosition, ViewerPosition> FileViewer::selection() const {
  // ViewerPosition's ordering puts whichever end lies earlier first, so a selection dragged
  // upwards gives the same pair as one dragged downwards.
  return anchor_ < caret_ ? std::pair(anchor_, caret_) : std::pair(caret_, anchor_);
}

void FileViewer::changed() {
  // The scroll bars are updated first, so the repaint and the status listeners see ranges that
  // match the new top.
  updateScrollBars();
  viewport()->update();
  Q_EMIT statusChanged();
}

void FileViewer::relayout() {
  // The cached last page depends on the viewport height and the font, so it is dropped here. The
  // top is then snapped to the start of the line holding it, because a changed layout can leave
  // the old offset in the middle of a line.
  lastPageTop_ = -1;
  if (hasLines()) top_ = qMin(document_.lineHolding(top_), lastPageTop());
  changed();
}

// The line count lines further down (a negative count: up), or the last or first line there is.
qint64 FileViewer::linesAway(qint64 line, qint64 count) {
  // The loop steps one line at a time towards a count of zero, so its cost grows with |count|. It
  // stops early at either end of the document.
  for (; count != 0; count += count > 0 ? -1 : 1) {
    const std::optional<qint64> next = count > 0 ? document_.nextLine(line) : document_.previousLine(line);
    if (!next) break;
    line = *next;
  }
  return line;
}

// The top line that shows the last line at the bottom of the window.
qint64 FileViewer::lastPageTop() {
  // With 30 visible lines, this walks 29 lines up from the last line, so the last page shows
  // exactly the final 30 lines. A shorter file stops at its first line. The result is cached until
  // relayout or changeLook resets it to -1.
  if (lastPageTop_ < 0) lastPageTop_ = linesAway(document_.lastLine(), 1 - visibleLineCount());
  return lastPageTop_;
}

void FileViewer::setTop(qint64 line) {
  if (!hasLines()) return;
  // Clamping to lastPageTop keeps the last page full and never scrolls past the end.
  top_ = qBound<qint64>(0, line, lastPageTop());
  changed();
}

void FileViewer::showCaret() {
  if (!hasLines()) return;
  // A caret above the page becomes the new top line. A caret below the page becomes the bottom
  // line, never beyond the last page.
  if (caret_.line < top_) {
    top_ = caret_.line;
  } else {
    const qint64 bottom = linesAway(top_, visibleLineCount() - 1);
    if (caret_.line > bottom) top_ = qMin(linesAway(caret_.line, 1 - visibleLineCount()), lastPageTop());
  }
  const QString text = document_.lineText(caret_.line);
  // The x position is in content pixels. For example, column 10 with 7 px characters gives 70 + 2
  // = 72.
  const int x = fontMetrics().horizontalAdvance(text.left(caret_.column)) + kTextMargin;
  QScrollBar* bar = horizontalScrollBar();
  const int width = viewport()->width();
  // The view jumps so that the caret lands a quarter of the way in, which avoids scrolling one
  // character at a time. For example, width 400 with the bar at 300 and a caret x of 50 gives
  // max(0, 50 - 100) = 0.
  if (x < bar->value()) bar->setValue(qMax(0, x - width / 4));
  // A caret past the right edge is placed three quarters of the way across.
  if (x > bar->value() + width - kTextMargin) bar->setValue(x - width * 3 / 4);
}

void FileViewer::moveCaretTo(const ViewerPosition& position, bool keepAnchor) {
  if (!hasLines()) return;
  caret_ = position;
  // The column is clamped to the target line's length. Up or Down from a long line onto a short
  // one therefore lands at the short line's end.
  caret_.column = qBound(0, caret_.column, int(document_.lineText(caret_.line).size()));
  // Without keepAnchor the selection collapses onto the caret.
  if (!keepAnchor) anchor_ = caret_;
  showCaret();
  changed();
}

void FileViewer::selectAll() {
  if (!hasLines()) return;
  anchor_ = {document_.firstLine(), 0};
  caret_ = endOfDocument(document_);
  showCaret();
  changed();
}

void FileViewer::selectRange(qint64 start, qint64 end, bool caretAtStart) {
  if (!hasLines()) return;
  // rangePositions turns the byte range into line and column positions. The search passes its
  // backward flag as caretAtStart, so a repeated backward search starts before this match.
  const auto [from, to] = document_.rangePositions(start, end);
  anchor_ = caretAtStart ? to : from;
  caret_ = caretAtStart ? from : to;
  showCaret();
  changed();
}

void FileViewer::goToLine(qint64 number) {
  const std::optional<qint64> count = document_.lineCount();
  // Nothing happens while the count is unknown. For example, asking for 5000 in a 120-line file
  // clamps to number 119.
  if (!hasLines() || !count) return;
  const std::optional<qint64> line = document_.lineAt(qBound<qint64>(0, number, *count - 1));
  if (!line) return;
  // The top is set before moveCaretTo, so the chosen line shows at the top of the window.
  // showCaret then leaves it there, because the caret is already on the page.
  top_ = qMin(*line, lastPageTop());
  moveCaretTo({*line, 0});
}

// The caret and the top line keep the bytes they stood on when the look of the lines changes.
void FileViewer::changeLook(const std::function<void()>& change) {
  if (!hasLines()) {
    change();
    changed();
    return;
  }
  // The caret and the top are kept as byte offsets across the change. Afterwards the anchor is set
  // to the caret, so any selection collapses.
  const qint64 caretOffset = document_.offsetOf(caret_);
  const qint64 topOffset = top_;
  change();
  // This must be reset before lastPageTop is read again, because the lines now break differently.
  lastPageTop_ = -1;
  caret_ = anchor_ = document_.positionOf(caretOffset);
  top_ = qMin(document_.lineHolding(topOffset), lastPageTop());
  showCaret();
  changed();
}

void FileViewer::setMode(ViewMode mode) {
  // Returning early skips a needless relayout and keeps the selection, which changeLook would
  // collapse.
  if (mode == document_.mode()) return;
  changeLook([&] { document_.setMode(mode); });
}

void FileViewer::setTabExpansion(bool on) {
  changeLook([&] {
    TextLook look = document_.look();
    look.expandTabs = on;
    document_.setLook(look);
  });
}

void FileViewer::setTabSize(int size) {
  changeLook([&] {
    TextLook look = document_.look();
    look.tabSize = size;
    document_.setLook(look);
  });
}

void FileViewer::setViewerFont(const QFont& font) {
  setFont(font);
  relayout();
}

bool FileViewer::lineScrolling() {
  const std::optional<qint64> count = document_.lineCount();
  // Line scrolling needs a known count that also fits the scroll bar's int range. Otherwise the
  // bar stands for bytes.
  return count && *count < std::numeric_limits<int>::max();
}

// With the lines counted, the scroll bar counts lines; before that it stands for the bytes
// from the first to the last page, so the end of a huge file is one drag away.
void FileViewer::updateScrollBars() {
  QScrollBar* vertical = verticalScrollBar();
  // The blocker keeps the range and value changes below from emitting the bar's signals. top_ is
  // already set at this point.
  const QSignalBlocker blocker(vertical);
  if (!hasLines()) {
    vertical->setRange(0, 0);
  } else if (lineScrolling()) {
    const qint64 lastTop = lastPageTop();
    // The range ends at the last page's top line number, so the value is the top line number. For
    // example, 1000 lines with 40 visible gives a range of 0 to 960.
    vertical->setRange(0, int(*document_.lineNumber(lastTop)));
    vertical->setPageStep(visibleLineCount());
    vertical->setValue(int(document_.lineNumber(top_).value_or(0)));
  } else {
    // qMax avoids dividing by zero when the last page starts at offset 0. For example, a lastTop
    // of 1,000,000,000 bytes with a top of 500,000,000 gives a value of 524288.
    const qint64 lastTop = qMax<qint64>(lastPageTop(), 1);
    vertical->setRange(0, kByteScrollSteps);
    // This is the number of bytes one page covers, scaled into steps and bounded to at least 1 so
    // the page step never becomes 0.
    const qint64 shown = linesAway(top_, visibleLineCount()) - top_;
    vertical->setPageStep(int(qBound<qint64>(1, shown * kByteScrollSteps / lastTop, qint64(kByteScrollSteps))));
    vertical->setValue(int(top_ * kByteScrollSteps / lastTop));
  }
  // Only the lines on screen are measured, so the horizontal range follows the page being shown
  // and never needs the whole file read.
  int widest = 0;
  qint64 line = top_;
  for (int i = 0; hasLines() && i < visibleLineCount(); ++i) {
    widest = qMax(widest, fontMetrics().horizontalAdvance(document_.lineText(line)));
    const std::optional<qint64> next = document_.nextLine(line);
    if (!next) break;
    line = *next;
  }
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, qMax(0, widest + 2 * kTextMargin - viewport()->width()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(fontMetrics().averageCharWidth());
}

void FileViewer::verticalAction(int action) {
  if (!hasLines()) return;
  QScrollBar* bar = verticalScrollBar();
  // Every action sets top_ directly, and the slider is then made to match the result.
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: top_ = linesAway(top_, 1); break;
    case QAbstractSlider::SliderSingleStepSub: top_ = linesAway(top_, -1); break;
    case QAbstractSlider::SliderPageStepAdd: top_ = linesAway(top_, visibleLineCount()); break;
    case QAbstractSlider::SliderPageStepSub: top_ = linesAway(top_, -visibleLineCount()); break;
    case QAbstractSlider::SliderToMinimum: top_ = 0; break;
    case QAbstractSlider::SliderToMaximum: top_ = lastPageTop(); break;
    case QAbstractSlider::SliderMove:
      if (lineScrolling()) {
        // In line mode the slider position is a line number, and lineAt turns it into an offset.
        // An unreached number keeps the top where it is.
        top_ = document_.lineAt(bar->sliderPosition()).value_or(top_);
      } else {
        // In byte mode, a position of 524288 out of 1048576 with a lastPageTop of 1,000,000,000
        // gives offset 500,000,000. lineHolding then snaps that to the start of its line.
        top_ = document_.lineHolding(qint64(bar->sliderPosition()) * lastPageTop() / kByteScrollSteps);
      }
      break;
    default: return;
  }
  top_ = qMin(top_, lastPageTop());
  changed();
  // Qt applies the slider position after actionTriggered returns. Setting it to the value that
  // updateScrollBars just worked out makes the bar show where top_ really landed.
  bar->setSliderPosition(bar->value());
}

void FileViewer::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / kAngleStepsPerNotch;
  if (notches == 0 || !hasLines()) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  const qint64 lines = qint64(qAbs(notches)) * QApplication::wheelScrollLines();
  // A negative delta, with the wheel turned towards the user, scrolls down.
  setTop(notches < 0 ? linesAway(top_, lines) : linesAway(top_, -lines));
  event->accept();
}

void FileViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new height changes the visible line count and the last page.
  relayout();
}

void FileViewer::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The caret is painted only while the viewer has focus, so gaining or losing focus needs a
  // repaint.
  viewport()->update();
}

void FileViewer::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// Rows are drawn from top_ down until the viewport is full or the document ends. Selected text is
// drawn twice: first in the normal colour, then over the highlight, clipped to the selected span.
void FileViewer::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (!hasLines()) return;
  const QFontMetrics metrics = fontMetrics();
  const int height = lineHeight();
  const int left = kTextMargin - horizontalScrollBar()->value();
  const auto [from, to] = selection();
  const QPalette& colours = palette();
  qint64 line = top_;
  for (int row = 0; row * height < viewport()->height(); ++row) {
    const QString text = document_.lineText(line);
    const int y = row * height;
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(left, y + metrics.ascent(), text);
    if (hasSelection() && line >= from.line && line <= to.line) {
      // Lines inside the selection are fully selected. Only the first and last lines use the
      // selection's columns.
      const int start = line == from.line ? from.column : 0;
      const int end = line == to.line ? to.column : int(text.size());
      const int x1 = left + metrics.horizontalAdvance(text.left(start));
      // A line end inside the selection shows as one selected blank.
      const int x2 =
          left + metrics.horizontalAdvance(text.left(end)) + (line < to.line ? metrics.averageCharWidth() : 0);
      const QRect selected(x1, y, x2 - x1, height);
      painter.fillRect(selected, colours.brush(QPalette::Highlight));
      painter.save();
      // The clip limits the highlighted-colour redraw to the selected rectangle, so the unselected
      // text beside it keeps its normal colour.
      painter.setClipRect(selected);
      painter.setPen(colours.color(QPalette::HighlightedText));
      painter.drawText(left, y + metrics.ascent(), text);
      painter.restore();
    }
    if (line == caret_.line && hasFocus()) {
      const int x = left + metrics.horizontalAdvance(text.left(caret_.column));
      painter.fillRect(QRect(x, y, kCaretWidth, height), colours.brush(QPalette::Text));
    }
    const std::optional<qint64> next = document_.nextLine(line);
    if (!next) break;
    line = *next;
  }
}

// A click maps to the nearest gap between characters, with the boundary halfway across each
// character. With 7 px characters, x = 9 gives column 1 and x = 12 gives column 2.
int FileViewer::columnAt(const QString& text, int x) const {
  const QFontMetrics metrics = fontMetrics();
  int column = 0;
  int previous = 0;
  while (column < text.size()) {
    const int next = metrics.horizontalAdvance(text.left(column + 1));
    if (x < (previous + next) / 2) break;
    previous = next;
    ++column;
  }
  return column;
}

ViewerPosition FileViewer::positionAt(const QPoint& point) {
  // This is a floor division, so points above the viewport map to negative rows. With 14 px lines,
  // y = -1 gives row -1 and y = -15 gives row -2, and dragging upwards moves the caret above the
  // page.
  const int row = point.y() < 0 ? -1 - (-point.y() / lineHeight()) : point.y() / lineHeight();
  const qint64 line = linesAway(top_, row);
  const QString text = document_.lineText(line);
  // The margin is removed and the horizontal scroll added, turning viewport x into text x.
  return {line, columnAt(text, point.x() - kTextMargin + horizontalScrollBar()->value())};
}

void FileViewer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !hasLines()) return;
  // Shift-click keeps the anchor and extends the selection.
  moveCaretTo(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void FileViewer::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !hasLines()) return;
  // Dragging keeps the anchor. A point outside the viewport moves the caret off the page, and
  // showCaret scrolls to follow it.
  moveCaretTo(positionAt(event->position().toPoint()), true);
}

void FileViewer::keyPressEvent(QKeyEvent* event) {
  if (!hasLines()) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  ViewerPosition to = caret_;
  const int length = int(document_.lineText(caret_.line).size());
  switch (event->key()) {
    case Qt::Key_Up: to.line = linesAway(caret_.line, -1); break;
    case Qt::Key_Down: to.line = linesAway(caret_.line, 1); break;
    // PageUp and PageDown move the top along with the caret before moveCaretTo runs showCaret, so
    // the page and the caret move together.
    case Qt::Key_PageUp:
      to.line = linesAway(caret_.line, -visibleLineCount());
      top_ = linesAway(top_, -visibleLineCount());
      break;
    case Qt::Key_PageDown:
      to.line = linesAway(caret_.line, visibleLineCount());
      top_ = qMin(linesAway(top_, visibleLineCount()), lastPageTop());
      break;
    case Qt::Key_Left:
      if (caret_.column > 0) {
        --to.column;
      } else if (const std::optional<qint64> previous = document_.previousLine(caret_.line)) {
        to = {*previous, int(document_.lineText(*previous).size())};
      }
      break;
    case Qt::Key_Right:
      if (caret_.column < length) {
        ++to.column;
      } else if (const std::optional<qint64> next = document_.nextLine(caret_.line)) {
        to = {*next, 0};
      }
      break;
    case Qt::Key_Home: to = control ? ViewerPosition{document_.firstLine(), 0} : ViewerPosition{caret_.line, 0}; break;
    case Qt::Key_End: to = control ? endOfDocument(document_) : ViewerPosition{caret_.line, length}; break;
    // Keys the viewer does not handle go to the base class, and the caret stays where it is.
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  moveCaretTo(to, extend);
}

}  // namespace tessaly
