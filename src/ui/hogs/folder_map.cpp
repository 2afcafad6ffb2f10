// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/folder_map.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/treemap/cushion_shading.h"
#include "platform/host_path.h"
#include "ui/hogs/map_colours.h"

namespace tessaly {
namespace {

// The outline's pen width in widget pixels; a pen two pixels wider, in the edge colour, is drawn
// under it.
constexpr qreal kSelectionWidth = 2;
const char* const kNothingYet = QT_TRANSLATE_NOOP("FolderMap", "The map shows what the last scan found.");

// The size of what a tile shows: an item, a folder's own blocks, or a folder's items that are
// too small to show (what its other tiles leave of it).
qint64 tileSize(const SpaceTree& tree, const TreemapLayout& layout, int index, SpaceMeasure measure) {
  // Item and own-space tiles read their size straight from the tree; only the small-items tile is
  // worked out below.
  const TreemapTile& tile = layout.tiles()[size_t(index)];
  switch (tile.role) {
    case TileRole::Item: return tree.size(tile.item, measure);
    case TileRole::OwnSpace: return tree.ownSize(tile.item, measure);
    case TileRole::SmallItems: break;
  }
  // Here tile.item is the folder, and the tile stands for what its folder's other child tiles
  // leave: a folder of 100 bytes whose item tiles take 60 and whose own-space tile takes 10 leaves
  // 30.
  const TreemapTile& folder = layout.tiles()[size_t(layout.tileOf(tree, tile.item))];
  qint64 rest = tree.size(tile.item, measure);
  for (quint32 child = folder.firstChild; child < folder.firstChild + folder.childCount; ++child) {
    const TreemapTile& other = layout.tiles()[child];
    // Skipping small-items tiles, this one included, keeps the recursion from calling itself on
    // the same tile without end.
    if (other.role != TileRole::SmallItems) rest -= tileSize(tree, layout, int(child), measure);
  }
  return rest;
}

}  // namespace

// Mouse tracking delivers moves with no button held, so the status line follows the pointer;
// strong focus lets Backspace and Enter reach keyPressEvent.
FolderMap::FolderMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("folderMap"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Folder map"));
  setMinimumSize(120, 80);
}

FolderMap::~FolderMap() = default;

// The back list and selection hold items of the old tree, so both are dropped before the new tree
// is shown from home.
void FolderMap::setTree(std::shared_ptr<SpaceTree> tree) {
  tree_ = std::move(tree);
  back_.clear();
  selected_ = kNoSpaceItem;
  showFolder(home());
}

// Only marks the layout stale; ensureLaidOut lays it out again at the next paint.
void FolderMap::setMeasure(SpaceMeasure measure) {
  measure_ = measure;
  stale_ = true;
  update();
}

// The tree is shared, so removing the item changes it for every holder; refresh then moves the map
// off anything detached.
void FolderMap::removeItem(SpaceItemId item) {
  if (!tree_ || item == kNoSpaceItem) return;
  tree_->remove(item);
  refresh();
}

void FolderMap::refresh() {
  if (!tree_) return;
  while (shown_ != home() && !tree_->isAttached(shown_)) shown_ = tree_->parent(shown_);
  // Back entries and a selection that no longer hang in the tree are dropped, so goBack and the
  // outline never reach them.
  std::erase_if(back_, [this](SpaceItemId folder) { return !tree_->isAttached(folder); });
  if (selected_ != kNoSpaceItem && !tree_->isAttached(selected_)) selected_ = kNoSpaceItem;
  showFolder(shown_);
}

// One walked root makes that root home; no roots or several make it kTop, the node above them.
SpaceItemId FolderMap::home() const {
  if (!tree_) return kNoSpaceItem;
  const SpaceItemId first = tree_->firstChild(SpaceTree::kTop);
  return first != kNoSpaceItem && tree_->nextSibling(first) == kNoSpaceItem ? first : SpaceTree::kTop;
}

void FolderMap::zoomInto(SpaceItemId folder) {
  // A missing item, the folder already shown, or a file leaves everything as it is, so the back
  // list grows only on a real move.
  if (!tree_ || folder == kNoSpaceItem || folder == shown_ || tree_->kind(folder) != SpaceKind::Folder) return;
  back_.push_back(shown_);
  showFolder(folder);
}

void FolderMap::goBack() {
  if (back_.empty()) return;
  const SpaceItemId folder = back_.back();
  back_.pop_back();
  showFolder(folder);
}

// Every change of the shown folder passes here: the layout is marked stale, a repaint is asked
// for, and shownChanged tells listeners.
void FolderMap::showFolder(SpaceItemId folder) {
  shown_ = folder;
  stale_ = true;
  update();
  Q_EMIT shownChanged();
}

void FolderMap::select(SpaceItemId item) {
  selected_ = item;
  // Before an item outside the shown folder is shown from home, the folder shown goes on the back
  // list so Back returns to it.
  if (tree_ && item != kNoSpaceItem && !tree_->contains(shown_, item)) {
    back_.push_back(shown_);
    showFolder(home());
  }
  update();
}

QRectF FolderMap::rectOf(SpaceItemId item) const {
  if (!tree_ || item == kNoSpaceItem) return {};
  ensureLaidOut();
  const int index = layout_.tileOf(*tree_, item);
  if (index < 0) return {};
  const TreemapTile& tile = layout_.tiles()[size_t(index)];
  // tileOf can give a containing folder's tile when the item is too small to have one; such an
  // item has no rectangle of its own.
  if (tile.item != item || tile.role != TileRole::Item) return {};
  // Tiles are in device pixels; dividing by the ratio gives widget coordinates, so at ratio 2 a
  // tile corner at (200,100) lands at (100,50).
  const qreal ratio = devicePixelRatioF();
  const QRectF rect = tile.rect();
  return QRectF(rect.topLeft() / ratio, rect.bottomRight() / ratio);
}

QString FolderMap::describeAt(QPointF point) const {
  const int index = tileAt(point);
  if (index < 0) return {};
  const TreemapTile& tile = layout_.tiles()[size_t(index)];
  QString text = platform::displayPath(tree_->path(tile.item));
  if (tile.role == TileRole::OwnSpace) text += tr(" (the folder itself)");
  if (tile.role == TileRole::SmallItems) text += tr(" (items too small to show)");
  // The word "bytes" is added only in the Bytes style.
  const QString size = sizeText(tileSize(*tree_, layout_, index, measure_), sizeStyle_);
  return text + QStringLiteral("   ") + size + (sizeStyle_ == SizeStyle::Bytes ? tr(" bytes") : QString());
}

QImage FolderMap::picture(QSize size) const {
  if (!tree_ || size.isEmpty()) return {};
  TreemapLayout layout;
  // The picture gets its own layout at the asked size and ratio 1, leaving the cached screen
  // layout and picture untouched.
  layout.layOut(*tree_, shown_, measure_, QSizeF(size));
  return paintPicture(layout, size, 1);
}

void FolderMap::ensureLaidOut() const {
  if (!stale_) return;
  // Clearing the flag first means a change is laid out at most once; the layout and picture are
  // emptied even when nothing can be shown, which makes paintEvent draw the placeholder text.
  stale_ = false;
  const qreal ratio = devicePixelRatioF();
  // The layout is made in device pixels: a 400 by 300 widget at ratio 1.5 is laid out at 600 by
  // 450.
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  layout_.clear();
  picture_ = QImage();
  if (!tree_ || shown_ == kNoSpaceItem || pixels.isEmpty()) return;
  layout_.layOut(*tree_, shown_, measure_, QSizeF(pixels));
  picture_ = paintPicture(layout_, pixels, ratio);
}

QImage FolderMap::paintPicture(const TreemapLayout& layout, QSize pixels, qreal ratio) const {
  QImage image(pixels, QImage::Format_RGB32);
  const MapColours colours(palette());
  image.fill(colours.background());
  // Own-space and small-items tiles take the folder grey; files take the colour of the kind their
  // name gives.
  const auto colourOf = [&](const TreemapTile& tile) -> quint32 {
    if (tile.role != TileRole::Item) return colours.folder().rgb();
    switch (tree_->kind(tile.item)) {
      case SpaceKind::Folder: return colours.folder().rgb();
      case SpaceKind::Other: return colours.file(FileKind::OtherFiles).rgb();
      case SpaceKind::File: break;
    }
    return colours.file(kinds_.of(tree_->hostName(tile.item))).rgb();
  };
  // bytesPerLine / 4 is the row stride in 32-bit pixels, which can be wider than the image when
  // its lines are padded.
  paintCushions(layout.tiles(), colourOf,
                {reinterpret_cast<quint32*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4});
  // With the ratio set, drawImage at (0,0) covers the widget at its logical size.
  image.setDevicePixelRatio(ratio);
  return image;
}

int FolderMap::tileAt(QPointF point) const {
  if (!tree_) return -1;
  ensureLaidOut();
  // The widget point is scaled to device pixels to match the layout.
  return layout_.tileAt(point * devicePixelRatioF());
}

SpaceItemId FolderMap::itemOf(int tile) const { return tile < 0 ? kNoSpaceItem : layout_.tiles()[size_t(tile)].item; }

// Climbs until the item's parent is the shown folder: with A shown and A/B/c.txt as the item, the
// climb stops at A/B; a climb that runs out gives kNoSpaceItem.
SpaceItemId FolderMap::levelBelowShown(SpaceItemId item) const {
  if (!tree_ || item == kNoSpaceItem || item == shown_) return kNoSpaceItem;
  SpaceItemId below = item;
  while (below != kNoSpaceItem && tree_->parent(below) != shown_) below = tree_->parent(below);
  return below != kNoSpaceItem && tree_->kind(below) == SpaceKind::Folder ? below : kNoSpaceItem;
}

void FolderMap::paintEvent(QPaintEvent*) {
  ensureLaidOut();
  QPainter painter(this);
  const MapColours colours(palette());
  if (picture_.isNull()) {
    painter.fillRect(rect(), colours.background());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr(kNothingYet));
    return;
  }
  painter.drawImage(QPointF(0, 0), picture_);
  if (selected_ == kNoSpaceItem) return;
  const int index = layout_.tileOf(*tree_, selected_);
  if (index < 0) return;
  const qreal ratio = devicePixelRatioF();
  const QRectF tile = layout_.tiles()[size_t(index)].rect();
  // The outline is set in by half the pen width so the stroke stays inside the tile.
  const QRectF outline =
      QRectF(tile.topLeft() / ratio, tile.bottomRight() / ratio)
          .adjusted(kSelectionWidth / 2, kSelectionWidth / 2, -kSelectionWidth / 2, -kSelectionWidth / 2);
  painter.setPen(QPen(colours.selectionEdge(), kSelectionWidth + 2));
  painter.drawRect(outline);
  painter.setPen(QPen(colours.selection(), kSelectionWidth));
  painter.drawRect(outline);
}

