// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/accessible_names.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

namespace tessaly {
namespace {

// Reduces a caption to a plain name by removing anything between angle brackets, dropping mnemonic
// ampersands and cutting one trailing colon. Example: "&Save && close:" becomes "Save & close".
QString captionText(const QString& text) {
  QString plain = text;
  plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  // A doubled "&&" is parked as \x01 so the next step's removal of single ampersands leaves it
  // alone; it comes back as one literal "&" right after.
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(u'&');
  plain.replace(u'\x01', u'&');
  plain = plain.trimmed();
  if (plain.endsWith(u':')) plain.chop(1);
  return plain.trimmed();
}

// Empty for a missing grid cell or a non-label item, so the callers go on searching.
QString labelText(QLayoutItem* item) {
  if (!item) return QString();
  const auto* label = qobject_cast<QLabel*>(item->widget());
  return label ? captionText(label->text()) : QString();
}

// The label before the control in the layout that holds it: to its left in a grid row, else
// above it in its grid column; the item before it in a row or column of boxes.
QString layoutCaption(QWidget* control) {
  // A control with no parent has no layout to look in. The parent's top layout is tried first,
  // then every nested layout below the parent; the first one that directly holds the control
  // decides.
  QWidget* parent = control->parentWidget();
  if (!parent) return QString();
  QList<QLayout*> layouts = parent->findChildren<QLayout*>();
  if (parent->layout()) layouts.prepend(parent->layout());
  for (QLayout* layout : layouts) {
    const int index = layout->indexOf(control);
    // indexOf is -1 in layouts that hold the control only through a nested layout, so those are
    // skipped.
    if (index < 0) continue;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      int row = 0;
      int column = 0;
      int rowSpan = 0;
      int columnSpan = 0;
      grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
      // In a grid, the cells to the left in the same row are tried nearest first, then the cells
      // above in the same column. Example: a spin box at (2,1) takes a label at (2,0); with (2,0)
      // empty it tries (1,1), then (0,1).
      for (int before = column - 1; before >= 0; --before) {
        const QString text = labelText(grid->itemAtPosition(row, before));
        if (!text.isEmpty()) return text;
      }
      for (int above = row - 1; above >= 0; --above) {
        const QString text = labelText(grid->itemAtPosition(above, column));
        if (!text.isEmpty()) return text;
      }
      return QString();
    }
    // In any other layout only the nearest non-spacer item before the control counts. If that item
    // is not a label, the result is empty and no earlier item is tried.
    for (int before = index - 1; before >= 0; --before) {
      QLayoutItem* item = layout->itemAt(before);
      if (item->spacerItem()) continue;
      return labelText(item);
    }
    return QString();
  }
  return QString();
}

// A buddy label whose text reduces to empty does not end the search; the next buddy, the hint and
// the layout are still tried.
QString captionOf(QWidget* control, const QList<QLabel*>& labels) {
  for (QLabel* label : labels)
    if (label->buddy() == control) {
      const QString text = captionText(label->text());
      if (!text.isEmpty()) return text;
    }
  if (const QString hint = captionText(control->toolTip()); !hint.isEmpty()) return hint;
  if (const QString text = layoutCaption(control); !text.isEmpty()) return text;
  for (QWidget* at = control->parentWidget(); at; at = at->parentWidget()) {
    if (const auto* group = qobject_cast<QGroupBox*>(at)) {
      if (const QString title = captionText(group->title()); !title.isEmpty()) return title;
    }
    // Stops at the control's own window, so the title of a group box in an owning window is never
    // taken.
    if (at->isWindow()) break;
  }
  return QString();
}

// Only tab-focusable controls that still have no name are touched, so a name set by hand or by an
// earlier pass stays. The labels are gathered once per pass for every buddy check.
void nameNow(QWidget* window) {
  const QList<QLabel*> labels = window->findChildren<QLabel*>();
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!(control->focusPolicy() & Qt::TabFocus) || !control->accessibleName().isEmpty()) continue;
    const QString caption = captionOf(control, labels);
    if (!caption.isEmpty()) control->setAccessibleName(caption);
  }
}

class NameOnShow : public QObject {
 public:
  using QObject::QObject;
  // Returns false so the show event still reaches the window. Renaming on every show catches
  // controls added since the last pass.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) nameNow(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

// The filter is a child of the window, so it is deleted with the window.
void nameControlsFromCaptions(QWidget* window) {
  nameNow(window);
  window->installEventFilter(new NameOnShow(window));
}

}  // namespace tessaly
