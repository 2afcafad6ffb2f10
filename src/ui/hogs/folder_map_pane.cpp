// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/folder_map_pane.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/common/dialogs.h"
#include "platform/host_path.h"
#include "ui/common/dialog_widgets.h"
#include "ui/common/help_topic.h"
#include "ui/common/print_dialogs.h"
#include "ui/hogs/folder_map.h"
#include "ui/hogs/map_colours.h"

namespace tessaly {
namespace {

const char* const kAbove = QT_TRANSLATE_NOOP("FolderMapPane", "All scanned folders");
const QString kStep = QStringLiteral(" \u203A ");
constexpr int kTitlePoints = 12;
constexpr qreal kTitleGap = 1.5;  // lines between the title and the picture
// The printed picture is drawn at most this many pixels long and scaled to the page, so a
// printer's resolution does not ask for a picture of hundreds of megabytes.
constexpr int kLongestPrintedPicture = 3000;

}  // namespace

FolderMapPane::FolderMapPane(QWidget* parent) : QWidget(parent), map_(new FolderMap(this)) {
  setObjectName(QStringLiteral("pnlMap"));
  setPartHelpTopic(this, QStringLiteral("folder-map.html"));
  btBack = hintedButton(tr("Bac&k"), tr("Show the folder shown before"), this);
  btPrint = hintedButton(tr("&Print"), tr("Print the map as a picture"), this);
  lblWay = new QLabel(this);
  lblWay->setTextFormat(Qt::RichText);
  lblWay->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lblWay->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblWay->setAccessibleName(tr("Folders leading to the one shown"));
  lblLegend = new QLabel(this);
  lblLegend->setTextFormat(Qt::RichText);
  lblLegend->setWordWrap(true);

  auto* top = new QHBoxLayout;
  top->addWidget(btBack);
  top->addWidget(lblWay, 1);
  top->addWidget(btPrint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(map_, 1);
  layout->addWidget(lblLegend);

  connect(btBack, &QPushButton::clicked, map_, &FolderMap::goBack);
  connect(btPrint, &QPushButton::clicked, this, &FolderMapPane::print);
  connect(map_, &FolderMap::shownChanged, this, &FolderMapPane::showWay);
  connect(lblWay, &QLabel::linkActivated, this, [this](const QString& link) {
    bool ok = false;
    const SpaceItemId folder = link.toUInt(&ok);
    if (ok) map_->zoomInto(folder);
  });
  lblLegend->setText(MapColours(palette()).legendText());
  showWay();
}

// The folders from the top to the one shown; each but the last is a link that shows it.
void FolderMapPane::showWay() {
  const SpaceTree* tree = map_->tree();
  btBack->setEnabled(map_->canGoBack());
  btPrint->setEnabled(tree != nullptr);
  if (!tree) {
    lblWay->clear();
    return;
  }
  std::vector<SpaceItemId> way;
  for (SpaceItemId at = map_->shown(); at != kNoSpaceItem; at = tree->parent(at)) {
    way.push_back(at);
    if (at == map_->home()) break;
  }
  QStringList steps;
  for (auto at = way.rbegin(); at != way.rend(); ++at) {
    const QString name = *at == SpaceTree::kTop ? tr(kAbove) : platform::displayPath(tree->name(*at));
    const QString text = name.toHtmlEscaped();
    steps << (*at == map_->shown() ? QStringLiteral("<b>%1</b>").arg(text)
                                   : QStringLiteral("<a href=\"%1\">%2</a>").arg(*at).arg(text));
  }
  lblWay->setText(steps.join(kStep));
}

void FolderMapPane::print() {
  const SpaceTree* tree = map_->tree();
  if (!tree || !printDialogs().setUpPrinter(printer_)) return;
  QPainter painter(&printer_);
  const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
  const QRectF area(0, 0, page.width(), page.height());
  QFont font = painter.font();
  font.setPointSize(kTitlePoints);
  font.setBold(true);
  painter.setFont(font);
  const qreal line = QFontMetricsF(font, painter.device()).height();
  const QString title =
      map_->shown() == SpaceTree::kTop ? tr(kAbove) : platform::displayPath(tree->path(map_->shown()));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, title);
  // The picture keeps the map's proportions and fills the page's width or what is left of its height.
  const QRectF room(area.left(), area.top() + line * kTitleGap, area.width(), area.height() - line * kTitleGap);
  const QSizeF shape = QSizeF(map_->size()).scaled(room.size(), Qt::KeepAspectRatio);
  QSize pixels = shape.toSize();
  if (qMax(pixels.width(), pixels.height()) > kLongestPrintedPicture)
    pixels.scale(kLongestPrintedPicture, kLongestPrintedPicture, Qt::KeepAspectRatio);
  const QImage picture = map_->picture(pixels);
  painter.drawImage(QRectF(QPointF(room.left() + (room.width() - shape.width()) / 2, room.top()), shape), picture);
}

void FolderMapPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A wrapped legend keeps the lines it needs at this width; the map gives up the room.
  lblLegend->setMinimumHeight(lblLegend->heightForWidth(event->size().width()));
}

void FolderMapPane::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) lblLegend->setText(MapColours(palette()).legendText());
}

}  // namespace tessaly
