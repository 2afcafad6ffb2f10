// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "core/folderhogs/folder_table.h"
#include "ui/grid/grid_table_model.h"

namespace tessaly {

// The model of the folder hogs grid: a thin view of its FolderTable, whose "% Used" cells also
// give their share for the share bar.
class FolderGridModel final : public GridTableModel {
  Q_OBJECT

 public:
  using BoldRule = std::function<bool(const FolderRecord& record, int column)>;

  explicit FolderGridModel(QObject* parent = nullptr);

  const FolderTable& table() const override { return table_; }
  const FolderRecord& record(int row) const { return table_.records[size_t(row)]; }
  // The row that lists the folder, or -1.
  int rowOf(const QString& path) const;

  void resetTable(FolderTable table);
  void clearRows();
  // Shows the label in place of the folder's size (a cleaned folder).
  void setCleaned(int row, const QString& label);
  void setMeasure(SpaceMeasure measure);
  void setSizeStyle(SizeStyle style);
  void setBoldRule(BoldRule rule);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 protected:
  GridTable& mutableTable() override { return table_; }
  bool isMarked(int) const override { return false; }

 private:
  void allTextsChanged();

  FolderTable table_;
};

}  // namespace tessaly
