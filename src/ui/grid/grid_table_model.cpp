// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/grid_table_model.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <utility>

#include "platform/host_path.h"

namespace tessaly {
namespace {

// Every alignment is vertically centred; Left, and any value not listed, falls to the left.
Qt::Alignment qtAlignment(CellAlignment alignment) {
  switch (alignment) {
    case CellAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

GridTableModel::GridTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Each channel moves an eighth of the way from base to text. A white base and black text give 255
// - 255 × 0.125 = 223.125, which rounds to 223.
QColor GridTableModel::shadedBackground(const QPalette& palette) {
  constexpr double kTextShare = 0.125;
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  const auto mix = [](int from, int to) { return qRound(from + (to - from) * kTextShare); };
  return QColor(mix(base.red(), text.red()), mix(base.green(), text.green()), mix(base.blue(), text.blue()));
}

// Every cell's decoration is refreshed, because the marks leave the old column and appear in the
// new one. The starting value of -1 shows no marks at all.
void GridTableModel::setMarkColumn(int column, const QIcon& markPicture) {
  markColumn_ = column;
  markPicture_ = markPicture;
  allCellsChanged({Qt::DecorationRole});
}

// An unchanged setting returns early and repaints nothing.
void GridTableModel::setShadingShown(bool shown) {
  if (shadingShown_ == shown) return;
  shadingShown_ = shown;
  allCellsChanged({Qt::BackgroundRole});
}

void GridTableModel::setBoldCells(CellRule rule) {
  boldRule_ = std::move(rule);
  refreshBold();
}

void GridTableModel::refreshBold() { allCellsChanged({Qt::FontRole}); }

// Both roles come from isMarked, so they are refreshed together.
void GridTableModel::refreshMarks() { allCellsChanged({Qt::DecorationRole, MarkedRole}); }

// Only layout signals are sent and no persistent index is moved, so the current and selected rows
// stay on their row numbers while their contents change.
void GridTableModel::sortRows(SortKey key, int column, bool descending) {
  Q_EMIT layoutAboutToBeChanged();
  mutableTable().sortRows(key, column, descending);
  Q_EMIT layoutChanged();
}

// The table is flat, so no index has children.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : dataRowCount(); }

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table().columnCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  // An index past the data rows gets no data for any role.
  if (!index.isValid() || index.row() >= dataRowCount()) return {};
  const GridTable& grid = table();
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    // Every cell's text passes through displayPath before it is shown.
    case Qt::DisplayRole: return platform::displayPath(grid.cellText(row, column));
    case Qt::TextAlignmentRole: return int(qtAlignment(grid.alignmentOf(column)));
    case Qt::BackgroundRole:
      // A row's own colour wins over group shading. The shade is computed again from the
      // application palette on each call.
      if (const std::optional<quint32> colour = grid.cellColour(row)) return QColor(QRgb(*colour));
      if (shadingShown_ && grid.shaded(row)) return shadedBackground(QGuiApplication::palette());
      return {};
    case Qt::FontRole:
      if (boldRule_ && boldRule_(row, column)) {
        // A default-constructed QFont is the application's default font, here made bold.
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::DecorationRole:
      if (column == markColumn_ && isMarked(row)) return markPicture_;
      return {};
    case MarkedRole: return isMarked(row);
    case ShadedRole: return grid.shaded(row);
    default: return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the horizontal headings have data; the vertical header gets none.
  if (orientation != Qt::Horizontal || section < 0 || section >= table().columnCount()) return {};
  if (role == Qt::DisplayRole) return table().headings[section];
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

// Cells can be selected but never edited.
Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// No role list is given, so views treat every role of the row as changed.
void GridTableModel::rowChanged(int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); }

// An empty grid sends nothing, since index(-1, …) would be invalid.
void GridTableModel::allCellsChanged(const QList<int>& roles) {
  if (dataRowCount() > 0 && columnCount() > 0) {
    Q_EMIT dataChanged(index(0, 0), index(dataRowCount() - 1, columnCount() - 1), roles);
  }
}

}  // namespace tessaly
