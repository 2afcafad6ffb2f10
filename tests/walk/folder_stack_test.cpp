// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/folder_stack.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/host_path.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using platform::EntryStatus;
using platform::OpenFolder;
using testkit::TempTree;

// The stack may hold at most this many descriptors, while the chain is 30 levels deep, far more
// than that.
constexpr int kBudget = 4;
constexpr int kDepth = 30;

// Counts the entries of /proc/self/fd. The descriptor used to list them is counted too, but tests
// only compare differences.
int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size()); }

QString levelName(int depth) { return QStringLiteral("l%1").arg(depth); }

class FolderStackTest : public ::testing::Test {
 protected:
  // Builds top/l1/…/l30. The replacement test calls this again in each round to rebuild the chain
  // after folders have been moved.
  void SetUp() override {
    QString relative = QStringLiteral("top");
    for (int depth = 1; depth <= kDepth; ++depth) relative += u'/' + levelName(depth);
    tree.folder(relative);
  }

  QString pathAt(int depth) const {
    QString path = tree.path(QStringLiteral("top"));
    for (int d = 1; d <= depth; ++d) path += u'/' + levelName(d);
    return path;
  }

  // Opens the top and enters the chain down to kDepth, as a walk going down does.
  void descend() {
    // Level 0 is top. enter(depth, name, looked, &reason) opens a child of level depth against the
    // status looked up just before, and returns null with a reason on refusal.
    const auto top = std::make_shared<const OpenFolder>(OpenFolder::openRoot(pathAt(0)));
    EntryStatus status;
    ASSERT_TRUE(top->status(&status));
    stack.start(top, status, pathAt(0));
    for (int depth = 0; depth < kDepth; ++depth) {
      const QByteArray name = levelName(depth + 1).toUtf8();
      EntryStatus looked;
      ASSERT_TRUE(stack[depth].folder->entryStatus(name.constData(), &looked));
      QString reason;
      ASSERT_NE(stack.enter(depth, name.constData(), looked, &reason), nullptr) << reason.toStdString();
    }
  }

  // Leaves the levels below depth, as a walk coming back up does.
  void returnTo(int depth) {
    for (int d = kDepth; d > depth; --d) stack.leave(d);
  }

  TempTree tree;
  FolderStack stack{kBudget};
};

TEST_F(FolderStackTest, KeepsItsDescriptorsWithinTheBudgetAndOpensEveryUpperLevelAgainOnTheWayBack) {
  const int before = openDescriptors();
  descend();
  EXPECT_LE(openDescriptors() - before, kBudget);
  // After the descent, level 1 holds no descriptor. Only the lower levels stay open within the
  // budget.
  EXPECT_FALSE(stack[1].folder) << "an upper level gave its descriptor back";
  EXPECT_EQ(stack.pathOf(kDepth), pathAt(kDepth));

  for (int depth = kDepth - 1; depth >= 0; --depth) {
    returnTo(depth);
    // ensureOpen opens the level again as it is left. The inode must match what the path names
    // now, and the count must stay within the budget at every step.
    ASSERT_TRUE(stack.ensureOpen(depth)) << depth;
    EntryStatus now;
    ASSERT_TRUE(stack[depth].folder->status(&now));
    EntryStatus expected;
    ASSERT_TRUE(platform::pathStatus(pathAt(depth), &expected));
    EXPECT_EQ(now.inode, expected.inode) << depth;
    EXPECT_EQ(stack.pathOf(depth), pathAt(depth));
    EXPECT_LE(openDescriptors() - before, kBudget) << depth;
  }
}

TEST_F(FolderStackTest, AnUpperFolderReplacedWhileTheWalkIsBelowItIsNeverOpenedAgain) {
  struct Case {
    const char* name;
    std::function<void(const QString& folder, const QString& moved)> replace;
  };
  const Case cases[] = {
      {"another folder of the same name",
       [](const QString& folder, const QString&) { ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/l4/l5"))); }},
      {"a link to the folder itself",
       [](const QString& folder, const QString& moved) { ASSERT_TRUE(QFile::link(moved, folder)); }},
      {"nothing", [](const QString&, const QString&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    descend();
    const QString moved = tree.path(QStringLiteral("moved"));
    // l3 is moved away while the stack sits at level 30. Then the case puts a new folder, a link,
    // or nothing at the old path.
    ASSERT_TRUE(QDir().rename(pathAt(3), moved));
    c.replace(pathAt(3), moved);

    returnTo(5);
    EXPECT_FALSE(stack.ensureOpen(5));
    EXPECT_FALSE(stack[5].folder);
    // The lost marks cover l3 and every level below it that is still on the stack, but not l2.
    EXPECT_TRUE(stack[3].lost && stack[4].lost && stack[5].lost);
    EXPECT_FALSE(stack[2].lost);
    // Above the replaced folder the walk goes on.
    returnTo(2);
    EXPECT_TRUE(stack.ensureOpen(2));

    // Removes whatever the case left at l3's path, link or folder, and the moved chain, so the
    // next SetUp can rebuild.
    QFile::remove(pathAt(3));
    QDir(pathAt(3)).removeRecursively();
    QDir(moved).removeRecursively();
  }
}

TEST_F(FolderStackTest, EntersOnlyARealFolderThatIsStillTheOneLookedAt) {
  const auto top = std::make_shared<const OpenFolder>(OpenFolder::openRoot(pathAt(0)));
  EntryStatus topStatus;
  ASSERT_TRUE(top->status(&topStatus));
  stack.start(top, topStatus, pathAt(0));
  ASSERT_TRUE(QFile::link(pathAt(1), pathAt(0) + QStringLiteral("/shortcut")));
  EntryStatus looked;
  ASSERT_TRUE(top->entryStatus("l1", &looked));

  QString reason;
  // looked is l1's status, yet entering through the link is refused for being a link, before any
  // identity comparison.
  EXPECT_EQ(stack.enter(0, "shortcut", looked, &reason), nullptr);
  EXPECT_EQ(reason, QStringLiteral("it is a link, not a folder"));

  // Swapped between the look and the entering.
  ASSERT_TRUE(QDir().rename(pathAt(1), tree.path(QStringLiteral("moved"))));
  ASSERT_TRUE(QDir().mkdir(pathAt(1)));
  reason.clear();
  // After the swap, the name is a real folder but not the one that was looked at, so enter refuses
  // with the changed-folder reason.
  EXPECT_EQ(stack.enter(0, "l1", looked, &reason), nullptr);
  EXPECT_EQ(reason, changedFolderReason());
}

}  // namespace
}  // namespace tessaly
