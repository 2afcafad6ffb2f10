// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/window_sizing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace tessaly {
namespace {

// Checks the pure sizing rules of the grid windows: how designed column widths scale with screen
// density and font, how the columns marked kRest share the remaining width, and how large a window
// must be at least. Then it drives TopPanelActions, whose shrink and restore actions hide and show
// a panel and enable each other in turn, and applies the least size to a real widget. kRest stands
// in a design list for a column with no width of its own.
constexpr int kRest = FileColumn::kRestOfWidth;

TEST(WindowSizingTest, DesignWidthsScaleWithTheScreenAndTheRestColumnsShareWhatIsLeft) {
  const struct {
    const char* name;
    std::vector<int> design;
    int gridWidth;
    double pixelsPerInch;
    std::vector<int> expected;
  } cases[] = {
      {"duplicates at 96 dpi", {93, 58, 64, 70, 70, 184, kRest}, 900, 96, {93, 58, 64, 70, 70, 184, 900 - 539 - 25}},
      // The rest is worked out from the unscaled design widths.
      {"at 144 dpi", {64, 296, kRest}, 1000, 144, {96, 444, 1000 - 360 - 25}},
      {"two columns share the rest", {69, 66, 66, 61, kRest, kRest}, 600, 96, {69, 66, 66, 61, 156, 156}},
      {"a grid too narrow leaves the rest nothing", {300, kRest}, 200, 96, {300, 0}},
  };
  // The fixed columns add up to 539, 360 before scaling (64 + 296) and 262, and the rest takes the
  // grid width less those and 25 more: 900 − 539 − 25 = 336; 1000 − 360 − 25 = 615 even though the
  // scaled columns take 540; (600 − 262 − 25) / 2 = 156.5, cut to 156 for each rest column; and
  // 200 − 300 − 25 is negative, so it becomes 0.
  for (const auto& c : cases) EXPECT_EQ(columnWidthsFor(c.design, c.gridWidth, c.pixelsPerInch), c.expected) << c.name;
}

TEST(WindowSizingTest, AFontWithWiderDigitsWidensTheColumnsAndTheRestShrinksByAsMuch) {
  // Digits half as wide again as the design font's: 58 design pixels become 87.
  EXPECT_EQ(columnWidthsFor({93, 58, kRest}, 900, 96, 1.5), (std::vector<int>{140, 87, 900 - 227 - 25}));
  // The rest still subtracts 227, the font-scaled widths 140 and 87, and not the 210 and 131 that
  // the 1.5 screen scale makes of them, so the rest column follows the font but not the screen
  // density.
  EXPECT_EQ(columnWidthsFor({93, 58, kRest}, 900, 144, 1.5), (std::vector<int>{210, 131, 900 - 227 - 25}));

  QFont narrow;
  narrow.setPixelSize(4);
  // The ten digits of a 4-pixel font are far narrower than 60 pixels, yet the scale stays at 1.0
  // instead of dropping below it.
  EXPECT_EQ(fontWidthScale(QFontMetrics(narrow)), 1.0);
  QFont wide;
  wide.setPixelSize(40);
  const QFontMetrics wideMetrics(wide);
  // The scale is the width of the ten digits over 60, the design width of those digits.
  EXPECT_DOUBLE_EQ(fontWidthScale(wideMetrics), wideMetrics.horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
}

TEST(WindowSizingTest, TheLeastSizeIsThePanelsRightEdgePlusThreeAndTwiceItsBottomCappedByTheScreen) {
  // 497 + 3 = 500 and 120 × 2 = 240 at 96 dpi; at 144 dpi both grow by half, to 750 and 360.
  EXPECT_EQ(minimumWindowSize(497, 120, 96, {1920, 1200}), QSize(500, 240));
  EXPECT_EQ(minimumWindowSize(497, 120, 144, {1920, 1200}), QSize(750, 360));
  // 800 × 1.5 = 1200 is more than the 1000-pixel screen, so the width is held 10 pixels inside it,
  // at 990.
  EXPECT_EQ(minimumWindowSize(797, 120, 144, {1000, 1200}), QSize(990, 360));
  // 250 × 2 = 500 is more than the 384-pixel screen height, so the height is held 10 pixels inside
  // it, at 374.
  EXPECT_EQ(minimumWindowSize(497, 250, 96, {683, 384}), QSize(500, 374));
}

TEST(WindowSizingTest, ShrinkHidesTheTopPanelAndRestoreBringsItBack) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* panel = new QLabel(QStringLiteral("settings"));
  panel->setFixedHeight(80);
  layout->addWidget(panel);
  layout->addWidget(new QLabel(QStringLiteral("grid")));
  window.show();
  TopPanelActions actions;
  actions.setPanel(panel);
  EXPECT_TRUE(actions.shrinkAction()->isEnabled());
  EXPECT_FALSE(actions.restoreAction()->isEnabled());

  actions.shrinkAction()->trigger();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(actions.shrinkAction()->isEnabled());
  EXPECT_TRUE(actions.restoreAction()->isEnabled());

  actions.restoreAction()->trigger();
  EXPECT_TRUE(panel->isVisible());
  // Restoring gives the panel back its fixed height of 80, not just its visibility.
  EXPECT_EQ(panel->height(), 80);
  EXPECT_TRUE(actions.shrinkAction()->isEnabled());
  EXPECT_FALSE(actions.restoreAction()->isEnabled());
}

TEST(WindowSizingTest, TheLeastSizeIsAppliedToTheWindow) {
  QWidget window;
  applyMinimumWindowSize(&window, 497, 120);
  // The expected size is the 96-dpi answer for 497 and 120, scaled by the window's own logical
  // density.
  const double scale = window.logicalDpiX() / kDesignPixelsPerInch;
  EXPECT_EQ(window.minimumSize(), QSize(int(500 * scale), int(240 * scale)));
}

}  // namespace
}  // namespace tessaly
