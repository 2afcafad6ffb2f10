// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/dups/pair_texts.h"
#include "core/search/file_crc.h"
#include "dup_window_fixture.h"
#include "support/keyboard_checks.h"
#include "ui/common/help_topic.h"
#include "ui/grid/marked_grid.h"

namespace tessaly {
namespace {

// Each test starts from a duplicates window whose filename-and-size search found five rows, and
// drives the pairs window from there.
class DupCompareTest : public testkit::DupWindowTest {
 protected:
  // Three copies of one file, two of another with different contents.
  void SetUp() override {
    // "same words" is 10 bytes, so the three one.txt files match by name and size.
    tree.file("a/one.txt", "same words");
    tree.file("b/one.txt", "same words");
    tree.file("c/one.txt", "same words");
    // "first" and "other" are both 5 bytes: the two.txt files match by name and size but their
    // contents differ.
    tree.file("a/two.txt", "first");
    tree.file("b/two.txt", "other");
    open(true);
    search(MatchMode::FilenameAndSize);
    // Rows 0 to 2 are the one.txt copies in a, b and c, and rows 3 and 4 are a/two and b/two, as
    // the later tests trace.
    ASSERT_EQ(rowPaths().size(), 5);
  }
  // Selects a row in the duplicates grid, then opens or raises the pairs window for it.
  void showPairs(int row) {
    window->setCurrentRow(row);
    window->btCompare->click();
  }
  QString shownName(PairSide which) const { return pairs->side(which).box->title(); }
  QString shownFolder(PairSide which) const { return pairs->side(which).lblFolder->text(); }
};

TEST_F(DupCompareTest, PairsStepThroughEachGroupAndSayWhenEitherEndIsPassed) {
  showPairs(0);
  ASSERT_TRUE(pairs->isVisible());
  EXPECT_EQ(pairs->currentRow(), 0);
  EXPECT_EQ(shownFolder(LeftSide), tree.path("a"));
  EXPECT_EQ(shownFolder(RightSide), tree.path("b"));

  // Stepping left from row 0 passes the start and gives an information message.
  pairs->sbL1->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"Start of list"});

  // The page keys work wherever the focus is in the window.
  QApplication::setActiveWindow(pairs);
  // The focus is put on a check box to show that the page keys do not depend on which control
  // holds the focus.
  pairs->cbDetails->setFocus();

  // Row 0 pairs a/b and row 1 pairs b/c. Row 2 would pair c/one with a/two across groups, so the
  // step goes from 1 to 3.
  const std::vector<qsizetype> expected{1, 3};
  for (qsizetype row : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(pairs->currentRow(), row);
    EXPECT_EQ(window->currentRow(), row);  // the duplicates grid follows
  }
  EXPECT_EQ(shownName(LeftSide), "two.txt");
  dialogs.clear();
  pairs->sbR1->click();
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"End of list"});
  // Stepping right from row 3 passes the end and keeps the row.
  EXPECT_EQ(pairs->currentRow(), 3);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(pairs->currentRow(), 1);
  EXPECT_EQ(shownFolder(LeftSide), tree.path("b"));
  EXPECT_EQ(shownFolder(RightSide), tree.path("c"));
}

// Row 4 has no row below it, so it is shown as the pair from row 3: a/two on the left and b/two on
// the right.
TEST_F(DupCompareTest, TheLastRowIsShownWithTheRowAboveIt) {
  showPairs(4);
  EXPECT_EQ(pairs->currentRow(), 3);
  EXPECT_EQ(shownFolder(RightSide), tree.path("b"));
  EXPECT_EQ(shownName(RightSide), "two.txt");
}

