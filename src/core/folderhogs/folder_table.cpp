// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/folderhogs/folder_table.h"

#include <QCoreApplication>

#include "core/common/text_routines.h"
#include "core/grid/row_order.h"
#include "core/grid/stamp_texts.h"

namespace tessaly {
namespace {

constexpr int kShareDecimals = 2;

// Flips between the two measures; any measure other than DiskBytes maps to DiskBytes.
SpaceMeasure otherMeasure(SpaceMeasure measure) {
  return measure == SpaceMeasure::DiskBytes ? SpaceMeasure::Length : SpaceMeasure::DiskBytes;
}

}  // namespace

QString driveShareText(double bytes, double driveTotal) {
  if (driveTotal <= bytes) return QStringLiteral("???");
  return formatDecimals(bytes / driveTotal * 100.0, kShareDecimals);
}

FolderTable::FolderTable(SpaceMeasure measure, SizeStyle style) : sizeStyle_(style) {
  // Seven columns, in the order formCell and the headings use: four numbers right, the access date
  // and name left, the other size right.
  alignment = {CellAlignment::Right, CellAlignment::Right, CellAlignment::Right, CellAlignment::Right,
               CellAlignment::Left,  CellAlignment::Left,  CellAlignment::Right};
  columnWidths = {80, 40, 40, 70, 90, 300, 80};
  // Sets the headings too, so the last column names the measure the Size column does not show.
  setMeasure(measure);
}

void FolderTable::setMeasure(SpaceMeasure measure) {
  measure_ = measure;
  headings = {QCoreApplication::translate("FolderHogs", "Size"),
              QCoreApplication::translate("FolderHogs", "% Used"),
              QCoreApplication::translate("FolderHogs", "# Files"),
              QCoreApplication::translate("FolderHogs", "# Sub-folders"),
              QCoreApplication::translate("FolderHogs", "Latest File Access"),
              QCoreApplication::translate("FolderHogs", "Name"),
              measure == SpaceMeasure::DiskBytes ? QCoreApplication::translate("FolderHogs", "Length")
                                                 : QCoreApplication::translate("FolderHogs", "On Disk")};
}

std::optional<double> FolderTable::share(qsizetype row) const {
  const FolderRecord& record = records[size_t(row)];
  const double bytes = double(record.totals.size(measure_));
  if (!record.cleaned.isEmpty() || record.driveTotal <= bytes) return std::nullopt;
  return bytes / record.driveTotal;
}

QString FolderTable::formCell(qsizetype row, int column, StampTexts* repeated) const {
  const FolderRecord& record = records[size_t(row)];
  switch (FolderHogsColumn(column)) {
    case FolderSizeColumn:
      // A cleaned folder shows its label in place of a size.
      return record.cleaned.isEmpty() ? sizeText(record.totals.size(measure_), sizeStyle_) : record.cleaned;
    case FolderShareColumn: return driveShareText(double(record.totals.size(measure_)), record.driveTotal);
    case FolderFilesColumn: return QString::number(record.totals.files);
    case FolderSubFoldersColumn: return QString::number(record.totals.subFolders);
    case FolderAccessColumn:
      // A shared StampTexts, when given, is used for the date text; without one each cell calls
      // stampDateText.
      return repeated ? repeated->dateText(record.totals.newestAccess) : stampDateText(record.totals.newestAccess);
    case FolderNameColumn: return record.path;
    case FolderOtherSizeColumn: return sizeText(record.totals.size(otherMeasure(measure_)), sizeStyle_);
  }
  // A column number outside the seven gives an empty cell.
  return {};
}

// The size columns compare the numbers the cells stand for whichever way they are shown (a
// cleaned folder's label counts as nothing, as its text always read); the others compare their
// texts by the grid's rules.
void FolderTable::sortRows(SortKey key, int column, bool descending) {
  RowOrder order;
  // Only the two size columns under a numeric key sort by numbers; every other column and key goes
  // by cell text.
  if (key == SortKey::Number && (column == FolderSizeColumn || column == FolderOtherSizeColumn)) {
    const SpaceMeasure measure = column == FolderSizeColumn ? measure_ : otherMeasure(measure_);
    std::vector<KeyedRow<qint64>> keys;
    keys.reserve(records.size());
    for (const FolderRecord& record : records) {
      // A cleaned label counts as zero only in the Size column; the other size column keeps its
      // number.
      const bool labelled = column == FolderSizeColumn && !record.cleaned.isEmpty();
      // The row index is taken before the push, so it is the record's present position.
      keys.push_back({labelled ? 0 : record.totals.size(measure), quint32(keys.size())});
    }
    order = sortedRows(keys, descending);
  } else {
    // One StampTexts for the whole pass, handed to every cell.
    StampTexts repeated;
    order = orderByCellTexts(
        records.size(),
        [&](const std::function<void(const QString&)>& use) {
          for (qsizetype row = 0; row < rowCount(); ++row) use(cellText(row, column, repeated));
        },
        key, descending);
  }
  applyOrder(records, order);
}

}  // namespace tessaly
