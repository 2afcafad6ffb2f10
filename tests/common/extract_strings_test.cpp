// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/extract_strings.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

using namespace tessaly;

namespace {

// Checks that extractStrings copies the printable runs of a binary file into a text file, one run
// per line, with the bounds 5 and 100 that every case here passes. The helper writes the given
// bytes to a temporary source and runs the whole extraction into strings.txt. It then returns the
// non-empty lines, so each case compares only line lists. Other cases drive StringsExtraction with
// start, then call step until it returns true, and compare its output byte for byte with the
// single-call result. Two cases use ScriptedDialogs to catch the error text when the source cannot
// be opened or the output cannot be written.
QStringList extracted(testkit::TempTree& tree, const QByteArray& contents) {
  const QString source = tree.file(QStringLiteral("source.bin"), contents);
  const QString output = tree.path(QStringLiteral("strings.txt"));
  EXPECT_TRUE(extractStrings(source, output, 5, 100));
  QFile file(output);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  // Latin-1 maps each byte to one character, so the 101 'x' bytes come back as exactly 101
  // characters.
  const QString text = QString::fromLatin1(file.readAll());
  // SkipEmptyParts drops the empty piece after the final newline, so only written lines are
  // returned.
  return text.split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(ExtractStrings, KeepsRunsOfSixToOneHundredAndOneCharactersOnce) {
  testkit::TempTree tree;
  QByteArray data("abcde");
  data += '\0';
  data += "abcdef";
  data += '\0';
  data += "abcdef";
  data += '\0';
  // "abcde" has only five characters and is left out under the bound 5. The second "abcdef"
  // repeats the run written just before it, and the test expects a single line.
  EXPECT_EQ(extracted(tree, data), QStringList{QStringLiteral("abcdef")});

  const QByteArray longest(101, 'x');
  const QByteArray tooLong(102, 'y');
  // The expected list keeps the 101-character run and drops the 102-character one, so the bound
  // 100 admits runs one longer than itself. The space inside "hello world" stays, and the tab ends
  // the run.
  EXPECT_EQ(extracted(tree, longest + '\n' + tooLong + '\n' + "hello world\t"),
            (QStringList{QString::fromLatin1(longest), QStringLiteral("hello world")}));
}

TEST(ExtractStrings, RepeatsAreWrittenAgainWhenSomethingCameBetween) {
  testkit::TempTree tree;
  // The second "aaaaaa" is written again because "bbbbbb" was written between them; only a run
  // identical to the one just written is skipped.
  EXPECT_EQ(extracted(tree, "aaaaaa.bbbbbb.aaaaaa."),
            (QStringList{QStringLiteral("aaaaaa"), QStringLiteral("bbbbbb"), QStringLiteral("aaaaaa")}));
}

TEST(ExtractStrings, ARunDoesNotContinueIntoTheNextChunk) {
  testkit::TempTree tree;
  // "zzzzzzzz" straddles the 2048-byte boundary: each half is a run of its own chunk.
  QByteArray data(2044, '\0');
  data += "zzzz";     // ends with the first chunk: never written
  data += "zzzzzzz";  // a new run in the second chunk
  data += '\0';
  // 2044 zero bytes plus four 'z' fill the first 2048-byte chunk exactly. The second chunk
  // therefore begins with the seven 'z', and its zero byte closes that run.
  EXPECT_EQ(extracted(tree, data), QStringList{QStringLiteral("zzzzzzz")});

  QByteArray exact(2041, '\0');
  exact += "qwertyu";  // 2048 bytes exactly, the run still open at the end
  // 2041 + 7 = 2048, so the file ends inside the seven-character run. The empty result shows that
  // a run closed only by the end of the input is not written.
  EXPECT_TRUE(extracted(tree, exact).isEmpty());
}

TEST(ExtractStrings, ReportsASourceThatCannotBeOpened) {
  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  const QString missing = tree.path(QStringLiteral("missing.bin"));
  // The call fails before any output exists; the last check expects no output file to have been
  // created.
  EXPECT_FALSE(extractStrings(missing, tree.path(QStringLiteral("out.txt")), 5, 100));
  // The message is the fixed prefix followed by the full path that failed.
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{QStringLiteral("Could not open file ") + missing});
  EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("out.txt"))));
}

TEST(ExtractStrings, SlicesOfAnySizeWriteWhatTheWholeRunWritesAndCountTheirProgress) {
  testkit::TempTree tree;
  QByteArray data;
  // Each entry is at least fifteen characters and ends in a zero byte, about 8,900 bytes in all.
  // The input therefore spans several 2048-byte chunks, and each entry differs from the one
  // before.
  for (int i = 0; i < 500; ++i) data += "string number " + QByteArray::number(i) + '\0';
  const QString source = tree.file(QStringLiteral("source.bin"), data);
  const QString whole = tree.path(QStringLiteral("whole.txt"));
  ASSERT_TRUE(extractStrings(source, whole, 5, 100));
  QFile wholeFile(whole);
  ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
  const QByteArray expected = wholeFile.readAll();
  EXPECT_TRUE(expected.startsWith("string number 0\nstring number 1\n"));

  // The budgets lie below, at and above the 2048-byte chunk size, and each must give the same
  // bytes as the single call.
  for (const qint64 budget : {qint64(1), qint64(2048), qint64(5000)}) {
    StringsExtraction extraction;
    const QString sliced = tree.path(QStringLiteral("sliced.txt"));
    ASSERT_TRUE(extraction.start(source, sliced, 5, 100));
    EXPECT_EQ(extraction.percentDone(), 0);
    int steps = 0;
    // step returns true once the work is finished; until then percentDone must stay below 100.
    while (!extraction.step(budget)) {
      ++steps;
      EXPECT_LT(extraction.percentDone(), 100);
    }
    EXPECT_EQ(extraction.percentDone(), 100);
    // At least one false return is expected for every budget, so even 5000 does not finish this
    // input in one step.
    EXPECT_GT(steps, 0) << budget;
    QFile slicedFile(sliced);
    ASSERT_TRUE(slicedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(slicedFile.readAll(), expected) << budget;
  }
}

TEST(ExtractStrings, AnOutputThatCannotBeWrittenIsReportedNotPassedOffAsEmpty) {
  testkit::TempTree tree;
  testkit::ScriptedDialogs dialogs;
  const QString source = tree.file(QStringLiteral("source.bin"), QByteArray("readable text here") + '\0');
  // /dev/full opens but fails every write, so the write error must be reported and must not pass
  // as a successful empty result.
  EXPECT_FALSE(extractStrings(source, QStringLiteral("/dev/full"), 5, 100));
  EXPECT_EQ(dialogs.texts(MessageStyle::Error), QStringList{QStringLiteral("Could not write file /dev/full")});
}
