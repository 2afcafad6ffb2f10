// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stats/overhang_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/common/space_settings.h"
#include "ui/stats/chart_builders.h"
#include "ui/stats/stat_chart_view.h"

namespace tessaly {
namespace {

// The label's text where no figure is known.
const char* const kActualSpaceUsedCaption = QT_TRANSLATE_NOOP("OverhangPage", "Actual space used:");

constexpr int kTitlePoints = 12;
constexpr int kArrowWidth = 28;
// Table columns: 0 and 1 hold the partition ranges, then come the cluster size, the arrow, the bar
// chart and the wasted bytes. The headings array must list them in this order.
constexpr int kClusterColumn = 2;
constexpr int kArrowColumn = 3;
constexpr int kPercentColumn = 4;
constexpr int kWastedColumn = 5;
constexpr int kRowGap = 2;
// The arrow's shape, as shares of its box.
constexpr qreal kShaftHalfWidth = 0.25;
// The arrowhead's length as a share of the box width. With the 28-pixel width inset by 2 on each
// side, the head ends about 10.8 pixels from the tip.
constexpr qreal kHeadLength = 0.45;
const QColor kArrowColour(255, 0, 0);

// The red arrow pointing left at the cluster size the drive uses.
class ArrowMark final : public QWidget {
 public:
  explicit ArrowMark(QWidget* parent) : QWidget(parent) { setFixedWidth(kArrowWidth); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset keeps the 1-pixel antialiased outline from being clipped at the widget's
    // edge.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal middle = area.center().y();
    // Half the shaft's thickness, so the shaft is half as tall as the box.
    const qreal shaft = area.height() * kShaftHalfWidth;
    const qreal head = area.left() + area.width() * kHeadLength;
    QPainterPath arrow;
    // The outline runs from the tip at the left middle up to the head's top corner, in to the
    // shaft, out to the right end, and back down the mirror image.
    arrow.moveTo(area.left(), middle);
    arrow.lineTo(head, area.top());
    arrow.lineTo(head, middle - shaft);
    arrow.lineTo(area.right(), middle - shaft);
    arrow.lineTo(area.right(), middle + shaft);
    arrow.lineTo(head, middle + shaft);
    arrow.lineTo(head, area.bottom());
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kArrowColour);
    painter.drawPath(arrow);
  }
};

// The page's explanation, one paragraph per stored group of lines. The parentheses tell the
// compiler that each paragraph is several literals on purpose, not a missing comma.
const char* const kExplanation[] = {
    QT_TRANSLATE_NOOP("OverhangPage",
                      "This page is an illustration of the amount of disk space wasted due to 'cluster overhang.'  "
                      "This is the smallest "
                      "amount of space a file will actually use.   The arrow points to your actual cluster size, the "
                      "other numbers are "
                      "hypothetical."),
    QT_TRANSLATE_NOOP(
        "OverhangPage",
        "Due to the design of Linux file systems the hard disk is divided into clusters.  Files are stored in "
        "clusters. "
        "A file of one byte will take an entire cluster and a file that's one byte larger than a cluster will take two "
        "clusters.  The larger the partition, the more overhang or waste is involved."),
    QT_TRANSLATE_NOOP("OverhangPage",
                      "Solutions are to either repartition your hard disk or use disk compression.  Drives formatted "
                      "with FAT32 use 4K "
                      "cluster sizes for drives up to 8GB in size and 8K clusters for up to 16GB."),
};

}  // namespace

