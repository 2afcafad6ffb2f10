// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/chart_builders.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>

#include "core/stats/record_views.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

// Share of each category band that a palette or stacked bar fills; the overlay rectangles use the
// same width, so they line up with the drawn bars only while both use this value.
constexpr qreal kBarWidth = 0.7;
constexpr qreal kBareBarWidth = 0.45;
// Bare bars leave this much of the value range beyond the longest bar for its mark.
constexpr qreal kRoomForMarks = 1.6;
constexpr qreal kSideBySideWidth = 0.8;
constexpr qreal kPullOut = 0.1;
// The value axis aims at about this many steps from zero to the top; valueAxis rounds the step up
// to 1, 2, 5 or 10 times a power of ten.
constexpr int kValueTicks = 5;
constexpr int kPercentDecimals = 1;
constexpr qreal kLastHalfHour = 47.9583;
// Only every second point gets a label on the Time page's bottom axis.
constexpr int kSlotsPerHour = 2;
constexpr int kUpright = -90;  // degrees: labels read from the bottom up
// Category axes run from -0.5 to count - 0.5, so that bar i sits at value i in the middle of its
// band.
constexpr qreal kHalfCategory = 0.5;
constexpr int kChartMargin = 4;
// Charts are small pages of a small window: their texts are small too.
constexpr int kTitlePoints = 9;
constexpr int kLabelPoints = 7;

// Starts from a default QFont, so only the size and the weight differ from the application's font.
QFont chartFont(int points, bool bold = false) {
  QFont font;
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void useSmallLabels(QAbstractAxis* axis) {
  axis->setLabelsFont(chartFont(kLabelPoints));
  axis->setTitleFont(chartFont(kLabelPoints, true));
}

QColor colourOf(Rgb rgb) { return QColor::fromRgb(QRgb(rgb)); }

// Each text goes in as rich text that shows as written.
QString plain(const QString& text) { return chartRichText(text); }

// Every chart starts square-cornered, unanimated and with a thin margin; showBareBars takes the
// margin away again afterwards.
QChart* newChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(plain(title));
  chart->setTitleFont(chartFont(kTitlePoints, true));
  chart->legend()->setFont(chartFont(kLabelPoints));
  chart->setBackgroundRoundness(0);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  return chart;
}

// A value axis whose labels carry thousands separators (Qt's own take printf formats).
QCategoryAxis* valueAxis(double largest, const QString& suffix) {
  // Labels sit on the tick values rather than between them, so each appended label marks one grid
  // line.
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // An empty or all-zero chart still gets an axis from 0 to 1, and the logarithm below never sees
  // zero.
  const double top = largest > 0 ? largest : 1.0;
  const double rough = top / kValueTicks;
  // The step is the first of 1, 2, 5 or 10 times this power of ten that reaches a fifth of the
  // top. For largest 37: rough is 7.4 and magnitude is 1; factors 1, 2 and 5 fall short, so the
  // step is 10, the range ends at 40 and the ticks read 0, 10, 20, 30, 40.
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  double step = magnitude;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * magnitude;
    if (step >= rough) break;
  }
  // Just enough decimals to show the step: largest 0 becomes top 1, giving rough 0.2, step 0.2 and
  // one decimal; any step of 1 or more gets none.
  const int decimals = std::max(0, int(-std::floor(std::log10(step))));
  const double end = std::ceil(top / step) * step;
  axis->setRange(0, end);
  axis->setStartValue(0);
  axis->append(formatMark(0, 0, suffix), 0);
  // Half a step of slack lets the tick at the very end of the range through despite rounding in
  // tick * step.
  for (int tick = 1; tick * step <= end + step / 2; ++tick)
    axis->append(formatMark(tick * step, decimals, suffix), tick * step);
  return axis;
}

// The bars' labels, one at each bar. Qt's bar category axis cuts labels short beside
// horizontal bars, so the labels stand on a category axis of values 0, 1, 2 ...
QCategoryAxis* barLabels(const QStringList& labels) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // qMax keeps a one-band range when there are no labels; three labels give -0.5 to 2.5.
  axis->setRange(-kHalfCategory, qMax(qreal(labels.size()), 1.0) - kHalfCategory);
  axis->setStartValue(-kHalfCategory);
  for (qsizetype i = 0; i < labels.size(); ++i) axis->append(plain(labels[i]), qreal(i));
  axis->setGridLineVisible(false);
  return axis;
}

double largestValue(const std::vector<ChartPoint>& points) {
  double largest = 0;
  // Starts at zero, so negative values never lower the result and an empty list gives 0.
  for (const ChartPoint& point : points) largest = std::max(largest, point.value);
  return largest;
}

