// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMenu>
#include <QPushButton>
#include <QSet>

#include "core/deletion/last_copy_guard.h"
#include "dup_window_fixture.h"
#include "ui/grid/marked_grid.h"

namespace tessaly::testkit {
namespace {

// Every file's time is this base plus its own offset, so the offsets alone set the order.
constexpr qint64 kSomeDay = 1600000000;  // in 2020: the grid's dates begin in 1980

struct TreeFile {
  const char* path;
  qint64 size;  // one group per size
  qint64 writeSeconds;
};

// Three groups, listed by name and then by date; no two files of a group share a write time.
const TreeFile kFiles[] = {
    {"a/m1", 100, 1000000}, {"b/k1", 100, 2000000}, {"c/z1", 100, 3000000}, {"a/2", 200, 5000000},
    {"b/2", 200, 4000000},  {"bb/3", 300, 6000000}, {"c/3", 300, 8000000},  {"c/sub/3", 300, 7000000},
};

// Eight files filled with 'x' make each size one group with equal contents. SetUp builds them and
// runs a same-contents search, so every test starts with three groups in the grid.
class KeepOneCopyWindowTest : public DupWindowTest {
 protected:
  void SetUp() override {
    for (const TreeFile& f : kFiles) {
      tree.file(QString::fromUtf8(f.path), f.size, 'x');
      // Both times get the same value, so whichever one the window sorts by, the order is the
      // same.
      tree.setTimes(QString::fromUtf8(f.path), kSomeDay + f.writeSeconds, kSomeDay + f.writeSeconds);
    }
    open(true);
    search(MatchMode::SameContents);
  }

  QAction* keepAction(const QString& caption) const {
    // Captions are compared with their '&' mnemonic; the function returns nullptr if none matches.
    for (QAction* action : window->KeepOne1->menu()->actions()) {
      if (action->text() == caption) return action;
    }
    return nullptr;
  }

  QSet<QString> markedFiles() const {
    QSet<QString> relative;
    // Drops the root and its separator, for example root + "/c/sub/3" becomes "c/sub/3".
    for (const QString& path : window->grid->marks().paths()) relative.insert(path.mid(tree.root().size() + 1));
    return relative;
  }
};

TEST_F(KeepOneCopyWindowTest, EachKeepRuleMarksAllButOneFileOfEachGroup) {
  ASSERT_EQ(rowPaths().size(), 8);
  struct Case {
    const char* caption;
    const char* folder;  // answered to the folder dialog, below the tree
    QSet<QString> marked;
  };
  // Worked cases, with keeper and marked files per group. "First": keeps b/k1 (k1 < m1 < z1), b/2
  // (earlier date) and bb/3. Folder c: keeps c/z1 and c/sub/3 (the first listed in c), and marks
  // nothing in the 200 group, which has no copy in c.
  const Case cases[] = {
      {"Keep the &first listed", "", {"a/m1", "c/z1", "a/2", "c/sub/3", "c/3"}},
      {"Keep the &newest", "", {"a/m1", "b/k1", "b/2", "bb/3", "c/sub/3"}},
      {"Keep the &oldest", "", {"b/k1", "c/z1", "a/2", "c/sub/3", "c/3"}},
      {"Keep the one in a f&older...", "c", {"a/m1", "b/k1", "bb/3", "c/3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    QAction* action = keepAction(QString::fromUtf8(c.caption));
    ASSERT_NE(action, nullptr);
    // An empty folder means no folder dialog is scripted for that rule.
    if (*c.folder) dialogs.chooseText(tree.path(QString::fromUtf8(c.folder)));
    action->trigger();
    EXPECT_EQ(markedFiles(), c.marked);
    EXPECT_TRUE(window->btDelete->isEnabled());
  }

  // Cancelling the folder dialog leaves the marks as they were.
  dialogs.chooseText(QString());
  keepAction(QStringLiteral("Keep the one in a f&older..."))->trigger();
  EXPECT_EQ(markedFiles(), cases[3].marked);
}

TEST_F(KeepOneCopyWindowTest, TheDeletionWindowGetsTheGroupsOfTheMarkedFiles) {
  // With every file marked, each of the three groups would lose all its copies, so all three
  // indices come back.
  window->grid->markAll();
  window->grid->handOver();
  ASSERT_EQ(desktop.deletions.size(), 1u);
  std::vector<CopyGroup> handed = desktop.deletions.back().copyGroups;
  ASSERT_EQ(handed.size(), 3u);
  // The window's groups were found by their contents.
  for (const CopyGroup& group : handed) EXPECT_TRUE(group.sameContents);
  EXPECT_EQ(groupsLeftWithoutCopy(handed, window->grid->marks().files()), (std::vector<size_t>{0, 1, 2}));

  // Keeping the newest leaves one unmarked file per group, so no group is left without a copy.
  keepAction(QStringLiteral("Keep the &newest"))->trigger();
  window->grid->handOver();
  ASSERT_EQ(desktop.deletions.size(), 2u);
  handed = desktop.deletions.back().copyGroups;
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_TRUE(groupsLeftWithoutCopy(handed, window->grid->marks().files()).empty());
}

TEST_F(KeepOneCopyWindowTest, OnlyTheDuplicatesWindowOffersIt) {
  EXPECT_TRUE(window->KeepOne1->isVisible());
  // open(false) replaces the window with a hogs window, which must hide the menu.
  open(false);
  EXPECT_FALSE(window->KeepOne1->isVisible());
}

}  // namespace
}  // namespace tessaly::testkit
