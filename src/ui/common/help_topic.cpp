// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/help_topic.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "platform/xdg_paths.h"
#include "ui/common/help_window.h"

namespace tessaly {
namespace {

// The dynamic property under which windows and their parts keep their manual page.
constexpr char kHelpTopicProperty[] = "tessalyHelpTopic";

// The page of the part of the window that holds the focus, else the window's own.
QString focusedTopic(QWidget* window) {
  // Walks up from the focus widget while it is still in this window, so a part's page wins over
  // the window's. With the focus in another window, or nowhere, the window's own page is used.
  for (const QWidget* at = QApplication::focusWidget(); at && at->window() == window; at = at->parentWidget()) {
    const QString page = helpTopicOf(at);
    if (!page.isEmpty()) return page;
  }
  return helpTopicOf(window);
}

}  // namespace

void setHelpTopic(QWidget* window, const QString& page) {
  window->setProperty(kHelpTopicProperty, page);
  // The window context lets F1 work from any of its children. The topic is looked up at the moment
  // F1 is pressed, not when the shortcut is made.
  auto* shortcut = new QShortcut(QKeySequence::HelpContents, window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, [window] { showHelpPage(window, focusedTopic(window)); });
}

void setPartHelpTopic(QWidget* part, const QString& page) { part->setProperty(kHelpTopicProperty, page); }

QString helpTopicOf(const QWidget* window) { return window->property(kHelpTopicProperty).toString(); }

void showHelpPage(QWidget* window, const QString& page) {
  // Only direct children are searched, so each window reuses one viewer. A new viewer is created
  // as a child of the window.
  TfrmHelp* viewer = window->findChild<TfrmHelp*>(QString(), Qt::FindDirectChildrenOnly);
  if (!viewer) viewer = new TfrmHelp(window);
  viewer->showPage(platform::manualFolder(), page);
}

}  // namespace tessaly