QStringList labelsOf(const std::vector<ChartPoint>& points) {
  QStringList labels;
  for (const ChartPoint& point : points) labels.append(point.label);
  return labels;
}

// Either axis may be null. A given axis gets small fonts, goes on its side of the chart and is
// bound to the series; addSeries comes first because the series must be in the chart before
// attachAxis.
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* horizontal, QAbstractAxis* vertical) {
  chart->addSeries(series);
  if (horizontal) {
    useSmallLabels(horizontal);
    chart->addAxis(horizontal, Qt::AlignBottom);
    series->attachAxis(horizontal);
  }
  if (vertical) {
    useSmallLabels(vertical);
    chart->addAxis(vertical, Qt::AlignLeft);
    series->attachAxis(vertical);
  }
}

ChartOverlay overlayOf(QAbstractSeries* series, Qt::Orientation barDirection) {
  ChartOverlay overlay;
  overlay.series = series;
  overlay.barDirection = barDirection;
  return overlay;
}

// With shareOfTotal the mark shows the share passed in instead of the value, with the same
// decimals and suffix.
QString markText(const MarkFormat& format, double value, double share) {
  return formatMark(format.shareOfTotal ? share : value, format.decimals, format.suffix);
}

}  // namespace

void showPaletteBars(StatChartView& view, const ChartData& data, const MarkFormat& marks) {
  QChart* chart = newChart(data.title);
  auto* series = new QHorizontalStackedBarSeries;
  series->setBarWidth(kBarWidth);
  ChartOverlay overlay = overlayOf(series, Qt::Horizontal);
  // Only the first series is drawn; data.series must hold at least one.
  const ChartSeries& points = data.series.front();
  const std::vector<double> shares = sharesOfTotal(points);
  // One set per bar, empty beside its own category, so that every bar has its colour and
  // the legend names it.
  for (size_t i = 0; i < points.points.size(); ++i) {
    const ChartPoint& point = points.points[i];
    auto* set = new QBarSet(plain(point.label));
    // Set i carries the value only in category i and zero elsewhere. The series is stacked, so the
    // zeros add nothing and each category shows one bar in its own colour: with three points, set
    // 1 holds 0, v, 0.
    for (size_t j = 0; j < points.points.size(); ++j) set->append(i == j ? point.value : 0.0);
    set->setColor(colourOf(point.colour));
    set->setBorderColor(Qt::black);
    series->append(set);
    const qreal y = qreal(i);
    // Zero bars get no mark. Marks and rectangles use the category index as y, matching the bands
    // of barLabels.
    if (point.value > 0) overlay.marks.push_back({QPointF(point.value, y), markText(marks, point.value, shares[i])});
    // The rectangle runs from 0 to the value and half the bar width either side of the category.
    overlay.bars.push_back(
        {QPointF(0, y - kBarWidth / 2), QPointF(point.value, y + kBarWidth / 2), colourOf(point.colour)});
  }
  attach(chart, series, valueAxis(largestValue(points.points), QString()), barLabels(labelsOf(points.points)));
  chart->legend()->setAlignment(Qt::AlignRight);
  view.setStatChart(chart, std::move(overlay));
}

void showSideBySideBars(StatChartView& view, const ChartData& data) {
  QChart* chart = newChart(data.title);
  auto* series = new QHorizontalBarSeries;
  series->setBarWidth(kSideBySideWidth);
  ChartOverlay overlay = overlayOf(series, Qt::Horizontal);
  double largest = 0;
  // Each series gets an equal slice of the 0.8-wide band: with two series the slot is 0.4, series
  // 0 covers i - 0.4 to i and series 1 covers i to i + 0.4. At least one series is expected.
  const qreal slot = kSideBySideWidth / qreal(data.series.size());
  for (size_t s = 0; s < data.series.size(); ++s) {
    const ChartSeries& source = data.series[s];
    auto* set = new QBarSet(plain(source.title));
    set->setColor(colourOf(source.colour));
    set->setBorderColor(Qt::black);
    for (size_t i = 0; i < source.points.size(); ++i) {
      const qreal low = qreal(i) - kSideBySideWidth / 2 + qreal(s) * slot;
      // Values go in by index, and the category labels come from the first series, so every series
      // must list the same labels in the same order.
      set->append(source.points[i].value);
      overlay.bars.push_back({QPointF(0, low), QPointF(source.points[i].value, low + slot), colourOf(source.colour)});
    }
    // The largest over all series, so that the longest bar of any series fits the axis.
    largest = std::max(largest, largestValue(source.points));
    series->append(set);
  }
  attach(chart, series, valueAxis(largest, QString()), barLabels(labelsOf(data.series.front().points)));
  chart->legend()->setAlignment(Qt::AlignRight);
  view.setStatChart(chart, std::move(overlay));
}

