// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"
#include "core/grid/grid_sort.h"
#include "support/scoped_locale.h"

namespace tessaly {
namespace {

// The locales of the checks: two that write digits of their own script (with Arabic
// separators), Indian grouping, the German swap of point and comma, and the plain C locale.
struct LocaleNumbers {
  // Checks that numbers, dates and times are written with the digits 0 to 9 in every locale, keep
  // the locale's own separators and grouping, and read back. Each test loops over kLocales and
  // sets that row's locale with ScopedLocale for one pass. It then compares the text routines'
  // output with the row's strings. hasOtherScriptDigit finds any digit outside 0 to 9. rowOf and
  // column build and read one-column ResultTables, so sortGrid's Number key can be checked against
  // a numeric sort. The last test checks withLatinDigits directly. locale is the name handed to
  // QLocale.
  const char* locale;
  QString millions;   // formatThousands(1234567)
  QString negative;   // formatThousands(-1234)
  QString gigabytes;  // formatThousandsFloat(3221225472.4)
  QString share;      // formatDecimals(1234.5, 2)
};

// In en_IN the last three digits form one group and the rest go in pairs, so 3221225472 becomes
// "3,22,12,25,472". 1234.5 with two decimals is never grouped in any row.
const LocaleNumbers kLocales[] = {
    {"ar_EG", QStringLiteral("1\u066C234\u066C567"), QStringLiteral("\u061C-1\u066C234"),
     QStringLiteral("3\u066C221\u066C225\u066C472"), QStringLiteral("1234\u066B50")},
    {"fa_IR", QStringLiteral("1\u066C234\u066C567"), QStringLiteral("\u200E\u22121\u066C234"),
     QStringLiteral("3\u066C221\u066C225\u066C472"), QStringLiteral("1234\u066B50")},
    {"en_IN", QStringLiteral("12,34,567"), QStringLiteral("-1,234"), QStringLiteral("3,22,12,25,472"),
     QStringLiteral("1234.50")},
    {"de_DE", QStringLiteral("1.234.567"), QStringLiteral("-1.234"), QStringLiteral("3.221.225.472"),
     QStringLiteral("1234,50")},
    // The C locale groups no digits, as POSIX defines it.
    {"C", QStringLiteral("1234567"), QStringLiteral("-1234"), QStringLiteral("3221225472"), QStringLiteral("1234.50")},
};

bool hasOtherScriptDigit(const QString& text) {
  for (QChar c : text) {
    // QChar::isDigit is true for decimal digits of every script, so a digit outside '0' to '9' is
    // a native one.
    if (c.isDigit() && (c < u'0' || c > u'9')) return true;
  }
  return false;
}

ResultRow rowOf(const QString& cell) {
  ResultRow row;
  row.cells = {cell};
  return row;
}

QStringList column(const ResultTable& grid, int c) {
  QStringList cells;
  // value gives an empty string for a row with no cell at c.
  for (const ResultRow& row : grid.rows) cells.append(row.cells.value(c));
  return cells;
}

TEST(LocaleNumbers, AreWrittenWithTheDigitsZeroToNineAndTheLocaleSeparators) {
  for (const LocaleNumbers& l : kLocales) {
    // Built inside each pass so the routines below see this row's locale.
    const testkit::ScopedLocale locale{QLocale(QString::fromLatin1(l.locale))};
    EXPECT_EQ(formatThousands(1234567), l.millions) << l.locale;
    EXPECT_EQ(formatThousands(-1234), l.negative) << l.locale;
    EXPECT_EQ(formatThousands(0), QStringLiteral("0")) << l.locale;
    // The fraction .4 rounds away, leaving the whole number grouped.
    EXPECT_EQ(formatThousandsFloat(3221225472.4), l.gigabytes) << l.locale;
    EXPECT_EQ(formatDecimals(1234.5, 2), l.share) << l.locale;
    // 1.5e15 has sixteen digits, past the fourteen that formatThousandsFloat writes in full, so
    // its scientific form is checked for native digits too.
    EXPECT_FALSE(hasOtherScriptDigit(formatThousandsFloat(1.5e15))) << l.locale;
  }
}

TEST(LocaleNumbers, DatesAndTimesUseTheDigitsZeroToNineAndReadBack) {
  // The short date format is global state, so it is saved here and set back after the loop.
  const QString savedFormat = shortDateFormat();
  const QDate date(2024, 3, 9);
  for (const LocaleNumbers& l : kLocales) {
    const testkit::ScopedLocale locale{QLocale(QString::fromLatin1(l.locale))};
    // The locale's own short format passes through fix2000 before use, and the text must then hold
    // the four-digit year.
    setShortDateFormat(fix2000(QLocale().dateFormat(QLocale::ShortFormat)));
    const QString shortText = shortDateText(date);
    EXPECT_FALSE(hasOtherScriptDigit(shortText)) << l.locale << " " << shortText.toStdString();
    EXPECT_TRUE(shortText.contains(QStringLiteral("2024"))) << l.locale;
    // The short text must read back to the same date and give its Julian day as the sort key.
    EXPECT_EQ(parseShortDate(shortText), date) << l.locale;
    EXPECT_EQ(dateSortKey(shortText), date.toJulianDay()) << l.locale;
    EXPECT_FALSE(hasOtherScriptDigit(longDateText(date))) << l.locale;
    const QString time = longTimeText(QTime(13, 4, 5));
    EXPECT_FALSE(hasOtherScriptDigit(time)) << l.locale;
    // Four minutes must show as "04" in every locale.
    EXPECT_TRUE(time.contains(QStringLiteral("04"))) << l.locale;
  }
  setShortDateFormat(savedFormat);
}

TEST(LocaleNumbers, SortByNumberOrdersTheNumberTextsInEveryLocale) {
  struct Writer {
    const char* name;
    QString (*text)(double);
  };
  // The last writer uses QLocale's own formatting, which writes native digits in some locales, so
  // sortGrid must read those digits as numbers too.
  const Writer writers[] = {
      {"whole numbers", [](double v) { return formatThousands(qint64(v)); }},
      {"byte totals", [](double v) { return formatThousandsFloat(v); }},
      {"shares with decimals", [](double v) { return formatDecimals(v / 1000, 3); }},
      // Texts another program wrote with the locale's own digits read back too.
      {"native digits", [](double v) { return QLocale().toString(v / 1000, 'f', 3); }},
  };
  // The values are out of order and run from 0 to 5e9. A text sort would put "10000" before "7",
  // so only a numeric sort passes.
  const double values[] = {10000, 7, 1234567, 0, 999, 5e9, 1000, 12345};
  for (const LocaleNumbers& l : kLocales) {
    const testkit::ScopedLocale locale{QLocale(QString::fromLatin1(l.locale))};
    for (const Writer& writer : writers) {
      for (bool descending : {false, true}) {
        ResultTable grid;
        for (double v : values) grid.rows.push_back(rowOf(writer.text(v)));
        std::vector<double> sorted(std::begin(values), std::end(values));
        std::sort(sorted.begin(), sorted.end());
        if (descending) std::reverse(sorted.begin(), sorted.end());
        QStringList expected;
        // The expected column is the same writer applied to the numerically sorted values, so it
        // does not depend on how each locale writes them.
        for (double v : sorted) expected.append(writer.text(v));
        // Sorts column 0 by number, ascending or descending as the loop chooses.
        sortGrid(grid, SortKey::Number, 0, descending);
        EXPECT_EQ(column(grid, 0), expected) << l.locale << ", " << writer.name << (descending ? ", descending" : "");
      }
    }
  }
}

TEST(WithLatinDigits, ReplacesTheDigitsOfEveryScriptAndKeepsTheRest) {
  // Decimal digits of any script become 0 to 9, including Chakma digits, which take two UTF-16
  // units. Separators, superscripts, circled numbers and other symbols are kept as they are. An
  // empty text stays empty.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("\u0661\u066C\u0662\u0663\u0664"), QStringLiteral("1\u066C234")},  // Arabic-Indic
      {QStringLiteral("\u06F1\u06F2\u06F3"), QStringLiteral("123")},                     // Persian
      {QStringLiteral("\u0967\u0968,\u0969"), QStringLiteral("12,3")},                   // Devanagari
      {QStringLiteral("\u09E7\u09E6 KB"), QStringLiteral("10 KB")},                      // Bengali
      {QStringLiteral("\U00011137\U00011136"), QStringLiteral("10")},                    // Chakma, beyond 16 bits
      {QStringLiteral("\U0001F600 x\u00B2 \u2460"), QStringLiteral("\U0001F600 x\u00B2 \u2460")},  // not decimal digits
      {QString(), QString()},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(withLatinDigits(text), expected) << text.toStdString();
}

}  // namespace
}  // namespace tessaly