TEST_F(DupCompareTest, TheChecksumVerdictTellsEqualFromDifferentContents) {
  showPairs(0);
  // Checksums stay blank until Compute is pressed.
  EXPECT_TRUE(pairs->side(LeftSide).lblCRC->text().isEmpty());
  pairs->btCompute->click();
  const QString sum = crcText(fileCRC(tree.path("a/one.txt")));
  EXPECT_EQ(pairs->side(LeftSide).lblCRC->text(), sum + contentsIdenticalText());
  EXPECT_EQ(pairs->side(RightSide).lblCRC->text(), sum + contentsIdenticalText());

  // Equal sizes: "Auto compare CRC" works out the sums of each pair shown.
  pairs->cbAutoCRC->setChecked(true);
  pairs->sbR1->click();
  // Two steps right from row 0 go 0 to 1 to 3, landing on the two.txt pair. Its sizes are equal,
  // so the sums are worked out and differ.
  pairs->sbR1->click();
  EXPECT_EQ(pairs->side(LeftSide).lblCRC->text(), crcText(fileCRC(tree.path("a/two.txt"))) + contentsDifferText());
  EXPECT_EQ(pairs->side(RightSide).lblCRC->text(), crcText(fileCRC(tree.path("b/two.txt"))) + contentsDifferText());
}

TEST_F(DupCompareTest, AutoCompareLeavesFilesOfDifferentSizesAlone) {
  // The first window is closed before new files are added, so the second search sees them.
  window->close();
  window.reset();
  tree.file("a/three.txt", "short");
  tree.file("b/three.txt", "much longer");
  open(true);
  // Matching by name alone groups files of different sizes.
  search(MatchMode::FilenameOnly);
  pairs->cbAutoCRC->setChecked(true);
  showPairs(rowOf("a/three.txt"));
  EXPECT_EQ(shownName(LeftSide), "three.txt");
  EXPECT_TRUE(pairs->side(LeftSide).lblCRC->text().isEmpty());
  EXPECT_TRUE(pairs->side(RightSide).lblCRC->text().isEmpty());
  // "much longer" is 11 bytes against 5 for "short": 11 / 5 = 2.2, so the right side is 120%
  // larger.
  EXPECT_EQ(pairs->side(RightSide).lblSimpleSize->text(), "120% larger");
}

TEST_F(DupCompareTest, AVanishedFileKeepsItsSideAndGetsNoChecksum) {
  showPairs(0);
  const QString sizeShown = pairs->side(RightSide).lblSize->text();
  ASSERT_FALSE(sizeShown.isEmpty());
  // The right file is removed after the pair was shown, so the size label keeps what was read
  // then.
  ASSERT_TRUE(QFile::remove(tree.path("b/one.txt")));
  pairs->btCompute->click();
  EXPECT_EQ(pairs->side(RightSide).lblSize->text(), sizeShown);
  EXPECT_EQ(shownFolder(RightSide), tree.path("b"));
  EXPECT_TRUE(pairs->side(RightSide).lblCRC->text().isEmpty());
  // The left side gets its sum alone, with no verdict, because there is nothing to compare it
  // with.
  EXPECT_EQ(pairs->side(LeftSide).lblCRC->text(), crcText(fileCRC(tree.path("a/one.txt"))));

  // Open, view and browse do nothing for the vanished side.
  for (QPushButton* button :
       {pairs->side(RightSide).btLaunch, pairs->side(RightSide).btView, pairs->side(RightSide).btBrowse})
    button->click();
  // The fake desktop recorded no open, view or browse request, and no message box was shown.
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_TRUE(desktop.viewed.isEmpty());
  EXPECT_TRUE(desktop.browsed.isEmpty());
  EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DupCompareTest, MarkingEitherSideTogglesItsRowInTheDuplicatesWindow) {
  showPairs(1);
  // Row 1 pairs b and c, so marking the right side marks c/one: one file of 10 bytes.
  pairs->side(RightSide).btMark->click();
  EXPECT_TRUE(window->grid->marks().contains(tree.path("c/one.txt")));
  EXPECT_EQ(window->pnlSel->text(), "1 file 10 bytes");
  EXPECT_TRUE(window->btDelete->isEnabled());
  pairs->side(LeftSide).btMark->click();
  // Marking the left side adds b/one, and a second press on the right side unmarks c/one.
  pairs->side(RightSide).btMark->click();
  EXPECT_FALSE(window->grid->marks().contains(tree.path("c/one.txt")));
  EXPECT_TRUE(window->grid->marks().contains(tree.path("b/one.txt")));
}

