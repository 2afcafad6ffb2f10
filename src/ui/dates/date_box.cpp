// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dates/date_box.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "core/common/date_texts.h"
#include "core/dates/date_query.h"

namespace tessaly {

// popup_ is a Qt::Popup child of the box, so it is its own top-level window that closes on a click
// outside it; the calendar lives inside it.
DateBox::DateBox(QWidget* parent)
    : QLineEdit(parent), popup_(new QWidget(this, Qt::Popup)), calendar_(new QCalendarWidget(popup_)) {
  QAction* dropDown = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  dropDown->setToolTip(tr("Pick the date from a calendar (Alt+Down)"));
  auto* layout = new QVBoxLayout(popup_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(calendar_);
  calendar_->setGridVisible(true);

  connect(dropDown, &QAction::triggered, this, &DateBox::showCalendar);
  // Both activated (Enter or a double click) and a single click close the popup and take the day,
  // so the text is rewritten and dateChanged is sent.
  connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
    popup_->hide();
    take(date);
  });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
    popup_->hide();
    take(date);
  });
  // Text that reads as a date is rewritten in the short format and sent on. Text that does not is
  // left as typed, with no signal.
  connect(this, &QLineEdit::editingFinished, this, [this] {
    const QDate typed = date();
    if (typed.isValid()) take(typed);
  });
}

QDate DateBox::date() const { return readTypedDate(text()); }

void DateBox::setDate(const QDate& date) { setText(shortDateText(date)); }

void DateBox::showCalendar() {
  const QDate shown = date();
  // An unreadable text leaves the calendar on the day it last showed.
  if (shown.isValid()) calendar_->setSelectedDate(shown);
  popup_->adjustSize();
  // The popup is a top-level window, so its place is given in screen coordinates: just under the
  // box's left edge.
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  calendar_->setFocus();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  // Only Alt alone counts; with any other modifier added, the key goes to QLineEdit.
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
    showCalendar();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void DateBox::take(const QDate& date) {
  setDate(date);
  Q_EMIT dateChanged(date);
}

}  // namespace tessaly
