// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/win_place.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "core/common/settings_store.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Placement file name, section and identifier used by every fixture test.
const PlacementKey kKey{QStringLiteral("tessaly.ini"), QStringLiteral("frmDups"), QStringLiteral("frmMods")};

void store(const QString& value) { IniView(kKey.iniFileName).writeString(kKey.section, kKey.identifier, value); }
QString stored() { return IniView(kKey.iniFileName).readString(kKey.section, kKey.identifier, QString()); }

// Where a window of this size sits when centred in the primary screen's available area.
QPoint centredPosition(const QSize& size) {
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  return frame.topLeft();
}

class WinPlaceTest : public ::testing::Test {
 protected:
  testkit::TempXdg xdg;
};

TEST_F(WinPlaceTest, ADamagedOrEmptyPlacementLeavesTheWindowCentred) {
  // Fields are a leading 0, the show command, four -1s, then left, top, right, bottom; the cases
  // are empty, garbage, right before left, zero width, too few fields, non-numeric and a rectangle
  // at 5000,5000.
  for (const char* damaged : {"", "rubbish", "0 1 -1 -1 -1 -1 500 100 300 400 ", "0 1 -1 -1 -1 -1 200 100 200 400 ",
                              "0 1 -1 -1", "0 x -1 -1 -1 -1 10 20 abc 400 ", "0 1 -1 -1 -1 -1 5000 5000 5300 5200 "}) {
    store(QString::fromLatin1(damaged));
    QWidget window;
    window.resize(300, 200);
    // Moved away from the centre first, so the check below proves restore centred the window.
    window.move(3, 4);
    TWinPlace place(window, kKey);
    place.restore();
    EXPECT_EQ(window.pos(), centredPosition(window.size())) << damaged;
    EXPECT_EQ(window.size(), QSize(300, 200)) << damaged;
  }
}

TEST_F(WinPlaceTest, AStoredPlacementPutsTheWindowBackWhereItWas) {
  // Right and bottom are exclusive: 40..440 by 50..350 gives a 400 by 300 window at 40,50.
  store(QStringLiteral("0 1 -1 -1 -1 -1 40 50 440 350 "));
  QWidget window;
  TWinPlace place(window, kKey);
  place.restore();
  EXPECT_EQ(window.geometry(), QRect(40, 50, 400, 300));
  EXPECT_FALSE(window.isMaximized());

  // Show command 3 restores the window maximised.
  store(QStringLiteral("0 3 -1 -1 -1 -1 40 50 440 350 "));
  QWidget maximised;
  TWinPlace maximisedPlace(maximised, kKey);
  maximisedPlace.restore();
  EXPECT_TRUE(maximised.isMaximized());
}

TEST_F(WinPlaceTest, APlacementOrAStartSizeLargerThanTheScreenIsShrunkAndMovedOntoIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Stored at a smaller scale: one and a half times the screen, reaching past its right edge.
  const QRect stored(area.left() + 100, area.top() + 80, area.width() * 3 / 2, area.height() * 3 / 2);
  // Adding 1 turns QRect's inclusive right and bottom into the stored exclusive form.
  store(formatPlacement({0, 1, -1, -1, -1, -1, stored.left(), stored.top(), stored.right() + 1, stored.bottom() + 1}));
  QWidget window;
  TWinPlace place(window, kKey);
  place.restore();
  EXPECT_TRUE(area.contains(window.geometry())) << window.geometry().width() << 'x' << window.geometry().height();
  EXPECT_GT(window.width(), area.width() / 2);

  // With nothing stored the window's own start size is fitted: too wide, it shrinks, while its
  // height already fits and is kept.
  store(QString());
  QWidget wide;
  wide.resize(area.width() * 2, area.height() / 2);
  TWinPlace widePlace(wide, kKey);
  widePlace.restore();
  EXPECT_TRUE(area.contains(wide.geometry()));
  EXPECT_EQ(wide.height(), area.height() / 2);
}

TEST(FittedIntoTest, AWindowKeepsItsSizeWhereItFitsAndMovesByTheLeastDistance) {
  // With frames 4,30,4,4 the usable client area is x 4..996 and y 30..796. Traced: 800+400
  // overshoots 996 so x is 596 and y 796-300=496; -50 and 0 are raised to 4 and 30; a window
  // larger than the area becomes 1000-8 by 800-34, 992 by 766.
  const QRect area(0, 0, 1000, 800);
  const QMargins frame(4, 30, 4, 4);
  struct Case {
    QRect window, expected;
  };
  for (const Case& c : {
           Case{QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},  // inside: untouched
           Case{QRect(800, 600, 400, 300), QRect(596, 496, 400, 300)},  // past the bottom right
           Case{QRect(-50, 0, 400, 300), QRect(4, 30, 400, 300)},       // past the top left
           Case{QRect(10, 40, 1500, 1200), QRect(4, 30, 992, 766)},     // larger than the area
       }) {
    EXPECT_EQ(fittedInto(c.window, area, frame), c.expected) << c.window.x() << ',' << c.window.y();
  }
}

// Leaving the scope destroys the placement helper, which saves the shown window's geometry.
TEST_F(WinPlaceTest, TheWindowSavesItsPlacementWhenItGoesAway) {
  {
    QWidget window;
    TWinPlace place(window, kKey);
    place.restore();
    window.show();
    window.setGeometry(30, 60, 320, 240);
  }
  const WindowPlacement saved = parsePlacement(stored());
  EXPECT_EQ(saved.showCommand, 1);
  // The stored right and bottom are exclusive, so 1 is subtracted to build the inclusive QRect.
  EXPECT_EQ(QRect(QPoint(saved.left, saved.top), QPoint(saved.right - 1, saved.bottom - 1)), QRect(30, 60, 320, 240));
  EXPECT_TRUE(stored().endsWith(u' '));

  {
    QWidget window;
    TWinPlace place(window, kKey);
    place.restore();
    EXPECT_EQ(window.geometry(), QRect(30, 60, 320, 240));
  }
}

// Restore is not called and the window is never shown, so nothing is written.
TEST_F(WinPlaceTest, AWindowThatWasNeverShownStoresNothing) {
  {
    QWidget window;
    TWinPlace place(window, kKey);
  }
  EXPECT_TRUE(stored().isEmpty());
}

TEST_F(WinPlaceTest, TheShowCommandIsMinimisedForAMinimisedWindowOrTheMainWindowOfAHiddenApplication) {
  struct Case {
    bool minimised, maximised, mainOfHidden;
    int expected;
  };
  // Minimised wins over maximised (both give 2), and the main window of a hidden application also
  // gives 2.
  for (const Case c : {Case{false, false, false, 1}, Case{false, true, false, 3}, Case{true, false, false, 2},
                       Case{true, true, false, 2}, Case{false, false, true, 2}}) {
    EXPECT_EQ(placementShowCommand(c.minimised, c.maximised, c.mainOfHidden), c.expected)
        << c.minimised << c.maximised << c.mainOfHidden;
  }
}

// An empty section makes the placement be stored under the section programFileName() returns.
TEST_F(WinPlaceTest, AWindowWithoutASectionUsesTheProgramFileName) {
  const PlacementKey unnamed{QStringLiteral("tessaly.ini"), QString(), QStringLiteral("frmBrowse")};
  {
    QWidget window;
    TWinPlace place(window, unnamed);
    place.restore();
    window.setGeometry(10, 20, 200, 100);
  }
  EXPECT_FALSE(IniView(unnamed.iniFileName).readString(programFileName(), unnamed.identifier, QString()).isEmpty());
}

}  // namespace
}  // namespace tessaly
