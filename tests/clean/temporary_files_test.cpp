// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clean/temporary_files.h"

#include <gtest/gtest.h>

#include "core/clean/linux_junk.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/pattern_lines.h"
#include "support/fake_host.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// A pattern line may carry a tab and a description after the pattern. A name matches when its
// extension equals the pattern's, ignoring case. "*.~*" is taken literally, so it matches only the
// extension "~*". "*" and a bare "foo.tmp" match nothing. The extension follows the last dot, so
// ".bak" and ".hidden.bak" match but "archive.tmp.gz" does not.
TEST(TemporaryFiles, ANameMatchesWhenItsExtensionEqualsAChosenPatternsIgnoringCase) {
  struct Case {
    const char* name;
    QStringList patterns;
    bool temporary;
  };
  const Case cases[] = {
      {"REPORT.TMP", {"*.tmp\tTMP File"}, true},
      {"report.tmp", {"*.TMP"}, true},
      {"NOTES.TMP1", {"*.tmp"}, false},
      {"archive.tmp.gz", {"*.tmp"}, false},
      {"X.~MP", {"*.~mp"}, true},
      {"X.~MP", {"*.~*"}, false},
      {"odd.~*", {"*.~*"}, true},
      {"README", {"*.tmp", "*"}, false},
      {".hidden.bak", {"*.bak"}, true},
      {".bak", {"*.bak"}, true},
      {"foo.tmp", {"foo.tmp"}, false},
      {"a.$$$", {"*.bak", "*.$$$"}, true},
      {"a.old", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own matcher from only that case's patterns.
    EXPECT_EQ(TemporaryFileMatcher(c.patterns).isThisFileTemporary(QString::fromUtf8(c.name)), c.temporary);
  }
}

// Whole-name rules: a trailing "~", a hidden name ending in .swp or .swo with a stem before it, a
// hidden ".~lock" name ending in "#", and the .part, .crdownload and .tmp endings. Case is
// ignored, so "video.PART" and ".draft.txt.SWO" count, while ".swp" with no stem and "core.c" do
// not.
TEST(LinuxJunk, WholeNamePatternsFindHiddenJunkTooAndIgnoreLetterCase) {
  const LinuxJunkMatcher matcher(linuxJunkPatternLines());
  struct Case {
    const char* name;
    bool junk;
  };
  const Case cases[] = {
      {"draft.txt~", true},
      {".bashrc~", true},
      {"~draft.txt", false},
      {".draft.txt.swp", true},
      {".draft.txt.SWO", true},
      {"draft.swp", false},
      {".swp", false},
      {".~lock.budget.ods#", true},
      {".~lock.budget.ods", false},
      {"video.mkv.part", true},
      {"video.PART", true},
      {"part.mkv", false},
      {"setup.crdownload", true},
      {"a.tmp", true},
      {"a.tmp.gz", false},
      {"core.c", false},
      {"core.", false},
      {"score", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder names a place that does not exist, so each of these answers rests on the name
    // alone.
    EXPECT_EQ(matcher.isJunk(QStringLiteral("/nowhere"), QString::fromUtf8(c.name)), c.junk);
  }
  // A core dump's name alone is not enough: the file must be one (here it does not exist).
  EXPECT_FALSE(matcher.isJunk(QStringLiteral("/nowhere"), QStringLiteral("core")));
  // "core.4242" is refused for the same reason as "core": no file at that path passes the content
  // check.
  EXPECT_FALSE(matcher.isJunk(QStringLiteral("/nowhere"), QStringLiteral("core.1234")));
  // A matcher built from no pattern lines reports itself empty.
  EXPECT_TRUE(LinuxJunkMatcher({}).isEmpty());
}

// With the fresh XDG tree nothing is stored, so the 13 built-in lines come back, each a pattern, a
// tab and a description. After a list of bare patterns is written to kTempFilesSection, the lines
// read back carry the descriptions "TMP File" and "FTS File".
TEST(TemporaryFiles, ThePatternsAreTheStoredListOrQuickCleansOwnThirteenWhenNeverStored) {
  const testkit::TempXdg xdg;
  const testkit::FakeFileTypes types;
  const QStringList lines = readQuickCleanPatternLines();
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines.first(), "*.bak\tBAK File");
  QStringList patterns;
  for (const QString& line : lines) patterns.append(patternOfLine(line));
  EXPECT_EQ(patterns, (QStringList{"*.bak", "*.chk", "*.da0", "*.db$", "*.ftg", "*.fts", "*.gid", "*.old", "*.tmp",
                                   "*.$$$", "*.---", "*.~mp", "*.~*"}));
  programSettings().writeList(kTempFilesSection, {"*.tmp", "*.fts"});
  EXPECT_EQ(readQuickCleanPatternLines(), (QStringList{"*.tmp\tTMP File", "*.fts\tFTS File"}));
}

}  // namespace
}  // namespace tessaly
