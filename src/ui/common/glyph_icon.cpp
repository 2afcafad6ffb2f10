// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/glyph_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace tessaly {
namespace {

// Paints the glyph at whatever size the button asks for, so it stays sharp when scaled.
class GlyphEngine final : public QIconEngine {
 public:
  // Holds only the function pointer, which clone copies into the new engine.
  explicit GlyphEngine(GlyphPainter painter) : painter_(painter) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The 16 x 16 glyph space is moved to the rect's corner and scaled on each axis. A 32 x 24
    // rect scales by 2 across and 1.5 down, so the glyph is not kept square.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    // A disabled icon is the same glyph drawn at 40% opacity.
    if (mode == QIcon::Disabled) painter->setOpacity(0.4);
    painter_(*painter);
    // Restoring undoes the transform, opacity and render hint, so the caller's painter is
    // unchanged.
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // The pixmap is made in device pixels (16 x 16 at scale 2 gives 32 x 32) and painted at that
    // size. The ratio set afterwards makes it lay out at 16 x 16.
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }

  QIconEngine* clone() const override { return new GlyphEngine(painter_); }

 private:
  GlyphPainter painter_;
};

const QColor kPaper(255, 255, 255);
const QColor kFolderYellow(240, 200, 70);

}  // namespace

// The icon takes ownership of the new engine.
QIcon glyphIcon(GlyphPainter painter) { return QIcon(new GlyphEngine(painter)); }

// A page with its top-right corner folded down; the fold is 35% of the width, 3.5 units on a
// 10-wide page. The two lines after the outline draw the flap's edges.
void drawPage(QPainter& p, const QRectF& r, const QColor& lines) {
  QPainterPath outline;
  const qreal fold = r.width() * 0.35;
  outline.moveTo(r.topLeft());
  outline.lineTo(r.right() - fold, r.top());
  outline.lineTo(r.right(), r.top() + fold);
  outline.lineTo(r.bottomRight());
  outline.lineTo(r.bottomLeft());
  outline.closeSubpath();
  p.setPen(QPen(kGlyphOutline, 0.8));
  p.setBrush(kPaper);
  p.drawPath(outline);
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
  p.setPen(QPen(lines, 0.9));
  // Text lines every 2 units, from just below the fold to about a unit above the bottom, inset 1.5
  // from each side.
  for (qreal y = r.top() + fold + 1.5; y < r.bottom() - 1; y += 2)
    p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

// The back of the folder runs 2 units below the top up to 40% of the width, then rises to the top
// at 50%, leaving a raised tab on the right.
void drawFolder(QPainter& p, const QRectF& r) {
  QPainterPath shape;
  shape.moveTo(r.left(), r.top() + 2);
  shape.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
  shape.lineTo(r.left() + r.width() * 0.5, r.top());
  shape.lineTo(r.right(), r.top());
  shape.lineTo(r.bottomRight());
  shape.lineTo(r.bottomLeft());
  shape.closeSubpath();
  p.setPen(QPen(kGlyphOutline, 0.8));
  p.setBrush(kFolderYellow);
  p.drawPath(shape);
  // A lighter front face, still outlined by the current pen, covers everything from 3.5 units
  // below the top, so only the tab of the back shows.
  p.setBrush(kFolderYellow.lighter(120));
  p.drawRect(QRectF(r.left(), r.top() + 3.5, r.width(), r.height() - 3.5));
}

}  // namespace tessaly
