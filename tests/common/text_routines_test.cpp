// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/text_routines.h"

#include <gtest/gtest.h>

using namespace tessaly;

// Checks the digit grouping of formatThousands and formatThousandsFloat; the expected texts use
// commas, so they hold for a locale that groups with commas.
TEST(FormatThousands, GroupsDigitsWithTheLocaleSeparator) {
  // Negative values keep the sign before the groups, and 5,000,000,000 checks values past 32 bits.
  const std::pair<qint64, const char*> cases[] = {{0, "0"},          {999, "999"},
                                                  {1000, "1,000"},   {1234567, "1,234,567"},
                                                  {-1234, "-1,234"}, {5'000'000'000LL, "5,000,000,000"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(formatThousands(value), QString::fromLatin1(expected)) << value;
}

TEST(FormatThousandsFloat, RoundsToWholeNumbersAndGoesScientificPastFourteenDigits) {
  EXPECT_EQ(formatThousandsFloat(0.0), QStringLiteral("0"));
  // 1234.6 rounds to 1,235. Fourteen nines still come out in full, while the eighteen-digit value
  // switches to a form with 'E', and NaN gives an empty string.
  EXPECT_EQ(formatThousandsFloat(1234.6), QStringLiteral("1,235"));
  EXPECT_EQ(formatThousandsFloat(3221225472.0), QStringLiteral("3,221,225,472"));
  EXPECT_EQ(formatThousandsFloat(99999999999999.0), QStringLiteral("99,999,999,999,999"));
  EXPECT_TRUE(formatThousandsFloat(123456789012345678.0).contains(u'E'));
  EXPECT_EQ(formatThousandsFloat(std::numeric_limits<double>::quiet_NaN()), QString());
}
