// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hogs/map_colours.h"

#include <QCoreApplication>

namespace tessaly {
namespace {

// Hues far enough apart to tell at a glance, in the order of FileKind.
constexpr std::array<int, kFileKindCount> kHues = {120, 280, 10, 215, 45, 175, 330};
// A window colour with lightness below this counts as a dark palette; QColor lightness runs from 0
// to 255.
constexpr int kLightMiddle = 128;
constexpr int kSaturation = 150;
constexpr int kOtherSaturation = 70;  // other files are many on Linux: a quieter colour
constexpr int kLightValue = 235;
constexpr int kDarkValue = 175;
constexpr int kLightGrey = 190;
constexpr int kDarkGrey = 115;

// Four non-breaking spaces on the colour make the swatch; the name's spaces become non-breaking so
// a wrapped legend never breaks inside a name.
QString swatch(const QColor& colour, const QString& name) {
  return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
      .arg(colour.name(), QString(name).replace(u' ', QStringLiteral("&nbsp;")));
}

}  // namespace

MapColours::MapColours(const QPalette& palette) {
  // A window lightness of 40 counts as dark, so files get value 175 and folders grey 115; a light
  // window gives 235 and 190.
  const bool dark = palette.color(QPalette::Window).lightness() < kLightMiddle;
  for (int kind = 0; kind < kFileKindCount; ++kind) {
    // Relies on kHues holding one hue per kind, in FileKind's order.
    const int saturation = FileKind(kind) == FileKind::OtherFiles ? kOtherSaturation : kSaturation;
    files_[size_t(kind)] = QColor::fromHsv(kHues[size_t(kind)], saturation, dark ? kDarkValue : kLightValue);
  }
  const int grey = dark ? kDarkGrey : kLightGrey;
  folder_ = QColor(grey, grey, grey);
  // The background and selection colours follow the palette itself.
  background_ = palette.color(QPalette::Base);
  selection_ = palette.color(QPalette::Highlight);
  selectionEdge_ = palette.color(QPalette::HighlightedText);
}

QString MapColours::legendText() const {
  QStringList entries;
  for (int kind = 0; kind < kFileKindCount; ++kind)
    entries << swatch(files_[size_t(kind)], fileKindName(FileKind(kind)));
  // The grey swatch comes last, after one swatch per kind of file.
  entries << swatch(folder_,
                    QCoreApplication::translate("MapColours", "Folders themselves and items too small to show"));
  // Each entry is joined by one plain space between non-breaking ones, so lines wrap only between
  // entries.
  return entries.join(QStringLiteral(" &nbsp; "));
}

}  // namespace tessaly
