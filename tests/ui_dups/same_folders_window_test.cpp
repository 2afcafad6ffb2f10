// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "core/search/keep_one_copy.h"
#include "dup_window_fixture.h"
#include "ui/grid/marked_grid.h"

namespace tessaly::testkit {
namespace {

// Three groups of copied folders: "a" and "b"; their "inner" folders with a copy in "c"; "x"
// and "y".
class SameFoldersWindowTest : public DupWindowTest {
 protected:
  void SetUp() override {
    for (const QString& top : {QStringLiteral("a"), QStringLiteral("b")}) {
      tree.file(top + QStringLiteral("/song.ogg"), 4000, 's');
      tree.file(top + QStringLiteral("/inner/cover.jpg"), 1000, 'c');
    }
    tree.file(QStringLiteral("c/inner/cover.jpg"), 1000, 'c');
    tree.file(QStringLiteral("c/other"), 1, 'o');
    for (const QString& top : {QStringLiteral("x"), QStringLiteral("y")})
      tree.file(top + QStringLiteral("/f"), 10, 'f');
    open(true);
    search(MatchMode::SameFolders);
  }

  void markRows(const QStringList& relative) {
    for (const QString& path : relative) window->MarkThisFile(rowOf(path));
  }

  // The folders handed to the folder deletion, relative to the tree.
  QStringList handedFolders() const {
    QStringList relative;
    for (const QString& folder : desktop.folderDeletions) relative.append(folder.mid(tree.root().size() + 1));
    return relative;
  }
};

TEST_F(SameFoldersWindowTest, RowsAreTheFoldersEachCountingWhatItHolds) {
  QStringList expected;
  for (const char* folder : {"a", "b", "a/inner", "b/inner", "c/inner", "x", "y"})
    expected.append(tree.path(QString::fromUtf8(folder)));
  EXPECT_EQ(rowPaths(), expected);
  EXPECT_EQ(window->pnlSel->text(), QStringLiteral("7 duplicate folders found"));
  EXPECT_FALSE(window->btCompare->isVisible());
  window->MarkThisFile(rowOf(QStringLiteral("a")));
  // The counter counts the folder's files, not the folder's own entry.
  EXPECT_EQ(window->grid->counterText(), QStringLiteral("1 file 5,000 bytes"));
}

TEST_F(SameFoldersWindowTest, CleanGoesToTheFolderDeletionAndAsksBeforeAGroupLosesEveryFolder) {
  markRows({QStringLiteral("a"), QStringLiteral("x")});
  window->btDelete->click();
  EXPECT_EQ(handedFolders(), (QStringList{QStringLiteral("a"), QStringLiteral("x")}));
  EXPECT_TRUE(dialogs.texts().isEmpty());
  EXPECT_TRUE(desktop.deletions.empty());

  // Every folder of a group marked: the question defaults to No, and No hands over nothing.
  desktop.folderDeletions.clear();
  markRows({QStringLiteral("b")});
  dialogs.answer(Answer::No);
  window->btDelete->click();
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown().front().defaultAnswer, Answer::No);
  EXPECT_TRUE(dialogs.shown().front().text.contains(tree.path(QStringLiteral("a"))));
  EXPECT_FALSE(dialogs.shown().front().text.contains(tree.path(QStringLiteral("x"))));
  EXPECT_TRUE(handedFolders().isEmpty());

  dialogs.answer(Answer::Yes);
  window->btDelete->click();
  EXPECT_EQ(handedFolders(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x")}));
}

TEST_F(SameFoldersWindowTest, AFolderThatIsGoneOrInsideAMarkedOneKeepsNoCopy) {
  const FileTable& table = window->grid->table();
  const auto marked = [this](std::initializer_list<const char*> relative) {
    QStringList paths;
    for (const char* path : relative) paths.append(tree.path(QString::fromUtf8(path)));
    return [paths](const QString& path) { return paths.contains(path); };
  };
  const qsizetype innerGroup = rowOf(QStringLiteral("a/inner"));
  EXPECT_TRUE(folderGroupsLeftWithoutCopy(table, window->groupStarts(), marked({"a", "c/inner"})).empty());
  // "b/inner", the one left unmarked, goes with "b".
  EXPECT_EQ(folderGroupsLeftWithoutCopy(table, window->groupStarts(), marked({"b", "a/inner", "c/inner"})),
            (std::vector<qsizetype>{innerGroup}));
  // The folder kept moved away and another made in its place: nothing of the group would stay.
  ASSERT_TRUE(QDir(tree.root()).rename(QStringLiteral("y"), QStringLiteral("y moved")));
  tree.folder(QStringLiteral("y"));
  EXPECT_EQ(folderGroupsLeftWithoutCopy(table, window->groupStarts(), marked({"x"})),
            (std::vector<qsizetype>{rowOf(QStringLiteral("x"))}));
}

}  // namespace
}  // namespace tessaly::testkit
