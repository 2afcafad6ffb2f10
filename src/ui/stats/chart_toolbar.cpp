// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/chart_toolbar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QPainter>
#include <QToolButton>
#include <functional>

#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

// Zoom in multiplies by 1.25 and zoom out by 1 / 1.25 = 0.8, so one of each brings the view back
// to its scale.
constexpr qreal kZoomStep = 1.25;
constexpr QSize kIconSize(16, 16);

// An icon drawn at the size asked for, so that it is sharp at any scale. The drawing works
// in a 16 by 16 box.
class DrawnIcon final : public QIconEngine {
 public:
  using Drawing = std::function<void(QPainter&)>;
  explicit DrawnIcon(Drawing drawing) : drawing_(std::move(drawing)) {}

  // The painter is saved and restored, so the caller's pen, brush and transform are kept.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // Maps the 16 by 16 box onto the rect: a 32 by 32 rect gives factor 2, which widens the 1.5
    // pen to 3 pixels as well.
    painter->scale(rect.width() / qreal(kIconSize.width()), rect.height() / qreal(kIconSize.height()));
    painter->setPen(QPen(mode == QIcon::Disabled ? Qt::gray : Qt::black, 1.5));
    painter->setBrush(Qt::NoBrush);
    drawing_(*painter);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    // Transparent first, so only the strokes show on the pixmap.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, picture.rect(), mode, state);
    return picture;
  }
  // The copy shares the same drawing, so a copied QIcon paints the same picture.
  QIconEngine* clone() const override { return new DrawnIcon(drawing_); }

 private:
  Drawing drawing_;
};

QIcon drawnIcon(DrawnIcon::Drawing drawing) { return QIcon(new DrawnIcon(std::move(drawing))); }

// A magnifying glass, with a plus or a minus in its lens.
QIcon magnifier(bool plus) {
  return drawnIcon([plus](QPainter& painter) {
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    painter.drawLine(QPointF(9, 9), QPointF(14.5, 14.5));
    painter.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus) painter.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
  });
}

// Four corners: the whole chart.
QIcon wholeChart() {
  return drawnIcon([](QPainter& painter) {
    // Each corner gets two arms of 4 pointing into the box; the signs flip with the corner's side.
    for (const auto& [corner, across, down] : {std::tuple{QPointF(1.5, 1.5), 4.0, 4.0},
                                               {QPointF(14.5, 1.5), -4.0, 4.0},
                                               {QPointF(1.5, 14.5), 4.0, -4.0},
                                               {QPointF(14.5, 14.5), -4.0, -4.0}}) {
      painter.drawLine(corner, corner + QPointF(across, 0));
      painter.drawLine(corner, corner + QPointF(0, down));
    }
    painter.drawRect(QRectF(5.5, 5.5, 5, 5));
  });
}

// Two sheets, one over the other.
QIcon twoSheets() {
  return drawnIcon([](QPainter& painter) {
    painter.drawRect(QRectF(1.5, 1.5, 8, 10));
    // The front sheet is filled white so that it hides the part of the back sheet beneath it.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 4.5, 8, 10));
  });
}

QToolButton* toolButton(const QIcon& icon, const QString& hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setIconSize(kIconSize);
  button->setToolTip(hint);
  // Auto-raised buttons draw their frame only while the pointer is over them.
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

}  // namespace

ChartToolbar::ChartToolbar(StatChartView* chart, QWidget* parent) : QWidget(parent) {
  zoomIn = toolButton(magnifier(true), tr("Enlarge the chart"), this);
  zoomOut = toolButton(magnifier(false), tr("Shrink the chart"), this);
  zoomReset = toolButton(wholeChart(), tr("Show the whole chart again"), this);
  copyPicture = toolButton(twoSheets(), tr("Copy the chart to the clipboard as a picture"), this);
  // Each lambda acts on the chart pointer given at construction; the connections last as long as
  // the toolbar.
  connect(zoomIn, &QToolButton::clicked, this, [chart] { chart->chart()->zoom(kZoomStep); });
  connect(zoomOut, &QToolButton::clicked, this, [chart] { chart->chart()->zoom(1 / kZoomStep); });
  connect(zoomReset, &QToolButton::clicked, this, [chart] { chart->chart()->zoomReset(); });
  connect(copyPicture, &QToolButton::clicked, this,
          [chart] { QGuiApplication::clipboard()->setPixmap(chart->grab()); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {zoomIn, zoomOut, zoomReset, copyPicture}) layout->addWidget(button);
}

}  // namespace tessaly
