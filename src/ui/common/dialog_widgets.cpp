// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/dialog_widgets.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tessaly {

// The menu opens at the button's bottom-left corner, mapped to screen coordinates. The menu is the
// connection's context, so the link goes when the menu is deleted.
void dropMenuBelow(QPushButton* button, QMenu* menu) {
  QObject::connect(button, &QPushButton::clicked, menu,
                   [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
}

void showMenuOnRightClick(QWidget* widget, QMenu* menu) {
  // A scroll area reports the click in its viewport's coordinates.
  auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
  // The point is mapped to the screen from the viewport of a scroll area, and from the widget
  // itself for any other widget.
  QWidget* area = scrollArea ? scrollArea->viewport() : widget;
  // With this policy the widget emits customContextMenuRequested instead of handling the context
  // menu event itself.
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                   [area, menu](const QPoint& at) { menu->popup(area->mapToGlobal(at)); });
}

QPushButton* hintedButton(const QString& caption, const QString& hint, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setToolTip(hint);
  // Without auto-default, a focused button does not become the default, so Enter still reaches the
  // window's default button.
  button->setAutoDefault(false);
  return button;
}

QLabel* wrappedText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The buttons go back through the out-parameters for the caller to connect. Only OK is the
// default, so Enter presses OK.
QHBoxLayout* okCancelRow(QWidget* parent, QPushButton** ok, QPushButton** cancel) {
  *ok = new QPushButton(QCoreApplication::translate("DialogWidgets", "OK"), parent);
  (*ok)->setDefault(true);
  *cancel = new QPushButton(QCoreApplication::translate("DialogWidgets", "Cancel"), parent);
  // The row has no parent layout; the caller adds it to its own. The leading stretch pushes both
  // buttons to the right edge.
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(*ok);
  row->addWidget(*cancel);
  return row;
}

}  // namespace tessaly
