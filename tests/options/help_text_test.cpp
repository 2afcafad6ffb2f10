// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/help_text.h"

#include <gtest/gtest.h>

namespace tessaly::options {
namespace {

// Checks the help text makers. fillParagraphs indents each paragraph and wraps it to a width. With
// indent 2 and width 16, the first line breaks after "three", because adding " four" would make 20
// characters. A line starting with blanks is kept as written under the indent, and a word too long
// for the width stands alone. commandHelp builds the usage line, description, operand, options
// with their letters and value names, and the marked sections.
TEST(FillParagraphs, WrapsWordsKeepsVerbatimLinesAndPartsParagraphs) {
  const QString text = QStringLiteral("one two three four five six\n\n  kept   as   is\nseven eight");
  EXPECT_EQ(fillParagraphs(text, 2, 16),
            QStringLiteral("  one two three\n  four five six\n\n    kept   as   is\n  seven eight\n"));
  // A word longer than the line stands alone rather than being cut.
  EXPECT_EQ(fillParagraphs(QStringLiteral("a abcdefghijklmnop b"), 0, 10), QStringLiteral("a\nabcdefghijklmnop\nb\n"));
}

TEST(CommandHelp, ShowsUsageEveryOptionWithItsValuesAndTheSectionsMarkedForIt) {
  Program program;
  program.main.name = QStringLiteral("tool");
  // The third field decides whether a section goes into command help. "Exit status" is true and
  // appears at the end; "See also" is false and is absent from the expected text.
  program.sections = {{QStringLiteral("Exit status"), QStringLiteral("0: done."), true},
                      {QStringLiteral("See also"), QStringLiteral("other(1)"), false}};
  Command command{QStringLiteral("sub"),
                  {},
                  QStringLiteral("Does it."),
                  {},
                  {{QStringLiteral("null"), u'0', {}, QStringLiteral("Ends with NUL."), Completion::Nothing, {}},
                   {QStringLiteral("between"),
                    {},
                    {QStringLiteral("N"), QStringLiteral("M")},
                    QStringLiteral("From N to M."),
                    Completion::Nothing,
                    {}}},
                  {QStringLiteral("PATH..."), QStringLiteral("Where."), Completion::Folder, true}};
  EXPECT_EQ(commandHelp(program, command),
            QStringLiteral("Usage: tool sub [OPTION]... PATH...\n\nDoes it.\n\nPATH...: Where.\n\nOptions:\n"
                           "  -0, --null\n      Ends with NUL.\n  --between N M\n      From N to M.\n\n"
                           "Exit status:\n  0: done.\n"));
}

}  // namespace
}  // namespace tessaly::options