void FolderMap::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only marks the picture stale; the repaint that follows a resize lays it out again.
  stale_ = true;
}

void FolderMap::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The map's colours come from the palette, so a palette or style change paints the picture
  // again.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
    stale_ = true;
    update();
  }
}

void FolderMap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const SpaceItemId item = itemOf(tileAt(event->position()));
  // A click outside every tile, or with no tree, does nothing.
  if (item == kNoSpaceItem) return;
  select(item);
  Q_EMIT itemClicked(item);
}

void FolderMap::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // A double click anywhere inside a child folder, however deep, zooms in just one level.
  zoomInto(levelBelowShown(itemOf(tileAt(event->position()))));
}

void FolderMap::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // An empty text is sent too, so the status line clears over gaps.
  Q_EMIT pointed(describeAt(event->position()));
}

void FolderMap::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Q_EMIT pointed({});
}

void FolderMap::contextMenuEvent(QContextMenuEvent* event) {
  // A right click selects its item, just as a left click does, before the menu is asked for.
  const SpaceItemId item = itemOf(tileAt(event->pos()));
  if (item == kNoSpaceItem) return;
  select(item);
  Q_EMIT itemClicked(item);
  Q_EMIT menuRequested(item, event->globalPos());
}

void FolderMap::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace: goBack(); return;
    case Qt::Key_Return:
    // Enter zooms into the child of the shown folder that holds the selection.
    case Qt::Key_Enter: zoomInto(levelBelowShown(selected_)); return;
    default: QWidget::keyPressEvent(event);
  }
}

}  // namespace tessaly
