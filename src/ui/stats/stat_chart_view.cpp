// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/stat_chart_view.h"

#include <QAbstractAxis>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocumentFragment>

namespace tessaly {
namespace {

// At 100 percent the depth is a fifth of the chart's smaller side.
constexpr qreal kDepthAtFullPercent = 0.2;
// QColor::darker(140) divides the colour's value by 1.4, so side faces read as lying in shadow
// beside the face Qt Charts paints.
constexpr qreal kFaceDarker = 140;  // QColor::darker factor of the side faces
// QColor::lighter(115) multiplies the value by 1.15; top faces and line ribbons catch a little
// light.
constexpr qreal kTopLighter = 115;  // QColor::lighter factor of the top faces
// Added to each side of a mark's text width, with none above or below.
constexpr qreal kMarkPadding = 2;
// Point size of the mark text, in the view's own font family.
constexpr int kMarkPoints = 7;
// A printed chart is laid out this wide (in the screen's pixels) before it is scaled to paper.
constexpr qreal kPrintWidth = 720;
// Distance from the bar's far end, after its depth, to the mark box of an uncentred mark.
constexpr qreal kMarkGap = 4;
// fitTitle stops shrinking the title font at this size and breaks the title into lines instead.
constexpr int kLeastTitlePoints = 6;
// Kept clear at each side of the title, inside the chart's margins.
constexpr int kTitlePadding = 2;
constexpr qreal kLightFace = 0.5;             // lightness above which a face takes black text
constexpr qreal kGridLineShare = 0.25;        // of the text colour in the grid lines, the rest the face's
const QColor kMarkBackground(255, 255, 225);  // the pale yellow of hint boxes

// A parallelogram swept from edge a–b along the depth; the point order a, b, b+depth, a+depth
// keeps its outline from crossing itself.
QPolygonF face(const QPointF& a, const QPointF& b, const QPointF& depth) {
  return QPolygonF({a, b, b + depth, a + depth});
}

}  // namespace

// Escaping comes first so the inserted entities are not escaped in turn.
QString chartRichText(const QString& text) {
  QString rich = text.toHtmlEscaped();
  // Each search resumes at the replaced pair, whose second char is now '&', so a run of n blanks
  // keeps its first blank and gets n−1 entities: "a   b" becomes "a &nbsp; b".
  for (qsizetype i = rich.indexOf(QStringLiteral("  ")); i >= 0; i = rich.indexOf(QStringLiteral("  "), i)) {
    rich.replace(i + 1, 1, QStringLiteral("&nbsp;"));
  }
  return rich;
}

// The invalid colour gives the default chart the window's face and palette text before any chart
// is set.
StatChartView::StatChartView(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setFaceColour(QColor());
}

// Order matters here: the margins are read before depth is added, and the old chart is deleted
// only once the view shows the new one.
void StatChartView::setStatChart(QChart* newChart, ChartOverlay overlay) {
  QChart* old = chart();
  overlay_ = std::move(overlay);
  // Depth margins are added to these each time, so repeated depth changes never pile up.
  baseMargins_ = newChart->margins();
  newChart->setBackgroundBrush(faceColour_);
  // The chart holds a rich-text title; its plain text is kept so fitTitle can escape and break it
  // again at each width.
  title_ = QTextDocumentFragment::fromHtml(newChart->title()).toPlainText();
  titleFont_ = newChart->titleFont();
  setChart(newChart);
  // QChartView::setChart gives up ownership of the previous chart, so it is deleted here.
  delete old;
  // Colours, title fit and margins were set on the old chart and must be applied to the new one.
  applyTextColours();
  fitTitle();
  applyDepthMargins();
  viewport()->update();
}

void StatChartView::setDepthPercent(int percent) {
  // An unchanged depth skips both the margin change and the repaint during the depth animation.
  if (percent == depthPercent_) return;
  depthPercent_ = percent;
  applyDepthMargins();
  viewport()->update();
}

// ownFace_ records whether a face was given, so a palette change re-reads the window colour only
// for views without one.
void StatChartView::setFaceColour(const QColor& colour) {
  ownFace_ = colour.isValid();
  faceColour_ = ownFace_ ? colour : palette().color(QPalette::Window);
  // Both the chart item and the view behind it are filled, so no strip of another colour shows
  // round the chart.
  chart()->setBackgroundBrush(faceColour_);
  setBackgroundBrush(faceColour_);
  applyTextColours();
}

void StatChartView::applyTextColours() {
  QColor text = palette().color(QPalette::WindowText);
  // A white paper face has lightness 1.0 > 0.5 and takes black; the window's own face keeps the
  // palette's text.
  if (ownFace_) text = faceColour_.lightnessF() > kLightFace ? QColor(Qt::black) : QColor(Qt::white);
  // Example: black text on a white face gives 0×0.25 + 1×0.75 = 0.75 per channel, a light grey
  // grid.
  const QColor gridLine =
      QColor::fromRgbF(float(text.redF() * kGridLineShare + faceColour_.redF() * (1 - kGridLineShare)),
                       float(text.greenF() * kGridLineShare + faceColour_.greenF() * (1 - kGridLineShare)),
                       float(text.blueF() * kGridLineShare + faceColour_.blueF() * (1 - kGridLineShare)));
  QChart* shown = chart();
  shown->setTitleBrush(text);
  shown->legend()->setLabelColor(text);
  for (QAbstractAxis* axis : shown->axes()) {
    axis->setLabelsBrush(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(text);
    axis->setGridLineColor(gridLine);
  }
  // Only pie slices carry their own label colour; bar series have none set here.
  for (QAbstractSeries* series : shown->series()) {
    if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      for (QPieSlice* slice : pie->slices()) {
        slice->setLabelColor(text);
      }
    }
  }
}

void StatChartView::fitTitle() {
  if (title_.isEmpty()) return;
  const QMargins margins = chart()->margins();
  // On a view narrower than its margins the room is negative, nothing fits, and the font ends at
  // the least size.
  const int room = width() - margins.left() - margins.right() - 2 * kTitlePadding;
  QFont font = titleFont_;
  // The lambda captures the font by reference, so it measures at whatever size the loop below has
  // reached.
  const auto fits = [&font, room](const QString& line) { return QFontMetrics(font).horizontalAdvance(line) <= room; };
  while (!fits(title_) && font.pointSize() > kLeastTitlePoints) font.setPointSize(font.pointSize() - 1);
  QString shown = chartRichText(title_);
  bool whole = fits(title_);
  if (!whole) {
    // Two lines, broken at the blank nearest the middle.
    const qsizetype middle = title_.size() / 2;
    const qsizetype before = title_.lastIndexOf(u' ', middle);
    const qsizetype after = title_.indexOf(u' ', middle);
    // Example: "Files by size" has middle 6, a blank before at 5 and after at 8; 1 ≤ 2 picks 5.
    // Ties go to the earlier blank.
    const qsizetype cut = before < 0 ? after : (after < 0 || middle - before <= after - middle ? before : after);
    // With no blank (−1) or a blank only at the start, the title stays on one line in the smallest
    // font.
    if (cut > 0) {
      const QString first = title_.left(cut).trimmed();
      const QString second = title_.mid(cut).trimmed();
      shown = chartRichText(first) + QStringLiteral("<br>") + chartRichText(second);
      // Two lines count as whole only if each line fits on its own.
      whole = fits(first) && fits(second);
    }
  }
  chart()->setTitleFont(font);
  chart()->setTitle(shown);
  // The view's own hint gives way to the whole title while the title cannot be read whole.
  if (!whole && !titleAsHint_) {
    ownHint_ = toolTip();
    setToolTip(title_);
  } else if (whole && titleAsHint_) {
    setToolTip(ownHint_);
  }
  titleAsHint_ = !whole;
}

void StatChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  fitTitle();
}

