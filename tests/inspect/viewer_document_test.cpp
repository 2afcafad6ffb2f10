// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/viewer_document.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "core/inspect/byte_search.h"
#include "core/inspect/selected_lines.h"
#include "fuzz/checks/checks.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Checks ViewerDocument, which opens a file for viewing, finds its lines, counts them a slice at a
// time, maps byte offsets to line-and-column positions and back, and can switch to a hex view. It
// also checks shownText, SelectedLines and ByteSearch, which work over a document or its file. K
// is the block at whose multiples over-long lines are broken, so several test files are sized in
// multiples of it. The fixture keeps one document and reopens it on a newly written file for each
// case. expectLinesFollowTheRules asks fuzz::lineRuleProblems for a list of disagreements, which
// must be empty.
constexpr qint64 K = TextLineRules::kLongLineBlock;

class ViewerDocumentTest : public ::testing::Test {
 protected:
  ViewerDocument& open(const QByteArray& bytes) {
    // Closing first lets the same document be opened again on the rewritten shown.txt.
    document.close();
    EXPECT_TRUE(document.open(tree.file(QStringLiteral("shown.txt"), bytes)));
    return document;
  }
  QStringList allLines() {
    QStringList lines;
    // An empty file is answered without asking for a first line.
    if (document.size() == 0) return lines;
    // Lines are identified by the byte offset where they start, and nextLine gives nothing after
    // the last one.
    for (std::optional<qint64> line = document.firstLine(); line; line = document.nextLine(*line))
      lines.append(document.lineText(*line));
    return lines;
  }
  qint64 countAll() {
    // Each call counts a further slice and returns true once counting is done; only then does
    // lineCount hold a value.
    while (!document.countFurther(1000)) {
    }
    return *document.lineCount();
  }
  // Every way of finding a line agrees with the line rules worked out byte by byte.
  void expectLinesFollowTheRules(const QByteArray& bytes, const std::string& what) {
    open(bytes);
    const QStringList problems = fuzz::lineRuleProblems(document, bytes);
    EXPECT_TRUE(problems.isEmpty()) << what << ": " << qPrintable(problems.join(u'\n'));
  }

  testkit::TempTree tree;
  ViewerDocument document;
};

TEST_F(ViewerDocumentTest, LinesEndAtLineFeedCarriageReturnOrBoth) {
  // CR LF counts as one line end but LF CR as two, and a line end at the very end adds no empty
  // line after it.
  const struct {
    const char* what;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"LF", "one\ntwo\nthree\n", {"one", "two", "three"}},
      {"no line end at the end", "one\ntwo\nthree", {"one", "two", "three"}},
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"CR", "one\rtwo\rthree", {"one", "two", "three"}},
      {"CR before CR LF", "one\r\r\ntwo", {"one", "", "two"}},
      {"LF CR is two line ends", "one\n\rtwo", {"one", "", "two"}},
      {"empty lines", "\n\n", {"", ""}},
      {"one byte", "x", {"x"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    open(c.bytes);
    EXPECT_EQ(allLines(), c.lines) << c.what;
    EXPECT_EQ(countAll(), c.lines.size()) << c.what;
    expectLinesFollowTheRules(c.bytes, c.what);
  }
}

TEST_F(ViewerDocumentTest, LongLinesBreakAtMultiplesOfTheBlockAndShortLinesNeverDo) {
  // 3000 lines of 3 bytes make 9,000 bytes, so line starts fall on both sides of the block
  // boundaries.
  const QByteArray shortLines = QByteArray("ab\n").repeated(3000);  // lines cross every block boundary
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"short lines across block boundaries", shortLines},
      {"one long line", QByteArray(3 * K + 100, 'x') + "\nend\n"},
      {"a long line that starts late", "123456789\n" + QByteArray(2 * K, 'y') + "\n"},
      {"a line end on the boundary", QByteArray(2 * K, 'z') + "\n" + QByteArray(K, 'z')},
      {"CR LF across the boundary", QByteArray(2 * K - 1, 'w') + "\r\n" + QByteArray(10, 'w')},
      {"nothing but zeros", QByteArray(5 * K + 3, '\0')},
  };
  for (const auto& c : cases) expectLinesFollowTheRules(c.bytes, c.what);
  open(shortLines);
  // Short lines are never split, so the count equals the number of line feeds.
  EXPECT_EQ(countAll(), 3000);
}

TEST_F(ViewerDocumentTest, RandomFilesOfLineEndsAndLongRunsFollowTheRules) {
  // The fixed seed makes every run check the same forty files.
  QRandomGenerator random(20240501);
  for (int round = 0; round < 40; ++round) {
    QByteArray bytes;
    const qint64 length = random.bounded(3 * int(K));
    const int lineEndChance = random.bounded(1, 2000);  // per mille; some files have almost none
    while (bytes.size() < length) {
      const int roll = random.bounded(1000);
      // With a chance of 200, rolls 0 to 99 give LF, rolls 100 to 199 give CR and the rest give
      // 'a', about one line end in ten bytes. At 1999 no roll reaches 'a', so the file is all line
      // ends.
      bytes.append(roll < lineEndChance / 2 ? '\n' : roll < lineEndChance ? '\r' : 'a');
    }
    expectLinesFollowTheRules(bytes, "round " + std::to_string(round));
  }
}

