// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/count_texts.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The test program installs the English plural forms, as the programs do.
TEST(CountTexts, TakeTheSingularForOneAndThePluralOtherwiseWithSeparators) {
  struct Case {
    QString text, expected;
  };
  const Case cases[] = {
      {fileCountText(0), "0 files"},
      {fileCountText(1), "1 file"},
      {fileCountText(2), "2 files"},
      {fileCountText(1001), "1,001 files"},
      {byteCountText(1), "1 byte"},
      {byteCountText(1234), "1,234 bytes"},
      // Beyond 32 bits, and one whose last digits read 1 million and 1.
      {byteCountText(5'000'000'001), "5,000,000,001 bytes"},
      {byteCountText(4'295'967'297), "4,295,967,297 bytes"},
      {folderCountText(1), "1 folder"},
      {folderCountText(12), "12 folders"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace tessaly
