// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/last_copy_guard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "support/known_files.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Each case lists a, b and c (10 bytes of 'x' each) as group 0, removes some of them and may
// change c; losing holds the indexes of groups that would have no copy left. The group keeps a
// copy only while c stays as listed, so c being removed, gone, resized or replaced by 10 bytes of
// 'y' all yield {0}.
TEST(LastCopyGuard, AGroupLosesItsLastCopyWhenNoListedFileStaysAsItWas) {
  testkit::TempTree tree;
  const QString a = tree.file(QStringLiteral("a"), 10, 'x');
  const QString b = tree.file(QStringLiteral("b"), 10, 'x');
  const QString c = tree.file(QStringLiteral("c"), 10, 'x');
  struct Case {
    const char* name;
    QStringList removing;
    std::function<void()> before;
    std::vector<size_t> losing;
  };
  const Case cases[] = {
      {"one copy stays", {a, b}, [] {}, {}},
      {"every copy goes", {a, b, c}, [] {}, {0}},
      {"the copy that stays is gone", {a, b}, [&] { QFile::remove(c); }, {0}},
      {"the copy that stays has another size", {a, b}, [&] { tree.file(QStringLiteral("c"), 11, 'x'); }, {0}},
      {"the copy that stays was replaced by another file of its size",
       {a, b},
       [&] {
         QFile::remove(c);
         tree.file(QStringLiteral("c"), 10, 'y');
       },
       {0}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // c is rewritten as 10 bytes of 'x' before every case, which undoes the previous case's
    // change.
    tree.file(QStringLiteral("c"), 10, 'x');
    const std::vector<CopyGroup> groups = {{testkit::listedFiles({a, b, c}), true}};
    // The change comes after the group was listed, so the guard has to notice that c no longer
    // matches its listing.
    t.before();
    EXPECT_EQ(groupsLeftWithoutCopy(groups, testkit::listedFiles(t.removing)), t.losing);
  }
}

// Twelve groups of two copies, with a third copy in group 0, are all passed. The question names
// ten groups by their first file and counts the rest of each group ("2 more files" for group 0, "1
// more file" for the others). Groups 10 and 11 are not named and appear only as "and 2 more
// groups".
TEST(LastCopyGuard, TheQuestionNamesEachGroupAndCountsTheRestOfALongList) {
  std::vector<CopyGroup> groups;
  std::vector<size_t> all;
  for (int g = 0; g < 12; ++g) {
    groups.push_back({{{QStringLiteral("/data/%1/first").arg(g)}, {QStringLiteral("/data/%1/second").arg(g)}}});
    all.push_back(size_t(g));
  }
  groups[0].copies.push_back({QStringLiteral("/data/0/third")});
  const QString question = lastCopyQuestion(groups, all);
  EXPECT_TRUE(question.startsWith(QStringLiteral("Every file of these duplicate groups is about to be removed")));
  EXPECT_TRUE(question.contains(QStringLiteral("\n/data/0/first and 2 more files\n/data/1/first and 1 more file\n")));
  EXPECT_TRUE(question.contains(
      QStringLiteral("/data/9/first and 1 more file\nand 2 more groups\n\nRemove every copy anyway?")));
  EXPECT_FALSE(question.contains(QStringLiteral("/data/10/")));
}

}  // namespace
}  // namespace tessaly