void StatChartView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  // A view with its own face keeps it; the others take the new window colour, and text colours
  // follow.
  if (event->type() == QEvent::PaletteChange) setFaceColour(ownFace_ ? faceColour_ : QColor());
}

QPointF StatChartView::depthOffset() const {
  const QSizeF size = chart()->size();
  // Example: a 400×300 chart at 50% gives 0.5 × 0.2 × 300 = 30, an offset of (30, −30), right and
  // up on screen.
  const qreal length = depthPercent_ / 100.0 * kDepthAtFullPercent * qMin(size.width(), size.height());
  return {length, -length};
}

void StatChartView::applyDepthMargins() {
  // Pies and other charts without bars or lines stay flat and take no extra margin.
  const bool deep = !overlay_.bars.empty() || !overlay_.lines.empty();
  const QPointF depth = deep ? depthOffset() : QPointF();
  // The offset's x widens the right margin and its negated y the top one, so the faces drawn up
  // and right stay inside the chart.
  chart()->setMargins(baseMargins_ + QMargins(0, int(-depth.y()), int(depth.x()), 0));
}

void StatChartView::renderChart(QPainter& painter, const QRectF& target) {
  // Laid out again at a page's proportions and a size where the legend and the labels have
  // room, then scaled into the target; the chart on screen is laid out back as it was.
  const QSizeF shown = chart()->size();
  // Example: a 1000×500 target gives a 720×360 layout, later scaled by 1000/720 in both
  // directions.
  const QSizeF paper = target.size().scaled(QSizeF(kPrintWidth, kPrintWidth), Qt::KeepAspectRatio);
  chart()->resize(paper);
  // The layout is activated before the margins so depthOffset reads the new size, and again so the
  // new margins take effect.
  chart()->layout()->activate();
  applyDepthMargins();
  chart()->layout()->activate();
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / paper.width(), target.height() / paper.height());
  // Only the chart's rectangle of the scene is drawn, placed at the painter's origin.
  scene()->render(&painter, QRectF(QPointF(), paper), QRectF(chart()->pos(), paper));
  // paintOverlay translates by the chart's position itself; this cancels it, since the chart was
  // rendered at the origin.
  painter.translate(-chart()->pos());
  paintOverlay(painter);
  painter.restore();
  // The screen layout comes back, with depth margins for the screen size.
  chart()->resize(shown);
  applyDepthMargins();
}

void StatChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  paintOverlay(*painter);
}

void StatChartView::paintOverlay(QPainter& painter) {
  // Without a series in a chart, mapToPosition has nothing to map against, so no overlay is drawn.
  if (!overlay_.series || !overlay_.series->chart()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Chart positions are the chart item's; the item may not sit at the scene's origin.
  painter.translate(chart()->pos());
  const QPointF depth = depthOffset();
  // Lines first, then bars, then marks, so marks lie over every face.
  drawLines(painter, depth);
  drawBars(painter, depth);
  drawMarks(painter, depth);
  painter.restore();
}

// Qt Charts paints each bar's front; only the right and top faces are added, as the depth runs up
// and right.
void StatChartView::drawBars(QPainter& painter, const QPointF& depth) {
  if (depthPercent_ <= 0) return;
  for (const DepthBar& bar : overlay_.bars) {
    const QRectF front = QRectF(chart()->mapToPosition(bar.corner1, overlay_.series),
                                chart()->mapToPosition(bar.corner2, overlay_.series))
                             .normalized();
    // Bars under a pixel both ways, such as zero values, get no faces.
    if (front.width() < 1 && front.height() < 1) continue;
    // A zero-width pen is cosmetic, one device pixel at any scale, on screen or paper.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(bar.colour.darker(int(kFaceDarker)));
    painter.drawPolygon(face(front.topRight(), front.bottomRight(), depth));
    if (bar.topShown) {
      painter.setBrush(bar.colour.lighter(int(kTopLighter)));
      painter.drawPolygon(face(front.topLeft(), front.topRight(), depth));
    }
  }
}

void StatChartView::drawLines(QPainter& painter, const QPointF& depth) {
  if (depthPercent_ <= 0) return;
  // Each line stands in its own slot of the depth, the first one at the back.
  const qreal slots = qreal(overlay_.lines.size());
  for (size_t i = 0; i < overlay_.lines.size(); ++i) {
    const DepthLine& line = overlay_.lines[i];
    const QPointF back = depth * ((slots - qreal(i)) / slots);
    const QPointF front = depth * ((slots - qreal(i) - 1) / slots);
    painter.setPen(QPen(line.colour.darker(int(kFaceDarker)), 0));
    painter.setBrush(line.colour.lighter(int(kTopLighter)));
    // One ribbon face per pair of neighbouring points; a line of fewer than two points draws
    // nothing.
    for (size_t p = 0; p + 1 < line.points.size(); ++p) {
      const QPointF a = chart()->mapToPosition(line.points[p], overlay_.series) + front;
      const QPointF b = chart()->mapToPosition(line.points[p + 1], overlay_.series) + front;
      painter.drawPolygon(face(a, b, back - front));
    }
  }
}

// Marks are drawn even at zero depth, where the depth terms below are zero.
void StatChartView::drawMarks(QPainter& painter, const QPointF& depth) {
  QFont small = font();
  small.setPointSize(kMarkPoints);
  painter.setFont(small);
  // Measured against the painter's device so the boxes fit the text at a printer's resolution too.
  const QFontMetricsF metrics(small, painter.device());
  for (const BarMark& mark : overlay_.marks) {
    const QPointF at = chart()->mapToPosition(mark.at, overlay_.series);
    QRectF box = metrics.boundingRect(mark.text).adjusted(-kMarkPadding, 0, kMarkPadding, 0);
    if (mark.centred) {
      box.moveCenter(at);
    } else if (overlay_.barDirection == Qt::Horizontal) {
      // Left of the box a gap beyond the bar's end plus depth, vertically in the middle of the
      // depth's rise.
      box.moveCenter(QPointF(at.x() + depth.x() + kMarkGap + box.width() / 2, at.y() + depth.y() / 2));
    } else {
      // Above the bar's end plus depth, by the gap, and halfway along the depth's run to the
      // right.
      box.moveCenter(QPointF(at.x() + depth.x() / 2, at.y() + depth.y() - kMarkGap - box.height() / 2));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(kMarkBackground);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, mark.text);
  }
}

void StatChartView::mouseReleaseEvent(QMouseEvent* event) {
  QChartView::mouseReleaseEvent(event);
  // A press dragged outside the view before its release does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

}  // namespace tessaly
