// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/types_listing.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "core/common/file_types.h"
#include "core/common/text_routines.h"
#include "core/grid/grid_sort.h"

namespace tessaly {
namespace {

// The pie takes at most this many rows from the top of the sorted listing.
constexpr int kPieSlices = 12;
// One width per column of the table, in the order of its six headings.
constexpr int kColumnWidths[] = {80, 219, 120, 75, 82, 120};
constexpr double kOtherBelowPercent = 5.0;

QString amount(double value) { return formatThousandsFloat(value); }

// The number a pie view measures for a row. Rows without files give 0 for the average view. The
// default branch serves PieBySize; pie() returns before asking for Listing.
double valueOf(const TypeRow& row, TypeView view) {
  switch (view) {
    case TypeView::PieByFiles: return double(row.count);
    case TypeView::PieByAverage: return row.average();
    default: return double(row.bytes);
  }
}

}  // namespace

QString typeDescription(const QString& extension) {
  // An empty extension is looked up as "*.", so files without an extension get a description of
  // their own.
  return fileTypeDescription(extension.isEmpty() ? QStringLiteral("*.") : extension);
}

TypesListing::TypesListing(const TypeList& types, const TypeFilter& filter) {
  // A copy, so the filter's types are added without changing the caller's list.
  TypeList lines = types;
  if (filter.choice() == TypeChoice::Include) {
    // Add-only with size 0: a chosen type with no found files gets a line with count 0, and an
    // existing line is left as it is. Entries whose extension is longer than the list allows get
    // no row.
    for (const QString& entry : filter.pickList2()) lines.insertType(extractExtension(entry), 0, true);
  }
  rows_.reserve(lines.lines().size());
  for (const TypeLine& line : lines.lines())
    rows_.push_back({line.extension, typeDescription(line.extension), line.bytes, line.count, line.diskBytes});
}

std::optional<TypeSort> TypesListing::sortOfView(TypeView view) {
  switch (view) {
    case TypeView::PieBySize: return TypeSort::Size;
    case TypeView::PieByFiles: return TypeSort::Files;
    case TypeView::PieByAverage: return TypeSort::Average;
    case TypeView::Listing: break;
  }
  return std::nullopt;
}

void TypesListing::sort(TypeSort sort) {
  // Returns before recording the sort, so sortedBy() keeps the earlier choice for an empty or
  // one-row listing.
  if (rows_.size() < 2) return;
  sortedBy_ = sort;
  // Text keys go through textSortKey and ascend; numbers descend. The stable sort leaves ties in
  // the order the previous sort gave them.
  const auto byText = [](auto field) {
    return [field](const TypeRow& a, const TypeRow& b) { return textSortKey(field(a)) < textSortKey(field(b)); };
  };
  const auto byNumberDescending = [](auto field) {
    return [field](const TypeRow& a, const TypeRow& b) { return field(a) > field(b); };
  };
  switch (sort) {
    case TypeSort::Extension:
      std::stable_sort(rows_.begin(), rows_.end(), byText([](const TypeRow& r) { return r.extension; }));
      break;
    case TypeSort::Type:
      std::stable_sort(rows_.begin(), rows_.end(), byText([](const TypeRow& r) { return r.description; }));
      break;
    case TypeSort::Size:
      std::stable_sort(rows_.begin(), rows_.end(), byNumberDescending([](const TypeRow& r) { return r.bytes; }));
      break;
    case TypeSort::Files:
      std::stable_sort(rows_.begin(), rows_.end(), byNumberDescending([](const TypeRow& r) { return r.count; }));
      break;
    case TypeSort::Average:
      std::stable_sort(rows_.begin(), rows_.end(), byNumberDescending([](const TypeRow& r) { return r.average(); }));
      break;
    case TypeSort::OnDisk:
      std::stable_sort(rows_.begin(), rows_.end(), byNumberDescending([](const TypeRow& r) { return r.diskBytes; }));
      break;
  }
}

ResultTable TypesListing::table() const {
  ResultTable table;
  table.headings = {QCoreApplication::translate("TypesListing", "Extension"),
                    QCoreApplication::translate("TypesListing", "Type"),
                    QCoreApplication::translate("TypesListing", "Size"),
                    QCoreApplication::translate("TypesListing", "# Files"),
                    QCoreApplication::translate("TypesListing", "Avg File Size"),
                    QCoreApplication::translate("TypesListing", "On disk")};
  table.alignment = {CellAlignment::Left,  CellAlignment::Left,  CellAlignment::Right,
                     CellAlignment::Right, CellAlignment::Right, CellAlignment::Right};
  table.columnWidths = {std::begin(kColumnWidths), std::end(kColumnWidths)};
  // One extra slot for the totals row.
  table.rows.reserve(rows_.size() + 1);
  qint64 bytes = 0;
  qint64 count = 0;
  qint64 diskBytes = 0;
  for (const TypeRow& row : rows_) {
    table.rows.push_back(
        {{row.extension, row.description, amount(double(row.bytes)), amount(double(row.count)),
          row.count > 0 ? amount(row.average()) : QStringLiteral("0"), amount(double(row.diskBytes))}});
    bytes += row.bytes;
    count += row.count;
    diskBytes += row.diskBytes;
  }
  // The totals row leaves the extension and average cells empty, since an average of the column
  // totals is not shown.
  table.rows.push_back({{QString(), QCoreApplication::translate("TypesListing", "Totals"), amount(double(bytes)),
                         amount(double(count)), QString(), amount(double(diskBytes))}});
  return table;
}

std::vector<ChartPoint> TypesListing::pie(TypeView view) {
  const std::optional<TypeSort> order = sortOfView(view);
  if (!order) return {};
  // Sorts rows_ in place, so drawing a pie also reorders the listing and changes sortedBy().
  sort(*order);
  std::vector<ChartPoint> slices;
  // Zero values sort last, so the value check only skips a tail of the first twelve; colours run 1
  // to 12 by row position.
  const int rows = std::min(int(rows_.size()), kPieSlices);
  for (int row = 0; row < rows; ++row) {
    const double value = valueOf(rows_[size_t(row)], view);
    if (value > 0) slices.push_back({rows_[size_t(row)].description, value, chartColour(row + 1)});
  }
  return shapePie(std::move(slices));
}

std::vector<ChartPoint> shapePie(std::vector<ChartPoint> slices) {
  const double whole = std::accumulate(slices.begin(), slices.end(), 0.0,
                                       [](double sum, const ChartPoint& slice) { return sum + slice.value; });
  std::vector<ChartPoint> shaped;
  ChartPoint other{QCoreApplication::translate("TypesListing", "Other"), 0, kOtherSliceColour};
  for (ChartPoint& slice : slices) {
    // Compared by multiplying rather than dividing, so a total of 0 divides nothing. Example:
    // values 90, 6 and 4 give a whole of 100; 400 < 500 sends 4 to Other, and 600 keeps 6 on its
    // own.
    if (slice.value * 100.0 < whole * kOtherBelowPercent) {
      other.value += slice.value;
    } else {
      shaped.push_back(std::move(slice));
    }
  }
  // Other appears only when something was merged into it.
  if (other.value > 0) shaped.push_back(other);
  // Ascending, so the largest slice ends last; with the example the order is Other 4, then 6, then
  // 90.
  std::stable_sort(shaped.begin(), shaped.end(),
                   [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
  return shaped;
}

}  // namespace tessaly
