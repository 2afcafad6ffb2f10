// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dups/pair_side_view.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/inspect/version_lines.h"
#include "platform/host_path.h"
#include "ui/common/dialog_widgets.h"
#include "ui/inspect/icon_file.h"

namespace tessaly {
namespace {

// This is the edge of both the icon label and the pixmap drawn into it, so the picture fills the
// label exactly.
constexpr int kIconSize = 32;

// Plain text keeps a name containing '<' from being read as markup. The filled background makes
// the label paint its own palette colour.
QLabel* valueLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  // A long folder is cut at the label's edge rather than widening the fixed-size window.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setAutoFillBackground(true);
  return label;
}

// A group box title takes '&' as a letter's mark; a file name shows its own.
QString titleText(const QString& name) { return QString(name).replace(u'&', QStringLiteral("&&")); }

}  // namespace

// The hint is measured against the label's width at this moment, so a later resize does not update
// it. A text that fits gets an empty hint, and no hint shows.
void setCutText(QLabel* label, const QString& text) {
  label->setText(text);
  label->setToolTip(label->fontMetrics().horizontalAdvance(text) > label->width() ? text : QString());
}

// Members are built in the header's declaration order, so box exists before the detail labels take
// it as their parent. Moving box below them in the header would hand valueLabel a pointer that is
// not yet set.
PairSideView::PairSideView(const PairSideCaptions& captions, QWidget* window)
    : imgIcon(new QLabel(window)),
      btBrowse(hintedButton(QCoreApplication::translate("PairSideView", captions.browse), QString(), window)),
      btMark(hintedButton(QCoreApplication::translate("PairSideView", captions.mark), QString(), window)),
      btLaunch(hintedButton(QCoreApplication::translate("PairSideView", captions.open), QString(), window)),
      btView(hintedButton(QCoreApplication::translate("PairSideView", captions.view), QString(), window)),
      box(new QGroupBox(window)),
      lblFolder(valueLabel(box)),
      lblSize(valueLabel(box)),
      lblType(valueLabel(box)),
      lblCreated(valueLabel(box)),
      lblModified(valueLabel(box)),
      lblAccessed(valueLabel(box)),
      lblAttributes(valueLabel(box)),
      lblCRC(valueLabel(box)),
      lblProtected(valueLabel(box)),
      lblSimpleName(valueLabel(window)),
      lblSimpleFolder(valueLabel(window)),
      lblSimpleAccess(valueLabel(window)),
      lblSimpleCreated(valueLabel(window)),
      lblSimpleSize(valueLabel(window)),
      lblSimpleProtected(valueLabel(window)),
      tlBox(new QListWidget(window)) {
  imgIcon->setFixedSize(kIconSize, kIconSize);
  QFont bold = lblSimpleName->font();
  bold.setBold(true);
  lblSimpleName->setFont(bold);
  // The protected line sits right-aligned above the details. Unlike the other values it keeps its
  // preferred width rather than being cut.
  lblProtected->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblProtected->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

  // Row 0 holds the protected line across both columns; the caption and value pairs start at row
  // 1.
  auto* lines = new QGridLayout(box);
  lines->addWidget(lblProtected, 0, 0, 1, 2);
  // These captions are only marked here and are translated below in the same "PairSideView"
  // context, so the two contexts must match.
  const std::pair<const char*, QLabel*> rows[] = {{QT_TRANSLATE_NOOP("PairSideView", "Folder:"), lblFolder},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Size:"), lblSize},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Type:"), lblType},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Creation date:"), lblCreated},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Modify date:"), lblModified},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Access date:"), lblAccessed},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "Attributes:"), lblAttributes},
                                                  {QT_TRANSLATE_NOOP("PairSideView", "CRC Value:"), lblCRC}};
  int row = 1;
  for (const auto& [caption, value] : rows) {
    lines->addWidget(new QLabel(QCoreApplication::translate("PairSideView", caption), box), row, 0);
    lines->addWidget(value, row, 1);
    ++row;
  }
  // Only the value column takes spare width, so the captions stay as narrow as their text.
  lines->setColumnStretch(1, 1);
  // Tab reaches the list, but a click does not give it focus.
  tlBox->setFocusPolicy(Qt::TabFocus);
  tlBox->setAccessibleName(QCoreApplication::translate("PairSideView", "Version information"));
  // The lines are drawn on the button face; the space below them too.
  QPalette listColours = tlBox->palette();
  listColours.setColor(QPalette::Base, listColours.color(QPalette::Button));
  tlBox->setPalette(listColours);
}

// The CRC is cleared in every case. A readable file replaces everything: its details, version
// lines, icon and texts, with the dates shown against now. For an unreadable file, the stored path
// decides what happens.
void PairSideView::showFile(const QString& path, const QString& name, const QString& folder, const QDateTime& now) {
  lblCRC->clear();
  std::optional<FileDetails> details = readFileDetails(path);
  if (details) {
    file_ = {path, name, folder, std::move(details), pairVersionLines(GetVer(path, false))};
    imgIcon->setPixmap(iconfile(path).pixmap(kIconSize, kIconSize));
    fill(pairSideTexts(*file_.details, platform::displayPath(name), platform::displayPath(folder), now));
    return;
  }
  // When the same path is unreadable again, the side stays as it was, found() included, so a file
  // shown once keeps its last details.
  if (file_.path == path) return;
  // A new unreadable path drops the details and the icon and fills in only the name and folder;
  // the other texts keep the defaults of PairSideTexts.
  file_ = {path, name, folder, std::nullopt, {}};
  imgIcon->clear();
  PairSideTexts texts;
  texts.name = platform::displayPath(name);
  texts.folder = platform::displayPath(folder);
  fill(texts);
}

// The box title escapes '&' so it is not read as a shortcut mark. lblCRC and both protected labels
// are not touched here.
void PairSideView::fill(const PairSideTexts& texts) {
  box->setTitle(titleText(texts.name));
  setCutText(lblFolder, texts.folder);
  lblSize->setText(texts.size);
  setCutText(lblType, texts.type);
  lblCreated->setText(texts.created);
  lblModified->setText(texts.modified);
  lblAccessed->setText(texts.accessed);
  lblAttributes->setText(texts.attributes);
  setCutText(lblSimpleName, texts.name);
  setCutText(lblSimpleFolder, texts.folder);
  lblSimpleAccess->setText(texts.accessLine);
  lblSimpleCreated->setText(texts.createdLine);
  lblSimpleSize->setText(texts.size);
}

}  // namespace tessaly
