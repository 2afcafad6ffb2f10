// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_walk.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <functional>

#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Records every callback the walk makes, so that after the run the test can check which paths were
// reached, finished, skipped as other mounts or not opened; onReached lets a test act on the tree
// while the walk is still inside it.
class RecordingWalkVisitor final : public FolderWalkVisitor {
 public:
  void entryReached(const ReachedEntry& entry) override {
    reached.append(entry.path);
    // The walk's size for each reached entry is kept because it shows a file from the swapped-in
    // folder: those hold 9 bytes, while the test's own files hold 1.
    sizes.append(entry.status.size);
    if (onReached) onReached(entry.path);
  }
  void folderDone(const ReachedEntry& folder) override { done.append(folder.path); }
  void otherMountReached(const QString& path) override { otherMounts.append(path); }
  void folderNotOpened(const QString& path, const QString& reason) override {
    // The path and reason are joined as "path: reason" so a check can match the reason by its
    // suffix.
    notOpened.append(path + QStringLiteral(": ") + reason);
  }

  QStringList reached, done, otherMounts, notOpened;
  QList<qint64> sizes;
  std::function<void(const QString&)> onReached;
};

TEST(FolderWalk, AnUpperFolderReplacedDuringTheRunIsReportedAndNothingInItsPlaceIsReached) {
  TempTree tree;
  // Forty nested levels under a limit of 48 descriptors means the walk cannot hold every level
  // open at once, so it meets the upper levels again after giving them back.
  constexpr int kDepth = 40;
  const QByteArray intruder = "not yours";
  // Several files a level, so some are listed after the level's sub-folder and reached on the way back.
  const QStringList names{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7"};
  QString relative = QStringLiteral("top");
  for (int level = 1; level <= kDepth; ++level) {
    relative += QStringLiteral("/l%1").arg(level);
    for (const QString& name : names) tree.file(relative + u'/' + name, "x");
  }
  const QString deepest = tree.path(relative);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  low.rlim_cur = 48;  // a handful of descriptors: the upper levels give theirs back
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  RecordingWalkVisitor visitor;
  visitor.onReached = [&](const QString& path) {
    // The swap runs once: on the first entry under the deepest level, and only while "moved" does
    // not exist yet.
    if (!path.startsWith(deepest) || QDir(tree.path(QStringLiteral("moved"))).exists()) return;
    // Moving top/l1 away and rebuilding top/l1/…/l10 with intruder files puts a different folder
    // at the very path the walk came down through.
    ASSERT_TRUE(QDir().rename(tree.path(QStringLiteral("top/l1")), tree.path(QStringLiteral("moved"))));
    for (const QString& name : names) tree.file(QStringLiteral("top/l1/l2/l3/l4/l5/l6/l7/l8/l9/l10/") + name, intruder);
  };
  const QString top = tree.path(QStringLiteral("top"));
  FolderWalk walk(
      visitor, [] {}, [] { return false; });
  walk.run(std::make_shared<const platform::OpenFolder>(platform::OpenFolder::openRoot(top)), top);
  // The limit is restored before any assertion, since a failing ASSERT returns early and would
  // leave the process with only 48 descriptors.
  setrlimit(RLIMIT_NOFILE, &saved);

  ASSERT_TRUE(QDir(tree.path(QStringLiteral("moved"))).exists());
  // A reached size of 9 can only come from an intruder file.
  EXPECT_FALSE(visitor.sizes.contains(intruder.size())) << "a file of the other folder was reached";
  ASSERT_FALSE(visitor.notOpened.isEmpty());
  EXPECT_TRUE(visitor.notOpened.first().endsWith(QStringLiteral(": ") + changedFolderReason()))
      << visitor.notOpened.first().toStdString();
  // The replaced top/l1 must not be reported as finished.
  EXPECT_FALSE(visitor.done.contains(tree.path(QStringLiteral("top/l1"))));
}

}  // namespace
}  // namespace tessaly
