// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/command_line.h"

#include <gtest/gtest.h>

#include "platform/host_path.h"

namespace tessaly::options {
namespace {

// Checks parseArguments against a small option table and splitPathList against raw bytes. kTable
// holds five options: two bare switches with letters, one with a letter and one value, a long-only
// one with one value, and a long-only one with two values. Each parse case is turned into a single
// text by described() and compared whole. Each failure case is checked by the exact problem text
// that parseArguments writes. splitPathList is tried in its line mode and its NUL mode, and one
// result is encoded back to bytes to show that nothing is lost.
const std::vector<Option> kTable = {
    {QStringLiteral("null"), u'0', {}, QStringLiteral("NUL-ended paths."), Completion::Nothing, {}},
    {QStringLiteral("quiet"), u'q', {}, QStringLiteral("No progress."), Completion::Nothing, {}},
    {QStringLiteral("match"), u'm', {QStringLiteral("MODE")}, QStringLiteral("The mode."), Completion::Nothing, {}},
    {QStringLiteral("pattern"), {}, {QStringLiteral("P")}, QStringLiteral("The pattern."), Completion::Nothing, {}},
    {QStringLiteral("between"),
     {},
     {QStringLiteral("N"), QStringLiteral("M")},
     QStringLiteral("A range."),
     Completion::Nothing,
     {}},
};

// What a parsed line gave: each option of the table that is set with its values, then the
// operands, all as one text.
QString described(const Arguments& arguments) {
  QStringList parts;
  // Walks kTable rather than the parsed result, so options always show in table order. For
  // example, "-q0m7" describes as "null= quiet= match=7" even though q came first on the line.
  for (const Option& option : kTable) {
    // A switch without values shows as "null=" with nothing after the sign. The values of a
    // multi-value option join with commas, as in "between=1,5".
    if (arguments.isSet(option.name)) parts.append(option.name + u'=' + arguments.values(option.name).join(u','));
  }
  // Operands always close the text, in brackets and joined by bars. An empty line still gives
  // "[]", and an operand "-" can be told apart from having no operand.
  parts.append(u'[' + arguments.operands().join(u'|') + u']');
  return parts.join(u' ');
}

// One row of a table test: the argument list handed to parseArguments and the text expected back.
struct ParseCase {
  QStringList arguments;
  QString expected;  // described(), or the problem
};

TEST(ParseArguments, ReadsTheLineByTheTable) {
  // Each row parses on its own with a fresh problem string. The expected text follows described(),
  // so a row that sets the same option twice shows only the value that Arguments keeps, the last
  // one.
  const ParseCase cases[] = {
      {{QStringLiteral("--null"), QStringLiteral("a")}, QStringLiteral("null= [a]")},
      {{QStringLiteral("-0"), QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("null= [a|b]")},
      // Switches together, and a value after the letters that take one.
      {{QStringLiteral("-0q")}, QStringLiteral("null= quiet= []")},
      {{QStringLiteral("-q0m7")}, QStringLiteral("null= quiet= match=7 []")},
      {{QStringLiteral("-m"), QStringLiteral("3")}, QStringLiteral("match=3 []")},
      {{QStringLiteral("--match=7"), QStringLiteral("x")}, QStringLiteral("match=7 [x]")},
      {{QStringLiteral("--match"), QStringLiteral("7")}, QStringLiteral("match=7 []")},
      {{QStringLiteral("--match="), QStringLiteral("x")}, QStringLiteral("match= [x]")},
      {{QStringLiteral("--between"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("x")},
       QStringLiteral("between=1,5 [x]")},
      {{QStringLiteral("--between=1"), QStringLiteral("5")}, QStringLiteral("between=1,5 []")},
      // Options after operands; a value may begin with a dash; the last of two counts.
      {{QStringLiteral("x"), QStringLiteral("--quiet"), QStringLiteral("y")}, QStringLiteral("quiet= [x|y]")},
      {{QStringLiteral("--pattern"), QStringLiteral("-x"), QStringLiteral("y")}, QStringLiteral("pattern=-x [y]")},
      {{QStringLiteral("-m1"), QStringLiteral("--match"), QStringLiteral("2")}, QStringLiteral("match=2 []")},
      // A lone dash is an operand, and so is everything after "--".
      {{QStringLiteral("-"), QStringLiteral("-0")}, QStringLiteral("null= [-]")},
      {{QStringLiteral("--"), QStringLiteral("-0"), QStringLiteral("--match"), QStringLiteral("--")},
       QStringLiteral("[-0|--match|--]")},
      {{}, QStringLiteral("[]")},
  };
  for (const ParseCase& test : cases) {
    QString problem;
    const std::optional<Arguments> parsed = parseArguments(kTable, test.arguments, &problem);
    // ASSERT stops at the first row that fails to parse and prints the line and the problem, so
    // described() is never given an empty optional.
    ASSERT_TRUE(parsed) << test.arguments.join(u' ').toStdString() << ": " << problem.toStdString();
    EXPECT_EQ(described(*parsed), test.expected) << test.arguments.join(u' ').toStdString();
  }
}

TEST(ParseArguments, NamesWhatDoesNotFit) {
  // Each row must fail. The problem quotes the option as typed ("-m" or "--match") and takes the
  // value names from the table's value list. A bad letter inside a group, as in "-0x", is reported
  // as "-x" on its own.
  const ParseCase cases[] = {
      {{QStringLiteral("--nul")}, QStringLiteral("Unknown option \"--nul\".")},
      {{QStringLiteral("-x")}, QStringLiteral("Unknown option \"-x\".")},
      {{QStringLiteral("-0x")}, QStringLiteral("Unknown option \"-x\".")},
      {{QStringLiteral("a"), QStringLiteral("--match")},
       QStringLiteral("The option \"--match\" needs a value (MODE).")},
      {{QStringLiteral("-m")}, QStringLiteral("The option \"-m\" needs a value (MODE).")},
      {{QStringLiteral("--between"), QStringLiteral("1")},
       QStringLiteral("The option \"--between\" needs 2 values (N M).")},
      {{QStringLiteral("--null=yes")}, QStringLiteral("The option \"--null\" takes no value.")},
  };
  for (const ParseCase& test : cases) {
    QString problem;
    // A failure is signalled by an empty optional, which EXPECT_FALSE reads through the optional's
    // bool.
    EXPECT_FALSE(parseArguments(kTable, test.arguments, &problem)) << test.arguments.join(u' ').toStdString();
    EXPECT_EQ(problem, test.expected);
  }
}

TEST(SplitPathList, TakesLinesOrNulEndedItemsAndKeepsEveryByte) {
  // The byte 0xE9 on its own is not valid UTF-8, so this name goes through decodePath's escape
  // path rather than being kept as plain text.
  const QByteArray latin1Name("caf\xe9");
  // The empty line between "/a b/c" and "-x" is dropped. The blank inside a name and the leading
  // dash are kept.
  const QByteArray lines = "/a b/c\n\n-x\n" + latin1Name + "\n";
  EXPECT_EQ(splitPathList(lines, false),
            (QStringList{QStringLiteral("/a b/c"), QStringLiteral("-x"), platform::decodePath(latin1Name)}));
  // The length 18 is passed so the embedded NULs survive construction. The doubled NUL after "two"
  // gives no empty item. Line feeds and tabs stay inside items in this mode.
  const QByteArray items("one\ntwo\0\0tab\there\0", 18);
  EXPECT_EQ(splitPathList(items, true), (QStringList{QStringLiteral("one\ntwo"), QStringLiteral("tab\there")}));
  // Encoding the last item must give back the exact original bytes, so the split has to keep the
  // escape that decodePath made.
  EXPECT_EQ(platform::encodePath(splitPathList(lines, false).last()), latin1Name);
}

}  // namespace
}  // namespace tessaly::options
