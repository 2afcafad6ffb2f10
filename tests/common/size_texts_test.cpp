// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/size_texts.h"

#include <gtest/gtest.h>

#include "support/scoped_locale.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Checks sizeText, which writes a byte count either in full with grouped digits or in KB, MB, GB
// or TB steps of 1024 with one decimal. It also checks the stored choice between those two styles.
// ScopedLocale sets the locale for the digit grouping and decimal mark.
TEST(SizeTexts, BytesKeepEveryDigitAndUnitsRoundToOneDecimal) {
  const testkit::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
  // 12,400,000 / 1,048,576 is about 11.83, giving "11.8 MB". 3000 TB stays in TB, the largest
  // unit.
  const std::pair<qint64, const char*> units[] = {
      {0, "0 bytes"},
      {1023, "1,023 bytes"},
      {1024, "1.0 KB"},
      {1536, "1.5 KB"},
      {1048524, "1023.9 KB"},
      {1048575, "1.0 MB"},  // 1023.999 KB would round to "1024.0 KB"
      {12'400'000, "11.8 MB"},
      {qint64(5) << 30, "5.0 GB"},
      {qint64(3) << 40, "3.0 TB"},
      {qint64(3000) << 40, "3000.0 TB"},
  };
  for (const auto& [bytes, text] : units) EXPECT_EQ(sizeText(bytes, SizeStyle::Units), QString::fromUtf8(text));
  EXPECT_EQ(sizeText(qint64(5) << 30, SizeStyle::Bytes), QStringLiteral("5,368,709,120"));

  const testkit::ScopedLocale german{QLocale(QLocale::German, QLocale::Germany)};
  // Under German the decimal mark is a comma.
  EXPECT_EQ(sizeText(1536, SizeStyle::Units), QStringLiteral("1,5 KB"));
}

TEST(SizeTexts, TheChoiceIsStoredAndBytesUntilChosen) {
  const testkit::TempXdg xdg;
  // With nothing stored under the temporary config, Bytes is the answer.
  EXPECT_EQ(storedSizeStyle(), SizeStyle::Bytes);
  storeSizeStyle(SizeStyle::Units);
  EXPECT_EQ(storedSizeStyle(), SizeStyle::Units);
  storeSizeStyle(SizeStyle::Bytes);
  EXPECT_EQ(storedSizeStyle(), SizeStyle::Bytes);
}

}  // namespace
}  // namespace tessaly