void showBareBars(StatChartView& view, const std::vector<ChartPoint>& bars, const MarkFormat& marks) {
  QChart* chart = newChart(QString());
  auto* series = new QHorizontalBarSeries;
  series->setBarWidth(kBareBarWidth);
  ChartOverlay overlay = overlayOf(series, Qt::Horizontal);
  auto* set = new QBarSet(QString());
  for (size_t i = 0; i < bars.size(); ++i) {
    set->append(bars[i].value);
    overlay.marks.push_back({QPointF(bars[i].value, qreal(i)), markText(marks, bars[i].value, bars[i].value)});
  }
  // One set means one colour: the first point's colour paints every bar, and an empty list keeps
  // the set's default colour.
  if (!bars.empty()) set->setColor(colourOf(bars.front().colour));
  set->setBorderColor(Qt::black);
  series->append(set);
  auto* values = new QValueAxis;
  // Room for the marks beyond the longest bar.
  values->setRange(0, std::max(largestValue(bars), 1.0) * kRoomForMarks);
  // The hidden axes stay attached because they set the scale for bars and marks: largest 50 gives
  // 0 to 80, and anything below 1 gives 0 to 1.6.
  values->setVisible(false);
  // Empty labels, one per bar, only for the -0.5 to n - 0.5 range that puts bar i at y = i.
  QCategoryAxis* categories = barLabels(QStringList(qsizetype(bars.size()), QString()));
  categories->setVisible(false);
  attach(chart, series, values, categories);
  chart->legend()->hide();
  // Undoes newChart's margins and drops the background so the bars fill the widget.
  chart->setMargins(QMargins());
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundVisible(false);
  view.setStatChart(chart, std::move(overlay));
}

void showSpaceBars(StatChartView& view, const SpaceView& space) {
  QChart* chart = newChart(QString());
  auto* series = new QStackedBarSeries;
  series->setBarWidth(kBarWidth);
  auto* used = new QBarSet(QCoreApplication::translate("ChartBuilders", "Used Space"));
  auto* free = new QBarSet(QCoreApplication::translate("ChartBuilders", "Free Space"));
  used->setColor(colourOf(kBlue));
  free->setColor(colourOf(kFuchsia));
  // Vertical bars: in the overlay x is the category and y the value, the reverse of the horizontal
  // charts.
  ChartOverlay overlay = overlayOf(series, Qt::Vertical);
  // The unit follows a space on every mark and on every value-axis label.
  const QString suffix = u' ' + space.unit;
  QStringList labels;
  double largest = 0;
  for (size_t i = 0; i < space.bars.size(); ++i) {
    const SpaceBar& bar = space.bars[i];
    used->append(bar.used);
    free->append(bar.free);
    labels.append(bar.label);
    // The value axis must reach the tallest whole bar, used plus free.
    largest = std::max(largest, bar.used + bar.free);
    const qreal x = qreal(i);
    const qreal left = x - kBarWidth / 2;
    const qreal right = x + kBarWidth / 2;
    // The used rectangle runs from 0 to used and the free one stacks from used to used + free; the
    // used one carries a flag that is set when no free space lies on top of it.
    overlay.bars.push_back({QPointF(left, 0), QPointF(right, bar.used), colourOf(kBlue), bar.free <= 0});
    overlay.bars.push_back({QPointF(left, bar.used), QPointF(right, bar.used + bar.free), colourOf(kFuchsia)});
    // Each mark sits halfway up its own segment, as a whole number: used 40 and free 60 put marks
    // at 20 and 70.
    overlay.marks.push_back({QPointF(x, bar.used / 2), formatMark(bar.used, 0, suffix), true});
    overlay.marks.push_back({QPointF(x, bar.used + bar.free / 2), formatMark(bar.free, 0, suffix), true});
  }
  for (QBarSet* set : {used, free}) {
    set->setBorderColor(Qt::black);
    series->append(set);
  }
  // Labels go along the bottom and values up the left, the reverse of the horizontal bar charts.
  attach(chart, series, barLabels(labels), valueAxis(largest, suffix));
  chart->legend()->hide();  // the page has its own legend squares
  view.setStatChart(chart, std::move(overlay));
}