TEST_F(DupCompareTest, ASecondPressOnlyBringsTheWindowForwardAndClosingTheDuplicatesWindowHidesIt) {
  showPairs(0);
  pairs->sbR1->click();
  showPairs(3);
  // A second Compare only raises the window, so the row reached with the step stays instead of
  // becoming 3.
  EXPECT_EQ(pairs->currentRow(), 1);  // not reloaded
  window->close();
  window.reset();
  EXPECT_FALSE(pairs->isVisible());
  // The pairs window is handed to the home window when the duplicates window goes.
  EXPECT_EQ(pairs->parentWidget(), &home);  // still there for the next duplicates window
}

TEST_F(DupCompareTest, PrintingPrintsTheWindowAndGivesItBackItsColours) {
  // c/one is 10 bytes and a/two is 5 bytes, so the size label is highlighted and its colour
  // differs from the plain labels.
  showPairs(2);  // the last "one.txt" beside the first "two.txt": their sizes differ
  const QColor face = pairs->side(LeftSide).lblType->palette().color(QPalette::Window);
  const QColor highlighted = pairs->side(LeftSide).lblSize->palette().color(QPalette::Window);
  ASSERT_NE(face, highlighted);
  const QString pdf = tree.path("pairs.pdf");
  pairs->printer().setOutputFormat(QPrinter::PdfFormat);
  pairs->printer().setOutputFileName(pdf);
  dialogs.printerAccepted(false);
  pairs->btPrint->click();
  // A cancelled printer dialog writes no file.
  EXPECT_FALSE(QFileInfo::exists(pdf));
  dialogs.printerAccepted(true);
  pairs->btPrint->click();
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_EQ(pairs->side(LeftSide).lblType->palette().color(QPalette::Window), face);
  // Both label colours must be the same after printing as before it.
  EXPECT_EQ(pairs->side(LeftSide).lblSize->palette().color(QPalette::Window), highlighted);
  EXPECT_TRUE(dialogs.texts(MessageStyle::Error).isEmpty());
}

TEST_F(DupCompareTest, DetailsSwapsTheViewsAndVersionListsHideWithoutVersionLines) {
  showPairs(0);
  EXPECT_EQ(pairs->side(LeftSide).tlBox->count(), 1);
  // A file without version lines shows this single line, and its version list stays hidden while
  // the simple panel is shown.
  EXPECT_EQ(pairs->side(LeftSide).tlBox->item(0)->text(), "Extended profile absent");
  EXPECT_FALSE(pairs->side(LeftSide).tlBox->isVisible());
  EXPECT_TRUE(pairs->pnlSimple->isVisible());
  pairs->cbDetails->click();
  EXPECT_FALSE(pairs->pnlSimple->isVisible());
  EXPECT_TRUE(pairs->side(LeftSide).box->isVisible());
  EXPECT_EQ(pairs->side(RightSide).lblSimpleSize->text(), "Same size");
  testkit::expectKeyboardComplete(pairs);
  EXPECT_EQ(testkit::windowsOnlyWords(testkit::windowTexts(pairs)), QStringList());
  EXPECT_EQ(helpTopicOf(pairs), "pairs.html");
  testkit::expectEscapeCloses(pairs);
  EXPECT_FALSE(pairs->isVisible());
  // Escape hides the pairs window and leaves it a child of the duplicates window.
  EXPECT_EQ(pairs->parentWidget(), window.get());  // hidden, not gone
}

}  // namespace
}  // namespace tessaly
