// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/marked_files.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Five gigabytes need more than 32 bits, both for one file and for the sum of two.
constexpr qint64 kFiveGigabytes = 5LL << 30;

struct Step {
  enum Kind { Toggle, Mark, Clear } kind;
  const char* path;
  std::optional<qint64> sizeNow;  // none: the file is not there
};

TEST(MarkedFilesTest, CountsOnlyWhatExistedWhenMarkedAndGivesBackExactlyThat) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    qint64 count;
    qint64 bytes;
    QStringList paths;
  } cases[] = {
      {"two files", {{Step::Toggle, "/a", 100}, {Step::Toggle, "/b", 20}}, 2, 120, {"/a", "/b"}},
      {"a file deleted before marking is marked, not counted",
       {{Step::Toggle, "/gone", std::nullopt}},
       0,
       0,
       {"/gone"}},
      {"and unmarking it changes nothing",
       {{Step::Toggle, "/a", 7}, {Step::Toggle, "/gone", std::nullopt}, {Step::Toggle, "/gone", std::nullopt}},
       1,
       7,
       {"/a"}},
      {"a file deleted after marking gives back what it added",
       {{Step::Toggle, "/a", 100}, {Step::Toggle, "/a", std::nullopt}},
       0,
       0,
       {}},
      {"a file that grew gives back what it added", {{Step::Toggle, "/a", 100}, {Step::Toggle, "/a", 900}}, 0, 0, {}},
      {"a file that appeared after marking is not taken off",
       {{Step::Toggle, "/late", std::nullopt}, {Step::Toggle, "/b", 5}, {Step::Toggle, "/late", 50}},
       1,
       5,
       {"/b"}},
      {"5 GB count as 5 GB",
       {{Step::Toggle, "/big", kFiveGigabytes}, {Step::Toggle, "/big2", kFiveGigabytes}},
       2,
       2 * kFiveGigabytes,
       {"/big", "/big2"}},
      {"marking order, a re-marked file at the end",
       {{Step::Toggle, "/c", 1},
        {Step::Toggle, "/a", 1},
        {Step::Toggle, "/b", 1},
        {Step::Toggle, "/c", 1},
        {Step::Toggle, "/c", 1}},
       3,
       3,
       {"/a", "/b", "/c"}},
      {"marking a marked file again keeps one entry",
       {{Step::Mark, "/a", 3}, {Step::Mark, "/a", 3}, {Step::Mark, "/b", 4}},
       2,
       7,
       {"/a", "/b"}},
      {"paths differing in case are two files", {{Step::Toggle, "/A", 1}, {Step::Toggle, "/a", 2}}, 2, 3, {"/A", "/a"}},
      {"clearing empties everything",
       {{Step::Toggle, "/a", 1}, {Step::Clear, "", {}}, {Step::Toggle, "/b", 2}},
       1,
       2,
       {"/b"}},
  };
  for (const auto& c : cases) {
    MarkedFiles marks;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        // The path alone builds the KnownFile, so only sizeNow decides whether this mark adds
        // anything.
        case Step::Toggle: marks.toggle({QString::fromUtf8(step.path)}, step.sizeNow); break;
        case Step::Mark: marks.mark({QString::fromUtf8(step.path)}, step.sizeNow); break;
        case Step::Clear: marks.clear(); break;
      }
    }
    EXPECT_EQ(marks.count(), c.count) << c.name;
    EXPECT_EQ(marks.bytes(), c.bytes) << c.name;
    EXPECT_EQ(marks.paths(), c.paths) << c.name;
    // Marks of files that did not exist still make the list non-empty, as the "/gone" case shows.
    EXPECT_EQ(marks.isEmpty(), c.paths.isEmpty()) << c.name;
    for (const QString& path : c.paths) EXPECT_TRUE(marks.contains(path)) << c.name;
  }
}

TEST(MarkedFilesTest, EachMarkKeepsWhatTheListingSawOfItsFileInTheOrderOfMarking) {
  MarkedFiles marks;
  const KnownFile b{QStringLiteral("/b"), {1, 22, 300, 4000}, 4096};
  const KnownFile a{QStringLiteral("/a"), {1, 11, 100, 2000}, 512};
  marks.toggle(b, 999);  // the size now does not replace what was listed
  marks.mark(a, 100);
  marks.mark({QStringLiteral("/b"), {1, 99, 1, 1}}, 1);  // marked already: the first listing stays
  // files() follows the order of marking, so "/b" comes before "/a".
  const std::vector<KnownFile> files = marks.files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path, b.path);
  EXPECT_EQ(files[0].snapshot, b.snapshot);
  EXPECT_EQ(files[0].allocatedBytes, 4096);
  EXPECT_EQ(files[1].snapshot, a.snapshot);
}

TEST(MarkedFilesTest, TheCounterTextTakesTheCountAndTheBytesInTheirPluralFormsWithSeparators) {
  MarkedFiles marks;
  // An empty prefix leaves only the counts.
  EXPECT_EQ(markedCounterText(QString(), marks), QStringLiteral("0 files 0 bytes"));
  marks.toggle({QStringLiteral("/one")}, 1);
  // At one, both nouns take the singular.
  EXPECT_EQ(markedCounterText(QString(), marks), QStringLiteral("1 file 1 byte"));
  marks.toggle({QStringLiteral("/one")}, 1);
  marks.toggle({QStringLiteral("/a")}, 1234567);
  // "/one" was unmarked above, so the count is 2. The bytes are 1234567 + 5368709120 = 5369943687,
  // shown with separators.
  marks.toggle({QStringLiteral("/b")}, kFiveGigabytes);
  EXPECT_EQ(markedCounterText(QStringLiteral("Marked for deletion: "), marks),
            QStringLiteral("Marked for deletion: 2 files 5,369,943,687 bytes"));
}

TEST(MarkedFilesTest, AFileIsFoundHiddenOrReadOnlyAndAMissingOneIsNot) {
  testkit::TempTree tree;
  EXPECT_EQ(currentFileSize(tree.file(QStringLiteral("plain.txt"), QByteArray(300, 'x'))), 300);
  // A dot file is still found.
  EXPECT_EQ(currentFileSize(tree.file(QStringLiteral(".hidden"), QByteArray(7, 'x'))), 7);
  const QString locked = tree.file(QStringLiteral("locked.txt"), QByteArray(11, 'x'));
  // A file the owner may only read still reports its size.
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));
  EXPECT_EQ(currentFileSize(locked), 11);
  // An empty file gives 0, which is distinct from a missing file's nullopt.
  EXPECT_EQ(currentFileSize(tree.file(QStringLiteral("empty"))), 0);
  EXPECT_EQ(currentFileSize(tree.path(QStringLiteral("missing.txt"))), std::nullopt);
}

}  // namespace
}  // namespace tessaly
