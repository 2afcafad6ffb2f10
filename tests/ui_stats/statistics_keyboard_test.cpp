// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "stats_window_fixture.h"
#include "support/keyboard_checks.h"
#include "ui/common/help_topic.h"
#include "ui/stats/chart_preview_window.h"
#include "ui/stats/listing_chart_page.h"
#include "ui/stats/not_yet_panel.h"
#include "ui/stats/types_page.h"

namespace tessaly {
namespace {

using testkit::StatsWindowTest;

// Every tab is checked for full keyboard use. The types and sizes pages are switched into another
// mode and checked again, because those modes show other controls. Then no host-specific word may
// appear in the window's texts, and Escape must close the window.
TEST_F(StatsWindowTest, EveryPageIsWorkedWithTheKeyboardAndSpeaksTheHostsWords) {
  tree.file(QStringLiteral("a.doc"), 5000, 'a');
  collect({root(QString(), QStringLiteral("tree"))});
  window.show();
  EXPECT_EQ(helpTopicOf(&window), QStringLiteral("statistics.html"));
  for (int page = 0; page < window.OvcNotebook1->count(); ++page) {
    SCOPED_TRACE(window.OvcNotebook1->tabText(page).toStdString());
    showPage(page);
    testkit::expectKeyboardComplete(&window);
  }
  window.typesPage->rgTypes[0]->click();
  window.sizesPage->rbListing->click();
  for (int page : {kTypesPage, kSizesPage}) {
    showPage(page);
    testkit::expectKeyboardComplete(&window);
  }
  EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(&window)), QStringList());
  testkit::expectEscapeCloses(&window);
}

// Before any collection the time page shows the not-yet panel, and keyboard use must still work
// over the window's own buttons.
TEST_F(StatsWindowTest, BeforeAnyRunTheCoveredPagesKeepTheKeyboardOnTheWindowsButtons) {
  window.show();
  showPage(kTimePage);
  ASSERT_TRUE(window.pnlNotYet->isVisible());
  testkit::expectKeyboardComplete(&window);
}

TEST_F(StatsWindowTest, ThePrintPreviewIsWorkedWithTheKeyboardAndEscapeClosesIt) {
  // The preview gets a paint callback that does nothing, so only its own controls are checked.
  TfrmChartPreview preview(
      window.printer(), [](QPrinter&) {}, &window);
  preview.show();
  EXPECT_EQ(helpTopicOf(&preview), QStringLiteral("statistics-printing.html"));
  testkit::expectKeyboardComplete(&preview);
  testkit::expectEscapeCloses(&preview);
  // Closing by Escape leaves the preview rejected.
  EXPECT_EQ(preview.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tessaly
