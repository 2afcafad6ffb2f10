// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/common/dos_time.h"
#include "core/common/size_texts.h"
#include "core/grid/grid_table.h"
#include "core/space/space_tree.h"

namespace tessaly {

// What one result line says about a folder. Its length is the bytes its files hold, as the
// grid has always totalled them; its disk bytes the space they take, counted as du counts it
// (the folders' own blocks included, a file of several names once).
struct FolderTotals {
  qint64 length = 0;
  qint64 diskBytes = 0;
  qint64 files = 0;
  qint64 subFolders = 0;
  DosStamp newestAccess = 0;

  qint64 size(SpaceMeasure measure) const { return measure == SpaceMeasure::DiskBytes ? diskBytes : length; }
};

// One row of the folder hogs grid.
struct FolderRecord {
  FolderTotals totals;
  double driveTotal = 0;  // the size of the folder's drive; 0 when unknown
  QString path;
  QString cleaned;  // in place of the size once the folder was cleaned ("DELETED")
};

enum FolderHogsColumn {
  FolderSizeColumn,
  FolderShareColumn,
  FolderFilesColumn,
  FolderSubFoldersColumn,
  FolderAccessColumn,
  FolderNameColumn,
  FolderOtherSizeColumn,  // the measure the Size column does not show
};

// "#0.00" of the folder's share of its drive, or "???" when the drive is not larger.
QString driveShareText(double bytes, double driveTotal);

// The folder hogs grid: one record a row, the texts formed when a cell is read, the sorts
// comparing the records' numbers. "Size" and "% Used" show the measure chosen (disk bytes, or
// the lengths the grid always showed); the last column shows the other one.
class FolderTable final : public GridTable {
 public:
  explicit FolderTable(SpaceMeasure measure = SpaceMeasure::DiskBytes, SizeStyle style = SizeStyle::Bytes);

  std::vector<FolderRecord> records;

  SpaceMeasure measure() const { return measure_; }
  void setMeasure(SpaceMeasure measure);
  SizeStyle sizeStyle() const { return sizeStyle_; }
  void setSizeStyle(SizeStyle style) { sizeStyle_ = style; }
  // The folder's share of its drive, 0 to 1; none when unknown (the grid's share bar).
  std::optional<double> share(qsizetype row) const;

  qsizetype rowCount() const override { return qsizetype(records.size()); }
  bool shaded(qsizetype) const override { return false; }
  std::optional<quint32> cellColour(qsizetype) const override { return std::nullopt; }
  void sortRows(SortKey key, int column, bool descending) override;

 protected:
  QString formCell(qsizetype row, int column, StampTexts* repeated) const override;

 private:
  SpaceMeasure measure_;
  SizeStyle sizeStyle_;
};

}  // namespace tessaly
