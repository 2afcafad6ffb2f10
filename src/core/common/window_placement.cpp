// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/window_placement.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/common/settings_store.h"

namespace tessaly {

// Splits the first 255 characters at single blanks into ten fields. A field that is missing or not
// a whole number gets 0, or 1 for the show command. Two blanks in a row give an empty field, which
// fails to parse, and text after the tenth field is ignored.
WindowPlacement parsePlacement(const QString& text) {
  WindowPlacement p;
  int* fields[] = {&p.flags, &p.showCommand, &p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom};
  QString rest = text.left(255);
  for (int i = 0; i < 10; ++i) {
    const qsizetype blank = rest.indexOf(u' ');
    const QString field = blank < 0 ? rest : rest.left(blank);
    rest = blank < 0 ? QString() : rest.mid(blank + 1);
    bool ok = false;
    const int value = field.toInt(&ok);
    *fields[i] = ok ? value : (i == 1 ? 1 : 0);
  }
  return p;
}

// The blank after the last field is kept; parsePlacement reads it as an empty remainder.
QString formatPlacement(const WindowPlacement& p) {
  QString text;
  for (int value : {p.flags, p.showCommand, p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom})
    text += QString::number(value) + u' ';
  return text;
}

WindowPlacement readPlacement(const PlacementKey& key) {
  return parsePlacement(IniView(key.iniFileName).readString(key.section, key.identifier, QString()));
}

void writePlacement(const PlacementKey& key, const WindowPlacement& placement) {
  IniView(key.iniFileName).writeString(key.section, key.identifier, formatPlacement(placement));
}

// The size is cut to the room first, so each edge then needs at most one move. A window 1200 wide
// at x 500, in a room from x 0 to 1023, becomes 1024 wide and moves to x 0.
QRect fittedInto(const QRect& window, const QRect& area, const QMargins& frame) {
  const QRect room = area.marginsRemoved(frame);
  QRect fitted(window.topLeft(), window.size().boundedTo(room.size()));
  if (fitted.right() > room.right()) fitted.moveRight(room.right());
  if (fitted.bottom() > room.bottom()) fitted.moveBottom(room.bottom());
  if (fitted.left() < room.left()) fitted.moveLeft(room.left());
  if (fitted.top() < room.top()) fitted.moveTop(room.top());
  return fitted;
}

// An empty application path gives "tessaly"; otherwise the result is the file name alone, without
// its folder.
QString programFileName() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? QStringLiteral("tessaly") : QFileInfo(path).fileName();
}

}  // namespace tessaly
