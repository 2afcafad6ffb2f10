// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/record_views.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <numeric>
#include <optional>

#include "core/common/text_routines.h"
#include "core/stats/statistics_labels.h"

namespace tessaly {
namespace {

// listingGrid reads one width for each heading, so each array needs at least as many entries as
// its grid has headings: three for a listing grid, seven for the combined grid.
constexpr int kListingColumnWidths[] = {194, 189, 140};
constexpr int kCombinedColumnWidths[] = {119, 97, 78, 86, 71, 85, 72};

using ClassArray = std::array<qint64, kAgeClassCount>;

// Refers into the record, so it must not outlive it.
struct AgeArrays {
  const ClassArray& count;
  const ClassArray& bytes;
};

AgeArrays ageArrays(const StatisticsRecord& record, DateKind kind) {
  switch (kind) {
    case DateKind::Accessed: return {record.ageAccessedCount, record.ageAccessedBytes};
    case DateKind::Created: return {record.ageCreatedCount, record.ageCreatedBytes};
    case DateKind::Modified: break;
  }
  // Modified is also what any value outside the switch gets.
  return {record.ageModifiedCount, record.ageModifiedBytes};
}

QString bytesText(qint64 bytes) { return formatThousandsFloat(double(bytes)); }

double chartValue(qint64 count, qint64 bytes, bool bySize) {
  // By size, the value is megabytes (bytes divided by kBytesPerMegabyte); otherwise it is the file
  // count.
  return bySize ? double(bytes) / kBytesPerMegabyte : double(count);
}

// A listing grid: the first column left-aligned, the others right-aligned.
ResultTable listingGrid(QStringList headings, const int* widths) {
  ResultTable table;
  // Alignment is sized from headings before they are moved below.
  table.alignment.assign(size_t(headings.size()), CellAlignment::Right);
  table.alignment[0] = CellAlignment::Left;
  for (int column = 0; column < headings.size(); ++column) table.setWidth(column, widths[column]);
  table.headings = std::move(headings);
  return table;
}

ChartSeries ageSeries(const AgeArrays& ages, bool bySize, const QString& title, std::optional<Rgb> oneColour) {
  // With oneColour, the legend and every point use that colour. Without it, the legend is palette
  // colour 1 and age class n gets palette colour n + 1.
  ChartSeries series{title, oneColour.value_or(chartColour(1)), {}};
  for (int ageClass = 0; ageClass < kAgeClassCount; ++ageClass) {
    const size_t i = size_t(ageClass);
    series.points.push_back({shownAgeClassLabel(ageClass), chartValue(ages.count[i], ages.bytes[i], bySize),
                             oneColour.value_or(chartColour(ageClass + 1))});
  }
  return series;
}

// The names of a date: the grid's title, the start of the chart's title, the combined series.
struct DateNames {
  // These are untranslated source texts marked with QT_TRANSLATE_NOOP; each use must translate
  // them under the same "RecordViews" context.
  const char* grid;
  const char* chart;
  const char* series;
};

DateNames namesOf(DateKind kind) {
  switch (kind) {
    case DateKind::Accessed:
      return {QT_TRANSLATE_NOOP("RecordViews", "Accessed Date"), QT_TRANSLATE_NOOP("RecordViews", "Access Date"),
              QT_TRANSLATE_NOOP("RecordViews", "Accessed")};
    case DateKind::Created:
      return {QT_TRANSLATE_NOOP("RecordViews", "Created Date"), QT_TRANSLATE_NOOP("RecordViews", "Created Date"),
              QT_TRANSLATE_NOOP("RecordViews", "Created")};
    case DateKind::Modified: break;
  }
  return {QT_TRANSLATE_NOOP("RecordViews", "Modified Date"), QT_TRANSLATE_NOOP("RecordViews", "Modified Date"),
          QT_TRANSLATE_NOOP("RecordViews", "Modified")};
}

ChartSeries combinedSeries(const StatisticsRecord& record, DateKind kind, bool bySize, Rgb colour) {
  return ageSeries(ageArrays(record, kind), bySize, QCoreApplication::translate("RecordViews", namesOf(kind).series),
                   colour);
}

using AttributeValues = std::array<qint64, kAttributeRows>;

std::vector<ChartPoint> shareBars(const AttributeValues& values, Rgb colour) {
  const qint64 sum = std::accumulate(values.begin(), values.end(), qint64(0));
  std::vector<ChartPoint> bars;
  // When the sum is 0 or less, no bars are made. Otherwise the values 1 and 3 give 25 and 75.
  if (sum <= 0) return bars;
  for (qint64 value : values) bars.push_back({QString(), double(value) * 100.0 / double(sum), colour});
  return bars;
}

ChartSeries slotSeries(const QString& title, Rgb colour, const std::array<qint64, kHalfHourSlots>& slots) {
  ChartSeries series{title, colour, {}};
  // Each half-hour slot is one point, labelled by halfHourLabel.
  for (int slot = 0; slot < kHalfHourSlots; ++slot)
    series.points.push_back({halfHourLabel(slot), double(slots[size_t(slot)]), colour});
  return series;
}

}  // namespace

ResultTable sizesGrid(const StatisticsRecord& record) {
  ResultTable table = listingGrid({QCoreApplication::translate("RecordViews", "File size"),
                                   QCoreApplication::translate("RecordViews", "Total file size"),
                                   QCoreApplication::translate("RecordViews", "Number of files")},
                                  kListingColumnWidths);
  // Size classes run from the largest number down to 1; index 0 of the arrays is not read.
  for (int sizeClass = kSizeClassCount; sizeClass >= 1; --sizeClass) {
    const size_t i = size_t(sizeClass);
    table.rows.push_back(
        {{shownSizeClassLabel(sizeClass), bytesText(record.sizeBytes[i]), formatThousands(record.sizeCount[i])}});
  }
  return table;
}

ChartData sizesChart(const StatisticsRecord& record, bool bySize) {
  ChartData chart{bySize ? QCoreApplication::translate("RecordViews", "File Sizes in MB")
                         : QCoreApplication::translate("RecordViews", "Number of Files"),
                  {}};
  ChartSeries series{chart.title, chartColour(1), {}};
  // The chart runs in ascending class order, and class n takes palette colour n (clamped above
  // 12).
  for (int sizeClass = 1; sizeClass <= kSizeClassCount; ++sizeClass) {
    const size_t i = size_t(sizeClass);
    series.points.push_back({shownSizeClassLabel(sizeClass),
                             chartValue(record.sizeCount[i], record.sizeBytes[i], bySize), chartColour(sizeClass)});
  }
  chart.series.push_back(std::move(series));
  return chart;
}

QString dateGridTitle(DateKind kind) { return QCoreApplication::translate("RecordViews", namesOf(kind).grid); }

ResultTable dateGrid(const StatisticsRecord& record, DateKind kind) {
  ResultTable table = listingGrid({dateGridTitle(kind), QCoreApplication::translate("RecordViews", "Total file size"),
                                   QCoreApplication::translate("RecordViews", "Number of files")},
                                  kListingColumnWidths);
  const AgeArrays ages = ageArrays(record, kind);
  // The grid lists age classes from the last index down to 0, the reverse of the chart's order.
  for (int ageClass = kAgeClassCount - 1; ageClass >= 0; --ageClass) {
    const size_t i = size_t(ageClass);
    table.rows.push_back({{shownAgeClassLabel(ageClass), bytesText(ages.bytes[i]), formatThousands(ages.count[i])}});
  }
  return table;
}

ChartData dateChart(const StatisticsRecord& record, DateKind kind, bool bySize) {
  const QString title = QCoreApplication::translate("RecordViews", namesOf(kind).chart) +
                        (bySize ? QCoreApplication::translate("RecordViews", " (file sizes in MB)")
                                : QCoreApplication::translate("RecordViews", " (Number of files)"));
  // The series shares the chart's title and takes no single colour, so each age class gets its own
  // palette colour.
  return {title, {ageSeries(ageArrays(record, kind), bySize, title, std::nullopt)}};
}

ResultTable combinedGrid(const StatisticsRecord& record) {
  ResultTable table = listingGrid({QCoreApplication::translate("RecordViews", "Combined dates"),
                                   QCoreApplication::translate("RecordViews", "Access Size"),
                                   QCoreApplication::translate("RecordViews", "Access # files"),
                                   QCoreApplication::translate("RecordViews", "Create Size"),
                                   QCoreApplication::translate("RecordViews", "Create # files"),
                                   QCoreApplication::translate("RecordViews", "Modify Size"),
                                   QCoreApplication::translate("RecordViews", "Modify # files")},
                                  kCombinedColumnWidths);
  for (int ageClass = kAgeClassCount - 1; ageClass >= 0; --ageClass) {
    QStringList cells{shownAgeClassLabel(ageClass)};
    // Each date kind adds its size and count in kDateKinds order, which must match the order of
    // the headings above.
    for (DateKind kind : kDateKinds) {
      const AgeArrays ages = ageArrays(record, kind);
      cells << bytesText(ages.bytes[size_t(ageClass)]) << formatThousands(ages.count[size_t(ageClass)]);
    }
    table.rows.push_back({cells});
  }
  return table;
}

ChartData combinedChart(const StatisticsRecord& record, bool bySize) {
  // Series order and colours: Modified in red, Created in lime, Accessed in blue.
  return {QCoreApplication::translate("RecordViews", "Combination Access/Created/Modified Chart"),
          {combinedSeries(record, DateKind::Modified, bySize, kRed),
           combinedSeries(record, DateKind::Created, bySize, kLime),
           combinedSeries(record, DateKind::Accessed, bySize, kBlue)}};
}

AttributeView attributeView(const StatisticsRecord& record) {
  // The rows are hidden, read-only, system and archive, in that order, for both the text boxes and
  // the bars.
  const AttributeValues counts{record.hiddenCount, record.readOnlyCount, record.systemCount, record.archiveCount};
  const AttributeValues bytes{record.hiddenBytes, record.readOnlyBytes, record.systemBytes, record.archiveBytes};
  AttributeView view;
  for (size_t row = 0; row < counts.size(); ++row) {
    view.counts[row] = formatThousands(counts[row]);
    view.bytes[row] = bytesText(bytes[row]);
  }
  // Takes a copy, so the grid texts keep their order while the bars get archive first and hidden
  // last.
  const auto bottomUp = [](AttributeValues values) {
    std::reverse(values.begin(), values.end());
    return values;
  };
  view.shareOfFiles = shareBars(bottomUp(counts), kRed);
  view.shareOfSize = shareBars(bottomUp(bytes), kBlue);
  return view;
}

// Slot / 2 gives the hour and an odd slot adds 30 minutes: slot 5 is 2:30, written in the locale's
// short format.
QString halfHourLabel(int slot) { return QLocale().toString(QTime(slot / 2, slot % 2 ? 30 : 0), QLocale::ShortFormat); }

ChartData timeChart(const StatisticsRecord& record) {
  return {QString(),
          {slotSeries(QCoreApplication::translate("RecordViews", "Access Time"), kBlue, record.hourAccessed),
           slotSeries(QCoreApplication::translate("RecordViews", "Created time"), kGreen, record.hourCreated),
           slotSeries(QCoreApplication::translate("RecordViews", "Modified time"), kRed, record.hourModified)}};
}

bool accessTimeShown(const StatisticsRecord& record) {
  // The access time series counts as shown only when at least one slot holds a positive count.
  return std::accumulate(record.hourAccessed.begin(), record.hourAccessed.end(), qint64(0)) > 0;
}

std::vector<double> sharesOfTotal(const ChartSeries& series) {
  const double sum = std::accumulate(series.points.begin(), series.points.end(), 0.0,
                                     [](double total, const ChartPoint& point) { return total + point.value; });
  std::vector<double> shares;
  // Each point's share of the series sum: values 1, 1 and 2 give 25, 25 and 50; a sum of 0 or less
  // gives 0 for every point.
  for (const ChartPoint& point : series.points) shares.push_back(sum > 0 ? point.value * 100.0 / sum : 0.0);
  return shares;
}

}  // namespace tessaly