OverhangPage::OverhangPage(QWidget* parent) : QWidget(parent) {
  auto* title = new QLabel(tr("Cluster overhang for FAT and FAT32 drives"), this);
  QFont titleFont = title->font();
  titleFont.setPointSize(kTitlePoints);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);

  // Six headings, one per column 0–5; the empty one stands over the arrow column.
  const char* const headings[] = {QT_TR_NOOP("FAT Partion size"), QT_TR_NOOP("FAT 32 Size"),
                                  QT_TR_NOOP("Cluster size"),     "",
                                  QT_TR_NOOP("Percent wasted"),   QT_TR_NOOP("Wasted space")};
  const char* const partitions[] = {QT_TR_NOOP("255 MB"), QT_TR_NOOP("256 MB - 511 MB"), QT_TR_NOOP("512 MB - 1023 MB"),
                                    QT_TR_NOOP("1 GB - 2 GB"), QT_TR_NOOP("2 GB - 4 GB")};
  // The constructor's loop indexes these arrays by row up to lblOver.size(), so each must hold at
  // least that many entries. The last FAT32 entry is empty, leaving that cell blank.
  const char* const fat32[] = {QT_TR_NOOP("Less than 8GB"), QT_TR_NOOP("Less than 16GB"), QT_TR_NOOP("Less than 32GB"),
                               QT_TR_NOOP("32GB or more"), ""};
  const char* const clusters[] = {QT_TR_NOOP("4K"), QT_TR_NOOP("8K"), QT_TR_NOOP("16K"), QT_TR_NOOP("32K"),
                                  QT_TR_NOOP("64K")};
  auto* table = new QGridLayout;
  // Kept so that drawClusterArrow can later place the arrow in whichever row matches the drive.
  table_ = table;
  table->setVerticalSpacing(kRowGap);
  for (int column = 0; column < int(std::size(headings)); ++column) {
    auto* heading = new QLabel(tr(headings[column]), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    table->addWidget(heading, 0, column);
  }
  for (size_t row = 0; row < lblOver.size(); ++row) {
    const int gridRow = int(row) + 1;
    table->addWidget(new QLabel(tr(partitions[row]), this), gridRow, 0);
    table->addWidget(new QLabel(tr(fat32[row]), this), gridRow, 1);
    table->addWidget(new QLabel(tr(clusters[row]), this), gridRow, kClusterColumn);
    // These labels stay empty until doOverHang fills them; the names run lblOver1, lblOver2, …
    // from the top row.
    lblOver[row] = new QLabel(this);
    lblOver[row]->setObjectName(QStringLiteral("lblOver%1").arg(row + 1));
    lblOver[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->addWidget(lblOver[row], gridRow, kWastedColumn);
  }
  // Not put into the layout here; drawClusterArrow adds it to a row when a cluster size matches.
  imArrow = new ArrowMark(this);
  imArrow->hide();
  chartWaste = new StatChartView(this);
  // A single chart starts in grid row 1, under the headings, and spans every data row of the
  // percent column.
  table->addWidget(chartWaste, 1, kPercentColumn, int(lblOver.size()), 1);
  table->setColumnStretch(kPercentColumn, 1);
  // Reserves the arrow's width even while it is hidden, so the other columns do not shift when it
  // appears.
  table->setColumnMinimumWidth(kArrowColumn, kArrowWidth);

  pnlOverhang = new QWidget(this);
  lblNumFiles = new QLabel(pnlOverhang);
  lblSize = new QLabel(pnlOverhang);
  // Starts as the caption; doOverHang replaces it with the figure or puts the caption back.
  lblLbl = new QLabel(tr(kActualSpaceUsedCaption), pnlOverhang);
  lblSparse = new QLabel(pnlOverhang);
  lblSparse->setObjectName(QStringLiteral("lblSparse"));
  lblSparse->setToolTip(
      tr("Sparse files hold runs of zeros the file system does not store: they take less than their length"));
  auto* figures = new QGridLayout(pnlOverhang);
  figures->setContentsMargins(0, 0, 0, 0);
  figures->addWidget(lblNumFiles, 0, 0);
  figures->addWidget(new QLabel(tr("Total file sizes:"), pnlOverhang), 0, 1, Qt::AlignRight);
  figures->addWidget(lblSize, 0, 2);
  figures->addWidget(lblLbl, 0, 3, Qt::AlignRight);
  figures->addWidget(lblSparse, 1, 3, Qt::AlignRight);
  figures->setColumnStretch(0, 1);
  figures->setColumnStretch(3, 1);
  // Stays hidden until doOverHang succeeds for the first time.
  pnlOverhang->hide();

  cbLengths = new QCheckBox(tr("Show &lengths instead of disk space"), this);
  cbLengths->setToolTip(tr("Work the page out from the files' lengths alone, as on a FAT drive"));
  // Re-runs the page from the stored record and cluster size. Before any doOverHang call, these
  // are the default-constructed record and 0.
  connect(cbLengths, &QCheckBox::toggled, this, [this] { doOverHang(record_, clusterSize_); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(table);
  layout->addWidget(pnlOverhang);
  layout->addWidget(cbLengths);
  layout->addWidget(explanation(), 1);

  // Not in the layout: it overlays the whole page, kept to the page's size by resizeEvent and
  // shown by drawClusterArrow when no row gets the arrow.
  pnlCluster = new QLabel(tr("Cluster overhang analysis is not applicable to this drive."), this);
  pnlCluster->setAlignment(Qt::AlignCenter);
  pnlCluster->setWordWrap(true);
  pnlCluster->setAutoFillBackground(true);
  pnlCluster->setFrameShape(QFrame::Panel);
  pnlCluster->hide();
}

QWidget* OverhangPage::explanation() {
  auto* text = new QPlainTextEdit(this);
  text->setReadOnly(true);
  text->setAccessibleName(tr("About cluster overhang"));
  QStringList paragraphs;
  // The markers only register the texts; tr here translates each one at run time into the current
  // language.
  for (const char* paragraph : kExplanation) paragraphs.append(tr(paragraph));
  text->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
  return text;
}

void OverhangPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the overlay covering the whole page at every size.
  pnlCluster->setGeometry(rect());
}

bool OverhangPage::arrowShown() const { return !imArrow->isHidden(); }

bool OverhangPage::lengthsShown() const { return cbLengths->isChecked(); }

void OverhangPage::showLengths(bool shown) { cbLengths->setChecked(shown); }

bool OverhangPage::doOverHang(const StatisticsRecord& record, qint64 clusterSize) {
  record_ = record;
  clusterSize_ = clusterSize;
  // The last argument asks for real disk usage, which is the case while the lengths box is
  // unchecked.
  const OverhangView view = overhangView(record, clusterSize, !lengthsShown());
  // On failure nothing is touched, so the page keeps whatever it showed before.
  if (!view.enabled) return false;
  for (size_t row = 0; row < lblOver.size(); ++row) lblOver[row]->setText(view.wasted[row]);
  drawClusterArrow(view.arrowRow);
  pnlOverhang->show();
  lblSize->setText(view.totalSize);
  lblNumFiles->setText(view.numFiles);
  // With no figure for the actual space, the label falls back to its caption text.
  lblLbl->setText(view.actualSpaceUsed.value_or(tr(kActualSpaceUsedCaption)));
  lblSparse->setText(view.sparseSaving.value_or(QString()));
  std::vector<ChartPoint> bars;
  // One unlabelled red bar per cluster size, in the same order as the rows.
  for (double percent : view.percentWasted) bars.push_back({QString(), percent, kRed});
  // Values print with no decimals and a " %" suffix.
  showBareBars(*chartWaste, bars, {.decimals = 0, .suffix = QStringLiteral(" %")});
  return true;
}

void OverhangPage::drawClusterArrow(int row) {
  // Hiding first means a negative row leaves the arrow hidden.
  imArrow->hide();
  if (row >= 0) {
    table_->addWidget(imArrow, row + 1, kArrowColumn);
    imArrow->show();
  }
  // The overlay shows exactly when no row took the arrow. raise keeps it above the page's other
  // child widgets.
  pnlCluster->setVisible(imArrow->isHidden());
  pnlCluster->raise();
}

}  // namespace tessaly