TEST_F(ViewerDocumentTest, AHundredMegabyteLineShowsItsEndWithoutReadingTheRest) {
  const QString path = tree.path(QStringLiteral("huge.bin"));
  QFile huge(path);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // Resizing a new file gives 100 MiB of zeros, one line of more than a hundred million bytes with
  // no line end.
  ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));  // sparse: all zeros, no line end
  huge.close();
  ASSERT_TRUE(document.open(path));
  const qint64 last = document.lastLine();
  // The last line is the final K bytes, and previousLine steps back by another K.
  EXPECT_EQ(last, document.size() - K);
  EXPECT_EQ(document.lineText(last).size(), K);
  EXPECT_EQ(document.previousLine(last), last - K);
  EXPECT_EQ(document.lineNumber(last), std::nullopt);  // not counted yet
  EXPECT_EQ(document.lineCount(), std::nullopt);
  EXPECT_EQ(document.lineNumber(K), 1);
}

TEST_F(ViewerDocumentTest, ShownTextMarksWhatIsNotReadableAndExpandsTabs) {
  const struct {
    const char* what;
    QByteArray bytes;
    TextLook look;
    QString shown;
  } cases[] = {
      {"UTF-8 shows as itself", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80", {}, QString::fromUtf8("grüß € 😀")},
      {"a Latin-1 byte", "caf\xE9!", {}, QString::fromUtf8("caf\uFFFD!")},
      {"a cut sequence", "a\xE2\x82", {}, QString::fromUtf8("a\uFFFD\uFFFD")},
      {"an overlong form", "\xC0\xAF", {}, QString::fromUtf8("\uFFFD\uFFFD")},
      {"control characters", QByteArray("a\0b\x1B\x7F", 5), {}, QString::fromUtf8("a·b··")},
      {"tabs to stops of 8", "a\tbc\td", {true, 8}, "a       bc      d"},
      {"tabs to stops of 4", "\tx", {true, 4}, "    x"},
      {"tab size 0", "a\tb", {true, 0}, "ab"},
      {"tabs not expanded", "a\tb", {false, 8}, "a b"},
  };
  // Every byte not part of a valid UTF-8 sequence becomes U+FFFD, so the two bytes of an overlong
  // form give two. NUL, ESC and DEL show as middle dots. With expansion off, a tab shows as one
  // blank, and a tab size of 0 drops it.
  for (const auto& c : cases) EXPECT_EQ(shownText(c.bytes, c.look).text, c.shown) << c.what;
  // The third argument asks for byteOfColumn. The tab's four columns all map to byte 0, "b" to
  // byte 1 and the two-byte "ü" to byte 2, and a final entry of 4 gives the byte count at the end.
  const ShownText mapped = shownText("\tb\xC3\xBC", {true, 4}, true);
  EXPECT_EQ(mapped.byteOfColumn, (std::vector<qint32>{0, 0, 0, 0, 1, 2, 4}));
}

TEST_F(ViewerDocumentTest, TheHexViewShowsSixteenBytesALineWithTheirCharacters) {
  QByteArray bytes;
  for (int i = 0; i < 33; ++i) bytes.append(char(0x41 + i));
  open(bytes);
  document.setMode(ViewMode::Hex);
  // 33 bytes give three hex lines of 16, 16 and 1 bytes.
  EXPECT_EQ(*document.lineCount(), 3);
  // Each line has an eight-digit offset, two blanks, sixteen hex pairs with an extra blank after
  // the eighth, two more blanks, and then the characters from column 60.
  EXPECT_EQ(allLines(), QStringList({
                            "00000000  41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP",
                            "00000010  51 52 53 54 55 56 57 58  59 5A 5B 5C 5D 5E 5F 60  QRSTUVWXYZ[\\]^_`",
                            "00000020  61                                                a",
                        }));
  // Lines are named by their first offset: byte 31 lies in the line starting at 16, and line
  // number 2 starts at 32.
  EXPECT_EQ(document.lineHolding(31), 16);
  EXPECT_EQ(document.lineAt(2), 32);
  // Byte 17 is the second pair of its line, at column 10 + 3 = 13. The range ends at column 18,
  // just after the pair for byte 18, since 19 is excluded.
  const auto [start, end] = document.rangePositions(17, 19);
  EXPECT_EQ(start, (ViewerPosition{16, 13}));
  EXPECT_EQ(end, (ViewerPosition{16, 18}));
  EXPECT_EQ(document.offsetOf(start), 17);
  EXPECT_EQ(document.offsetOf({16, 61}), 16 + 1);  // the second of the characters
  // Both bytes show as dots in the character part, which still begins at column 60 after the
  // blanks that stand for the missing pairs.
  EXPECT_EQ(hexLine(0, QByteArray("\x00\xFF", 2), 8), "00000000  00 FF" + QString(44, u' ') + " ..");
}

TEST_F(ViewerDocumentTest, PlacesAndOffsetsMapBothWays) {
  open("first\n\tsecond\nthird");
  const qint64 second = *document.nextLine(0);
  // The tab at offset 6 spans columns 0 to 7, so the byte after it is at column 8, and a column
  // inside the tab's blanks maps back to the tab itself.
  EXPECT_EQ(document.positionOf(second + 1), (ViewerPosition{second, 8}));  // after the tab
  EXPECT_EQ(document.offsetOf({second, 8}), second + 1);
  EXPECT_EQ(document.offsetOf({second, 3}), second);  // inside the tab's blanks
  // The end of the file is column 5 of "third". A column past a line's end maps to offset 5, just
  // after "first".
  EXPECT_EQ(document.positionOf(document.size()), (ViewerPosition{*document.nextLine(second), 5}));
  EXPECT_EQ(document.offsetOf({0, 99}), 5);
}

TEST_F(ViewerDocumentTest, ASelectionPrintsWithBlanksBeforeItsStartAndCopiesItsCharactersAlone) {
  open("0123456789abcdef\nmiddle line\nlast line here\n");
  const qint64 middle = *document.nextLine(0);
  const qint64 last = *document.nextLine(middle);
  const auto linesOf = [&](const ViewerPosition& from, const ViewerPosition& to, auto form) {
    QStringList lines;
    for (SelectedLines selected(document, from, to); !selected.atEnd();) lines.append(form(selected.take()));
    return lines;
  };
  // The printed form pads the first line with blanks up to column 10 so it lines up, while the
  // copied form starts at the selection.
  EXPECT_EQ(linesOf({0, 10}, {last, 4}, printedSelectionLine),
            QStringList({"          abcdef", "middle line", "last"}));
  EXPECT_EQ(linesOf({0, 10}, {last, 4}, copiedSelectionLine), QStringList({"abcdef", "middle line", "last"}));
  EXPECT_EQ(linesOf({middle, 2}, {middle, 6}, printedSelectionLine), QStringList({"  ddle"}));
  // A selection whose end comes before its start gives no lines.
  EXPECT_EQ(linesOf({middle, 6}, {middle, 2}, printedSelectionLine), QStringList());
  // The trailing line feed leaves no empty line after it, so the end is column 14 of the last
  // line.
  EXPECT_EQ(endOfDocument(document), (ViewerPosition{last, 14}));
  EXPECT_EQ(linesOf({0, 0}, endOfDocument(document), copiedSelectionLine),
            QStringList({"0123456789abcdef", "middle line", "last line here"}));
  SelectedLines halfway(document, {0, 0}, {last, 0});
  halfway.take();
  // After the first line is taken, the reader is at middle, byte 17 of 29, so percentDone is 1700
  // / 29 = 58.
  EXPECT_EQ(halfway.percentDone(), int((middle * 100) / last));
}

TEST_F(ViewerDocumentTest, SearchFindsMatchesForwardBackwardAcrossSlicesAndByCase) {
  open("Alpha beta ALPHA gamma alpha");
  // The request fields are the pattern, whether case must match, whether to go backward, and the
  // start offset. In "Alpha beta ALPHA gamma alpha" the matches start at 0, 11 and 23. A backward
  // search finds only matches that start before its start offset, while a forward search accepts a
  // match at the start itself, as the case at 27 shows.
  const struct {
    const char* what;
    SearchRequest request;
    std::optional<qint64> found;
  } cases[] = {
      {"first from the start", {"alpha", false, false, 0}, 0},
      {"next after the first", {"alpha", false, false, 1}, 11},
      {"matching case", {"alpha", true, false, 0}, 23},
      {"backward from the end", {"alpha", false, true, 28}, 23},
      {"backward before the last", {"alpha", false, true, 23}, 11},
      {"backward matching case", {"ALPHA", true, true, 28}, 11},
      {"backward from the start finds nothing", {"alpha", false, true, 0}, std::nullopt},
      {"not there", {"delta", false, false, 0}, std::nullopt},
      {"longer than the file", {QByteArray(40, 'a'), false, false, 0}, std::nullopt},
      {"a match at the very end", {"a", false, false, 27}, 27},
  };
  for (const auto& c : cases) {
    // The same results must come out whether the search advances one byte, three bytes or the
    // whole file per step.
    for (const qint64 slice : {qint64(1), qint64(3), qint64(1 << 20)}) {
      ByteSearch search(document.file(), c.request);
      int steps = 0;
      while (!search.step(slice)) ASSERT_LT(++steps, 100) << c.what;
      EXPECT_EQ(search.found(), c.found) << c.what << " in slices of " << slice;
      // percentDone reaches 100 once the search has finished, even when nothing was found.
      EXPECT_EQ(search.percentDone(), 100);
    }
  }
}

}  // namespace
}  // namespace tessaly
