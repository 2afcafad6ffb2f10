// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/common/file_kinds.h"
#include "core/common/size_texts.h"
#include "core/treemap/treemap_layout.h"

namespace tessaly {

class MapColours;

// The folder map: the tree of the last run as nested rectangles, each as large as what it takes
// (its disk bytes, or its length when the user chose lengths), painted as cushions from a cached
// picture. A click selects an item, a double click zooms into the folder under the pointer one
// level below the one shown, Backspace goes back.
class FolderMap final : public QWidget {
  Q_OBJECT

 public:
  explicit FolderMap(QWidget* parent = nullptr);
  ~FolderMap() override;

  // The tree of a run; a new tree shows from its top, with nothing selected.
  void setTree(std::shared_ptr<SpaceTree> tree);
  const SpaceTree* tree() const { return tree_.get(); }
  void setMeasure(SpaceMeasure measure);
  SpaceMeasure measure() const { return measure_; }
  void setSizeStyle(SizeStyle style) { sizeStyle_ = style; }
  // Takes an item off the map and out of the tree (a folder that was cleaned away).
  void removeItem(SpaceItemId item);

  // The folder the map shows, and the one it shows first: the walked root, or above all of
  // them when the run walked several.
  SpaceItemId shown() const { return shown_; }
  SpaceItemId home() const;
  // Shows a folder; the one shown before goes on the way back.
  void zoomInto(SpaceItemId folder);
  bool canGoBack() const { return !back_.empty(); }
  void goBack();

  SpaceItemId selected() const { return selected_; }
  // Selects an item and outlines its rectangle, or its nearest folder's when it is too small
  // to show; an item outside the folder shown is shown from home.
  void select(SpaceItemId item);
  // Where an item's rectangle is, in the widget; empty when it has none of its own.
  QRectF rectOf(SpaceItemId item) const;
  // What the status line says of the item under a point: its path and size.
  QString describeAt(QPointF point) const;
  // A picture of the map as shown, at another size (for printing).
  QImage picture(QSize size) const;

 Q_SIGNALS:
  // The user pointed at something (the text for the status line; empty when leaving).
  void pointed(const QString& text);
  // The user selected an item with the mouse.
  void itemClicked(SpaceItemId item);
  void shownChanged();
  void menuRequested(SpaceItemId item, const QPoint& globalPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showFolder(SpaceItemId folder);
  // Lays the map out again after the tree changed.
  void refresh();
  void ensureLaidOut() const;
  QImage paintPicture(const TreemapLayout& layout, QSize pixels, qreal ratio) const;
  // The tile under a point of the widget, or -1.
  int tileAt(QPointF point) const;
  SpaceItemId itemOf(int tile) const;
  // The child of the shown folder that holds the item, if it is a folder.
  SpaceItemId levelBelowShown(SpaceItemId item) const;

  std::shared_ptr<SpaceTree> tree_;  // shared with the scan that walked it
  SpaceMeasure measure_ = SpaceMeasure::DiskBytes;
  SizeStyle sizeStyle_ = SizeStyle::Bytes;
  SpaceItemId shown_ = kNoSpaceItem;
  SpaceItemId selected_ = kNoSpaceItem;
  std::vector<SpaceItemId> back_;
  mutable FileKinds kinds_;
  // The layout and its picture, in device pixels, made again when marked stale.
  mutable TreemapLayout layout_;
  mutable QImage picture_;
  mutable bool stale_ = true;
};

}  // namespace tessaly