void showPie(StatChartView& view, const QString& title, const std::vector<ChartPoint>& slices, const PieLook& look) {
  QChart* chart = newChart(title);
  auto* series = new QPieSeries;
  double whole = 0;
  for (const ChartPoint& slice : slices) whole += slice.value;
  for (const ChartPoint& point : slices) {
    // Slices of 1 and 3 read 25.0 % and 75.0 %; a zero total gives every slice 0 instead of
    // dividing by zero.
    const double share = whole > 0 ? point.value * 100.0 / whole : 0.0;
    QPieSlice* slice = series->append(plain(point.label), point.value);
    slice->setColor(colourOf(point.colour));
    slice->setBorderColor(Qt::black);
    if (look.sliceLabels) {
      slice->setLabel(plain(point.label + u' ' + formatMark(share, kPercentDecimals, QStringLiteral(" %"))));
      slice->setLabelVisible(true);
    }
  }
  // The last slice is the one pulled out, so slices must arrive with the largest last; an empty
  // pie is skipped.
  if (look.pullLargest && !series->slices().isEmpty()) {
    series->slices().back()->setExploded(true);
    series->slices().back()->setExplodeDistanceFactor(kPullOut);
  }
  series->setLabelsPosition(QPieSlice::LabelOutside);
  // The font is set after all slices are appended, so every slice gets it.
  for (QPieSlice* slice : series->slices()) slice->setLabelFont(chartFont(kLabelPoints));
  chart->addSeries(series);
  chart->legend()->hide();
  // A pie has no overlay.
  view.setStatChart(chart, {});
}

// Turns every pie series in the view's chart and leaves other series alone; the end stays
// kFullTurn beyond the start.
void turnPie(StatChartView& view, int angle) {
  for (QAbstractSeries* series : view.chart()->series()) {
    if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      pie->setPieStartAngle(angle);
      pie->setPieEndAngle(angle + kFullTurn);
    }
  }
}

void showLines(StatChartView& view, const ChartData& data, const std::vector<bool>& shown, const QString& bottomTitle,
               const QString& leftTitle) {
  QChart* chart = newChart(data.title);
  // This axis is built by hand rather than through valueAxis or barLabels, and attach is not used
  // here, so the small fonts are set directly.
  auto* slots = new QCategoryAxis;
  slots->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  slots->setRange(0, kLastHalfHour);
  slots->setLabelsAngle(kUpright);
  slots->setTitleText(plain(bottomTitle));
  useSmallLabels(slots);
  // Every hour's label: all 48 half-hours do not fit side by side.
  const std::vector<ChartPoint>& halfHours = data.series.front().points;
  // A label at every second point, at the point's index, which is also its x below: indexes 0, 2,
  // 4 and on. The labels come from the first series, so data.series must not be empty.
  for (size_t i = 0; i < halfHours.size(); i += kSlotsPerHour) slots->append(plain(halfHours[i].label), qreal(i));
  double largest = 0;
  for (const ChartSeries& source : data.series) largest = std::max(largest, largestValue(source.points));
  QCategoryAxis* counts = valueAxis(largest, QString());
  counts->setTitleText(plain(leftTitle));
  useSmallLabels(counts);
  // Axes go into the chart before the lines; each line attaches to them only after its own
  // addSeries.
  chart->addAxis(slots, Qt::AlignBottom);
  chart->addAxis(counts, Qt::AlignLeft);
  ChartOverlay overlay;
  overlay.barDirection = Qt::Horizontal;
  for (size_t s = 0; s < data.series.size(); ++s) {
    const ChartSeries& source = data.series[s];
    auto* line = new QLineSeries;
    line->setName(plain(source.title));
    line->setColor(colourOf(source.colour));
    DepthLine ribbon{{}, colourOf(source.colour)};
    for (size_t i = 0; i < source.points.size(); ++i) {
      line->append(qreal(i), source.points[i].value);
      ribbon.points.emplace_back(qreal(i), source.points[i].value);
    }
    chart->addSeries(line);
    line->attachAxis(slots);
    line->attachAxis(counts);
    // A series past the end of shown stays visible; only a false entry hides it.
    const bool visible = s >= shown.size() || shown[s];
    line->setVisible(visible);
    // Hiding the line alone would leave its legend entry, so its markers are hidden with it.
    for (QLegendMarker* marker : chart->legend()->markers(line)) marker->setVisible(visible);
    if (visible) overlay.lines.push_back(std::move(ribbon));
    // The overlay's series is the first line, even when that line is hidden.
    if (!overlay.series) overlay.series = line;
  }
  chart->legend()->setAlignment(Qt::AlignTop);
  view.setStatChart(chart, std::move(overlay));
}

}  // namespace tessaly
