// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/pattern_lines.h"

#include <gtest/gtest.h>

#include "core/common/settings_store.h"
#include "support/fake_host.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

class StatFileLists : public ::testing::Test {
 protected:
  // The fake types know descriptions for .doc and .exe only, so other extensions must get a
  // made-up description.
  StatFileLists() {
    types.add(".doc", "application/msword", "Word document");
    types.add(".exe", "application/x-msdownload", "DOS/Windows executable");
  }
  testkit::TempXdg xdg;
  testkit::FakeFileTypes types;
};

// With nothing stored, both sections read as the same three defaults. The "stale" entry is
// replaced, not appended to. ".dll" has no known type, so its description is "DLL File".
TEST_F(StatFileLists, ReadAsTheThreeDefaultsWithDescriptionsUntilStored) {
  for (const char* section : {"Include", "Exclude"}) {
    QStringList list{"stale"};
    ReadStatFilesFromDisk(list, section);
    EXPECT_EQ(list, (QStringList{"*.doc\tWord document", "*.exe\tDOS/Windows executable", "*.dll\tDLL File"}));
  }
}

// Only the text before the tab is stored, as File1, File2 and so on. Reading builds the
// descriptions afresh: "*.exe" from the types, and "*.zz" as "ZZ File".
TEST_F(StatFileLists, StoreOnlyThePatternsAndAStoredEmptyListStaysEmpty) {
  WriteStatFilesToDisk({"*.exe\tOld description", "*.zz"}, "Include");
  EXPECT_EQ(programSettings().readString("Include", "File1", ""), "*.exe");
  EXPECT_EQ(programSettings().readString("Include", "File2", ""), "*.zz");
  QStringList list;
  ReadStatFilesFromDisk(list, "Include");
  EXPECT_EQ(list, (QStringList{"*.exe\tDOS/Windows executable", "*.zz\tZZ File"}));

  // An empty list stores Number = 0, which then reads back as empty rather than as the three
  // defaults.
  WriteStatFilesToDisk({}, "Include");
  EXPECT_EQ(programSettings().readInteger("Include", "Number", -1), 0);
  ReadStatFilesFromDisk(list, "Include");
  EXPECT_TRUE(list.isEmpty());
}

// A first flag of false is a cancelled picker and adds nothing, as do an empty pattern and "*.*".
// With the second flag true, the given lines are returned as they stand.
TEST(LinesOfChoice, AddNothingForACancelledPickerAnEmptyPatternOrAllFiles) {
  EXPECT_TRUE(linesOfChoice({false, false, "*.tmp", "Temporary", {}}).isEmpty());
  EXPECT_TRUE(linesOfChoice({true, false, "", "", {}}).isEmpty());
  EXPECT_TRUE(linesOfChoice({true, false, "*.*", "All", {}}).isEmpty());
  EXPECT_EQ(linesOfChoice({true, false, "*.tmp", "Temporary", {}}), QStringList{"*.tmp\tTemporary"});
  EXPECT_EQ(linesOfChoice({true, true, "", "", {"*.a\tA", "*.b\tB"}}), (QStringList{"*.a\tA", "*.b\tB"}));
}

}  // namespace
}  // namespace tessaly
