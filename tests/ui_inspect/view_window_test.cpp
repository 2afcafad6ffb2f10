// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/view_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/next_modal.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/inspect/file_viewer.h"
#include "ui/inspect/find_dialog.h"
#include "ui_inspect/inspect_test_helpers.h"

namespace tessaly {
namespace {

using testkit::onNextModal;
using testkit::ScriptedDialogs;
using testkit::TempTree;

// Tests TfrmView, the file viewer window, covering its commands, status labels, searching, going
// to a line, printing, the strings window, display modes, tab handling, long line counts, very
// large files and dropped files. open() shows a window on a file in the temporary tree.
// commandStates emits the Search menu's aboutToShow, because that is when the window refreshes
// which commands are enabled. answerFind queues a reply for the next modal find dialog, and
// selected reads the selection by copying it to the clipboard. ScriptedDialogs answers text
// prompts and printer dialogs from a queue and records what was shown.
class ViewWindowTest : public ::testing::Test {
 protected:
  // The find dialog keeps its last text and options in shared settings that every window sees.
  // They are reset so that one test's search does not carry into the next.
  void SetUp() override { findSettings() = {}; }

  // The window is shown because several tests depend on visibility, key clicks or activation.
  std::unique_ptr<TfrmView> open(const QString& path) {
    auto window = std::make_unique<TfrmView>(path, nullptr);
    window->show();
    return window;
  }
  std::unique_ptr<TfrmView> open(const char* name, const QByteArray& contents) {
    return open(tree.file(QString::fromLatin1(name), contents));
  }
  // The flags come back in the order Find, Go to line, Print, Select all.
  static QList<bool> commandStates(TfrmView& window) {
    Q_EMIT window.Search1->aboutToShow();
    return {window.Find1->isEnabled(), window.GotoLine1->isEnabled(), window.Print1->isEnabled(),
            window.SelectAll1->isEnabled()};
  }
  // Answers the find dialog with this text and these options.
  static void answerFind(const QString& text, bool global, bool backward = false) {
    // The handler runs when the next TFindDlg is shown modally. It fills in the dialog and accepts
    // it.
    onNextModal<TFindDlg>([=](TFindDlg& find) {
      find.edSearchText->setText(text);
      find.cbGlobal->setChecked(global);
      (backward ? find.rbBackward : find.rbForward)->setChecked(true);
      find.btOK->click();
    });
  }
  // This goes through Copy1, so it overwrites whatever the clipboard held.
  static QString selected(TfrmView& window) {
    window.Copy1->trigger();
    return QGuiApplication::clipboard()->text();
  }

  TempTree tree;
  ScriptedDialogs dialogs;
};

TEST_F(ViewWindowTest, AFileWithoutLinesDisablesFindGoToLinePrintAndSelectAll) {
  auto empty = open("empty.txt", "");
  EXPECT_EQ(commandStates(*empty), QList<bool>({false, false, false, false}));
  EXPECT_FALSE(empty->FindNext1->isEnabled());
  EXPECT_FALSE(empty->Copy1->isEnabled());
  EXPECT_EQ(empty->lblTotal->text(), "Total: 0");
  // Even with no lines, the position shows one-based 1:1, padded with trailing spaces.
  EXPECT_EQ(empty->lblPosition->text(), "1:1     ");
  EXPECT_EQ(empty->lblTop->text(), "Top: 1    ");

  // A missing file produces an error box, but the window still opens, captioned with the path.
  auto missing = open(tree.path(QStringLiteral("missing.txt")));
  EXPECT_EQ(commandStates(*missing), QList<bool>({false, false, false, false}));
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{"Could not open file " + tree.path("missing.txt")});
  EXPECT_EQ(missing->windowTitle(), "View File : " + tree.path("missing.txt"));

