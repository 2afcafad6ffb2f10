// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>

#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::TempTree;

struct Case {
  const char* path;  // below the tree
  bool isFile;
  int reason;
};

// The protected folders of these tests: data/keep/ (what lies directly in it) and data/all with
// everything below it, both written as the folders.txt of the user would hold them.
class SafeHarborIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"data/keep/sub", "data/all/sub/deeper", "data/free"}) tree.folder(folder);
    harbor.setFolderLists({tree.path("data/keep/"), tree.path("data/all*.*")}, true, {});
  }
  int reasonOf(const Case& c) {
    int reason = -1;
    const bool isProtected = harbor.isInExceptionList(tree.path(c.path), c.isFile, &reason);
    EXPECT_EQ(isProtected, reason > NotProtected) << c.path;
    return reason;
  }
  void expectReasons(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(reasonOf(c), c.reason) << c.path;
  }

  TempTree tree;
  SafeHarbor harbor{[] { return HostFolders{}; }};
};

TEST_F(SafeHarborIdentity, AFolderReachedThroughALinkIsProtectedAsTheFolderItIs) {
  ASSERT_TRUE(QFile::link(tree.path("data"), tree.path("shortcut")));
  ASSERT_TRUE(QFile::link(tree.path("data/keep/sub"), tree.path("into-keep")));
  expectReasons({
      {"shortcut/keep/x.txt", true, InstalledSoftwareReason},
      {"shortcut/keep", false, InstalledSoftwareReason},
      {"shortcut/keep/sub/x.txt", true, NotProtected},
      {"shortcut/all/sub/deeper/y.txt", true, InstalledSoftwareReason},
      {"shortcut/free/z.txt", true, NotProtected},
      // ".." after a link is the folder above the link's target, however the text reads.
      {"into-keep/../x.txt", true, InstalledSoftwareReason},
      {"into-keep/..", false, InstalledSoftwareReason},
  });
}

TEST_F(SafeHarborIdentity, AFolderReachedThroughABindMountIsProtectedAsTheFolderItShows) {
  const QString mounted = tree.folder("mnt");
  const testkit::TestMount mount = testkit::TestMount::bind(tree.path("data"), mounted);
  if (!mount.mounted()) GTEST_SKIP() << mount.skipReason().toStdString();
  // A bind mount of a folder inside data/all: the folders above it are the file system's.
  const testkit::TestMount inner = testkit::TestMount::bind(tree.path("data/all/sub"), tree.folder("inner"));
  ASSERT_TRUE(inner.mounted()) << inner.skipReason().toStdString();
  expectReasons({
      {"mnt/keep/x.txt", true, InstalledSoftwareReason},
      {"mnt//keep/./x.txt", true, InstalledSoftwareReason},
      {"mnt/keep", false, InstalledSoftwareReason},
      {"mnt/keep/sub/x.txt", true, NotProtected},
      {"mnt/all/sub/deeper/y.txt", true, InstalledSoftwareReason},
      {"mnt/free/z.txt", true, NotProtected},
      {"inner/x.txt", true, InstalledSoftwareReason},
      {"inner/deeper/x.txt", true, InstalledSoftwareReason},
      {"inner", false, InstalledSoftwareReason},
  });

  // Asked with the folder held open, its path no longer counts.
  const platform::OpenFolder keep = platform::OpenFolder::openRoot(tree.path("mnt/keep"));
  int reason = -1;
  EXPECT_TRUE(harbor.isInExceptionList(keep, tree.path("elsewhere/x.txt"), &reason));
  EXPECT_EQ(reason, InstalledSoftwareReason);
  const platform::OpenFolder free = platform::OpenFolder::openRoot(tree.path("mnt/free"));
  EXPECT_FALSE(harbor.isInExceptionList(free, tree.path("mnt/free/x.txt"), &reason));
}

TEST_F(SafeHarborIdentity, TheAnswerFollowsWhereAPathLeadsNowOnceTheLastAnswerIsForgotten) {
  ASSERT_TRUE(QFile::link(tree.path("data/keep"), tree.path("door")));
  expectReasons({{"door/x.txt", true, InstalledSoftwareReason}});
  // The link now leads to a free folder: once forgotten, the folder is looked at afresh.
  ASSERT_TRUE(QFile::remove(tree.path("door")));
  ASSERT_TRUE(QFile::link(tree.path("data/free"), tree.path("door")));
  harbor.forgetLastChecked();
  expectReasons({{"door/x.txt", true, NotProtected}});
}

}  // namespace
}  // namespace tessaly
