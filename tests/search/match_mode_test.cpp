// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/search/match_mode.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tessaly {
namespace {

// Every mode from 0 to kMatchModeCount - 1 must read back from its own name, and the set's size
// catches two modes sharing one name. A partial name or a number as text gives nullopt.
TEST(MatchModeName, EachModeHasItsOwnNameThatReadsBackAsIt) {
  QSet<QString> names;
  for (int number = 0; number < kMatchModeCount; ++number) {
    const MatchMode mode = MatchMode(number);
    names.insert(matchModeName(mode));
    EXPECT_EQ(matchModeNamed(matchModeName(mode)), mode);
  }
  EXPECT_EQ(names.size(), kMatchModeCount);
  EXPECT_EQ(matchModeName(MatchMode::SameContents), QStringLiteral("same-contents"));
  EXPECT_EQ(matchModeNamed(u"contents"), std::nullopt);
  EXPECT_EQ(matchModeNamed(u"7"), std::nullopt);
}

}  // namespace
}  // namespace tessaly