  auto one = open("one.txt", "x");
  EXPECT_EQ(commandStates(*one), QList<bool>({true, true, true, true}));
  // Find next stays disabled until the shared settings hold a search text. Aboutto-show is emitted
  // again below so the menu picks up the change.
  EXPECT_FALSE(one->FindNext1->isEnabled());
  findSettings().text = QStringLiteral("x");
  Q_EMIT one->Search1->aboutToShow();
  EXPECT_TRUE(one->FindNext1->isEnabled());
}

TEST_F(ViewWindowTest, GoToLineMovesAsFarAsTheFileGoesAndIgnoresAnythingButANumber) {
  auto window = open("three.txt", "one\ntwo\nthree\n");
  EXPECT_EQ(window->lblTotal->text(), "Total: 3");
  dialogs.chooseText(QStringLiteral("2"));
  window->GotoLine1->trigger();
  EXPECT_EQ(window->lblPosition->text(), "2:1     ");
  dialogs.chooseText(QStringLiteral("5"));
  window->GotoLine1->trigger();
  EXPECT_EQ(window->Viewer1->caretLineNumber(), 2);
  EXPECT_EQ(window->Viewer1->caretColumn(), 0);
  EXPECT_EQ(window->lblPosition->text(), "3:1     ");
  for (const char* answer : {"abc", "2.5", ""}) {
    dialogs.chooseText(QString::fromLatin1(answer));
    window->GotoLine1->trigger();
    EXPECT_EQ(window->Viewer1->caretLineNumber(), 2) << answer;
  }
  EXPECT_EQ(dialogs.shown().first().caption, "Go to line number");
}

TEST_F(ViewWindowTest, AGlobalSearchFindsTheFirstMatchFromTheStartAndFindNextGoesOnFromThere) {
  auto window = open("fruit.txt", "apple one\ntwo Apple\napple three\n");
  QTest::keyClick(window->Viewer1, Qt::Key_End, Qt::ControlModifier);
  answerFind(QStringLiteral("apple"), true);
  window->Find1->trigger();
  EXPECT_EQ(window->Viewer1->selection(), std::pair(ViewerPosition{0, 0}, ViewerPosition{0, 5}));
  EXPECT_EQ(selected(*window), "apple");
  window->FindNext1->trigger();
  EXPECT_EQ(window->Viewer1->caretLineNumber(), 1);
  // "Apple" matches "apple", so the search ignores case.
  EXPECT_EQ(selected(*window), "Apple");
  window->FindNext1->trigger();
  EXPECT_EQ(window->Viewer1->caretLineNumber(), 2);
  window->FindNext1->trigger();
  // After the third and last match, Find next reports that nothing was found and leaves the caret
  // where it was.
  EXPECT_EQ(dialogs.texts(MessageStyle::Information), QStringList{"Search string 'apple' not found"});
  EXPECT_EQ(window->Viewer1->caretLineNumber(), 2);

  // Without the global option the search goes on from the caret, here backward.
  answerFind(QStringLiteral("apple"), false, true);
  window->Find1->trigger();
  EXPECT_EQ(window->Viewer1->caretLineNumber(), 1);

  // The dialog shows what it was given last, in any viewer.
  TFindDlg again(nullptr);
  EXPECT_EQ(again.edSearchText->text(), "apple");
  EXPECT_TRUE(again.rbBackward->isChecked());
  EXPECT_FALSE(again.cbGlobal->isChecked());
}

TEST_F(ViewWindowTest, ASelectionFromColumnTenPrintsWithTenLeadingBlanks) {
  auto window = open("digits.txt", "0123456789abcdef\nmiddle line\nlast\n");
  // nextLine(0) gives the start of the second line. The positions below take it as their first
  // field, with the column as their second.
  const qint64 middle = *window->Viewer1->document().nextLine(0);
  window->Viewer1->moveCaretTo({0, 10});
  // The selection runs from column 10 of the first line to column 11, the end of "middle line".
  window->Viewer1->moveCaretTo({middle, 11}, true);
  const QString pdf = tree.path(QStringLiteral("selection.pdf"));
  window->printer().setOutputFormat(QPrinter::PdfFormat);
  window->printer().setOutputFileName(pdf);

  // Because there is a selection, the printer dialog offers a Selection range. Answering with
  // Pages prints nothing.
  dialogs.printerAccepted(true, PrintRange::Pages);
  window->Print1->trigger();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(dialogs.shown().last().text, "Selection offered");

  // With the Selection range, only "abcdef" from the first line and the middle line are printed.
  dialogs.printerAccepted(true, PrintRange::Selection);
  window->Print1->trigger();
  const QList<testkit::PdfWord> words = testkit::pdfWords(pdf);
  const auto find = [&](const char* text) {
    return std::find_if(words.begin(), words.end(), [&](const testkit::PdfWord& w) { return w.text == text; });
  };
  ASSERT_NE(find("abcdef"), words.end());
  ASSERT_NE(find("middle"), words.end());
  EXPECT_EQ(find("0123456789abcdef"), words.end());
  EXPECT_EQ(find("last"), words.end());
  const testkit::PdfWord middleWord = *find("middle");
  // The font is monospaced, so one character's width is the width of "middle" divided by its six
  // letters.
  const double characterWidth = (middleWord.xMax - middleWord.xMin) / 6;
  // "abcdef" starts ten character widths to the right of "middle", because the selection's start
  // column is kept as leading blanks.
  EXPECT_NEAR((find("abcdef")->xMin - middleWord.xMin) / characterWidth, 10.0, 0.2);
}

TEST_F(ViewWindowTest, PrintingWithoutASelectionPrintsEveryLineAndDoesNotOfferOne) {
  auto window = open("lines.txt", "first line\nsecond line\n");
  const QString pdf = tree.path(QStringLiteral("all.pdf"));
  window->printer().setOutputFormat(QPrinter::PdfFormat);
  window->printer().setOutputFileName(pdf);
  dialogs.printerAccepted(true);
  window->btPrint->click();
  // With no selection, the printer dialog record carries no offer text.
  EXPECT_EQ(dialogs.shown().last().text, QString());
  QStringList printed = testkit::pdfLines(pdf);
  // pdftotext pads lines and adds blank ones, so both are dropped before comparing.
  for (QString& line : printed) line = line.trimmed();
  printed.removeAll(QString());
  EXPECT_EQ(printed, QStringList({"first line", "second line"}));
}

TEST_F(ViewWindowTest, TheStringsWindowListsTheReadableRunsAndItsFileIsGoneWhenItCloses) {
  // The 40 bytes hold three readable runs. The five-letter "short" is left out, giving two lines.
  auto window = open("program.bin", QByteArray("\x01\x02Hello strings\0\0short\0Another one here\xFF", 40));
  QString stringsFile;
  // The strings window opens modally, so this handler runs while it is shown. It captures the
  // window's backing file and then closes it.
  onNextModal<TfrmView>([&](TfrmView& strings) {
    stringsFile = strings.Viewer1->document().path();
    // The strings window reads a temporary file whose name starts with "str".
    EXPECT_TRUE(QFileInfo(stringsFile).fileName().startsWith("str"));
    EXPECT_TRUE(QFile::exists(stringsFile));
    EXPECT_EQ(strings.lblTotal->text(), "Total: 2");
    EXPECT_TRUE(strings.btStrings->isHidden());
    EXPECT_TRUE(strings.rbAscii->isHidden());
    EXPECT_TRUE(strings.rbHex->isHidden());
    EXPECT_FALSE(strings.HexMode1->isVisible());
    strings.Viewer1->selectAll();
    EXPECT_EQ(selected(strings), "Hello strings\nAnother one here");
    strings.btClose->click();
  });
  // The click returns only after the modal strings window has closed.
  window->btStrings->click();
  ASSERT_FALSE(stringsFile.isEmpty());
  // Closing the strings window deletes its temporary file.
  EXPECT_FALSE(QFile::exists(stringsFile));
}

TEST_F(ViewWindowTest, TheModeControlsFollowEachOther) {
  auto window = open("data.bin", QByteArray(40, 'a'));
  window->HexMode1->trigger();
  EXPECT_TRUE(window->rbHex->isChecked());
  EXPECT_EQ(window->Viewer1->mode(), ViewMode::Hex);
  // In hex mode, 40 bytes at 16 per line make three lines: 16 + 16 + 8.
  EXPECT_EQ(window->lblTotal->text(), "Total: 3");
  // The radio button and the menu action stay in step in both directions.
  window->rbAscii->click();
  EXPECT_FALSE(window->HexMode1->isChecked());
  EXPECT_EQ(window->Viewer1->mode(), ViewMode::Text);
  window->activateWindow();
  // F8 reaches the window only once it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window->Viewer1, Qt::Key_F8);
  EXPECT_TRUE(window->HexMode1->isChecked());
  EXPECT_TRUE(window->rbHex->isChecked());
}

TEST_F(ViewWindowTest, TabSizeTakesAWholeNumberUpTo255AndIgnoresEverythingElse) {
  auto window = open("tabs.txt", "a\tb\n");
  // Each answer is paired with the tab size expected afterward. "300" is over 255 and "x" is not a
  // number, so both leave the previous 4. "0" is accepted.
  for (const auto& [answer, size] :
       {std::pair("4", 4), std::pair("300", 4), std::pair("x", 4), std::pair("0", 0), std::pair("255", 255)}) {
    dialogs.chooseText(QString::fromLatin1(answer));
    window->TabSize1->trigger();
    EXPECT_EQ(window->Viewer1->tabSize(), size) << answer;
  }
  dialogs.chooseText(QStringLiteral("4"));
  window->TabSize1->trigger();
  // With a tab size of 4, the tab after "a" pads to column 4, giving three spaces.
  EXPECT_EQ(window->Viewer1->document().lineText(0), "a   b");
  window->TabExpansion1->trigger();
  // Switching tab expansion off leaves the tab taking a single column.
  EXPECT_EQ(window->Viewer1->document().lineText(0), "a b");
}

TEST_F(ViewWindowTest, CountingALargeFileCanBeStoppedAndTheWindowStaysLive) {
  const QString path = tree.path(QStringLiteral("large.bin"));
  QFile large(path);
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  ASSERT_TRUE(large.resize(1024LL * 1024 * 1024));  // sparse: counting it takes a while
  large.close();
  auto window = open(path);
  // The line count is still running, so the total is shown as unknown.
  EXPECT_EQ(window->lblTotal->text(), "Total: ?");
  bool sawWork = false;
  // Triggering Go to line while the count runs enters an event loop that waits for the count. This
  // zero-delay timer fires inside that loop, records that the window is busy, and presses Stop.
  QTimer::singleShot(0, [&] {
    sawWork = window->working() && window->pbWork->isVisible() && !window->btClose->isEnabled();
    window->btStop->click();
  });
  window->GotoLine1->trigger();  // no text is scripted: asking would fail the test
  EXPECT_TRUE(sawWork);
  EXPECT_FALSE(window->working());
  // A stopped count leaves the total unknown, and Close is enabled again.
  EXPECT_EQ(window->lblTotal->text(), "Total: ?");
  EXPECT_TRUE(window->btClose->isEnabled());

  // Closing while counting stops the count, and the window closes once it has.
  QTimer::singleShot(0, [&] { window->reject(); });
  window->GotoLine1->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

TEST_F(ViewWindowTest, TheEndOfAFourGigabyteFileShowsWithoutCountingItsLines) {
  const QString path = tree.path(QStringLiteral("huge.bin"));
  QFile huge(path);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 4 GiB is one past the largest 32-bit value.
  ASSERT_TRUE(huge.resize(4LL * 1024 * 1024 * 1024));  // sparse
  huge.close();
  auto window = open(path);
  // Ctrl+End jumps to the end without counting, so the total and top stay unknown.
  QTest::keyClick(window->Viewer1, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(window->lblBytes->text(), "Bytes: 4,294,967,296");
  EXPECT_EQ(window->lblTotal->text(), "Total: ?");
  EXPECT_TRUE(window->lblTop->text().startsWith("Top: ?"));
  // The file has no line breaks, so the last line starts one kLongLineBlock before the end of the
  // file.
  EXPECT_EQ(window->Viewer1->caret().line, 4LL * 1024 * 1024 * 1024 - TextLineRules::kLongLineBlock);
  window->HexMode1->trigger();
  // The last hexadecimal line: nine offset digits, 16 bytes, 16 characters; the caret after them.
  EXPECT_EQ(window->lblPosition->text().trimmed(), "268435456:78");
}

TEST_F(ViewWindowTest, AFileDroppedOnTheWindowIsShownAndNamedInTheCaption) {
  auto window = open("first.txt", "first\n");
  const QString second = tree.file(QStringLiteral("second.txt"), "second file\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(second)});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  // The drag must be accepted on entry, or the drop that follows would not be delivered.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  // The dropped file replaces the shown one and the caption follows it.
  EXPECT_EQ(window->Viewer1->document().lineText(0), "second file");
  EXPECT_EQ(window->windowTitle(), "View File : " + second);
}

}  // namespace
}  // namespace tessaly
