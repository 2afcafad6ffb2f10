// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "app/shots/sample_home.h"
#include "app/shots/shot_scenario.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/hogs/folder_map.h"
#include "ui/hogs/folder_map_pane.h"
#include "ui/scan/drive_check_list.h"

namespace tessaly::shots {
namespace {

// The window is 60 pixels taller than in the folder-hogs shot.
constexpr QSize kWindowSize(860, 700);

// These fixed colours are used by folder-map-dark. AlternateBase matches Window, and the two
// Disabled entries set the colour of greyed text apart from the active colours.
QPalette darkPalette() {
  QPalette palette;
  const QColor window(45, 45, 48), base(30, 30, 32), text(225, 225, 225), button(60, 60, 64);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
  palette.setColor(QPalette::Highlight, QColor(61, 142, 230));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(110, 170, 240));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
  return palette;
}

// The window after a main-folders scan of a home whose files take real space, the hidden
// folders walked; the map zoomed into the home's cache, a folder of it picked, the pointer on
// one of its files.
std::vector<QWidget*> folderMap(ShotContext& context) {
  auto* window = new TfrmDirHog;
  const QString home = makeSpaceSample(context.workFolder());
  window->pckDrive->setItems(itemsTickingOnly(DriveListUse::ScanningTools, home));
  window->resize(kWindowSize);
  window->show();
  window->btTopClick();
  // The map is read after btTopClick has run the scan. tree.find is given full paths under home.
  FolderMap* map = window->pnlMap->map();
  const SpaceTree& tree = *map->tree();
  // The map zooms into .cache before thumbnails is selected, so the selection lies inside the
  // zoomed view.
  map->zoomInto(tree.find(home + QStringLiteral("/.cache")));
  map->select(tree.find(home + QStringLiteral("/.cache/thumbnails")));
  // The centre of the file's rectangle stands for the pointer's place. describeAt's text for that
  // point goes into pnlScan.
  const QRectF pipWheels = map->rectOf(tree.find(home + QStringLiteral("/.cache/pip/wheels/package001.whl")));
  window->pnlScan->setText(map->describeAt(pipWheels.center()));
  return {window};
}

std::vector<QWidget*> darkFolderMap(ShotContext& context) {
  // Style and palette are set for the whole application before the window is made. main takes one
  // shot per run, so they touch no other shot.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(darkPalette());
  return folderMap(context);
}

// This shot and folder-map-dark share folderMap and differ only in the palette.
const bool registered = registerShot({QStringLiteral("folder-map"),
                                      QStringLiteral("Folder hogs with its map after a scan of a home whose files "
                                                     "take real space."),
                                      folderMap});
// A separate constant keeps this registration apart from the one above.
const bool registeredDark = registerShot(
    {QStringLiteral("folder-map-dark"), QStringLiteral("The folder map on a dark palette."), darkFolderMap});

}  // namespace
}  // namespace tessaly::shots
