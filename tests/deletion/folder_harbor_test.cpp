// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_harbor.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Keeps the harbor's own order of its inside entries, so tests compare order as well as content.
QStringList entryTexts(const FolderHarbor& harbor) {
  QStringList texts;
  for (const InnerEntry& inner : harbor.entriesInside()) texts.append(inner.entry);
  return texts;
}

class FolderHarborTest : public ::testing::Test {
 protected:
  // via-link is a second spelling of data. This lets entries be written through a link while the
  // folder is given by its real path.
  void SetUp() override {
    for (const char* folder : {"data/keep", "data/all/sub", "data/free"}) tree.folder(folder);
    ASSERT_TRUE(QFile::link(tree.path("data"), tree.path("via-link")));
  }
  // Passes the folder as written together with its resolved path. The saved entries fill the first
  // list and the other two lists are left empty.
  FolderHarbor harborFor(const QString& folder, const QStringList& saved) {
    return FolderHarbor(folder, platform::resolvedPath(folder), HarborLists{saved, {}, {}});
  }
  TempTree tree;
};

TEST_F(FolderHarborTest, AnEntryWrittenThroughALinkIsKeptInsideTheFolderItNames) {
  FolderHarbor harbor = harborFor(tree.path("data"), {tree.path("via-link/keep/"), tree.path("via-link/all*.*")});
  EXPECT_EQ(entryTexts(harbor), (QStringList{tree.path("via-link/all/*.*"), tree.path("via-link/keep/")}));
  EXPECT_TRUE(harbor.keepsFile(tree.path("data/keep/x.txt")));
  EXPECT_TRUE(harbor.keepsFile(tree.path("data/all/sub/y.txt")));
  EXPECT_TRUE(harbor.keepsFolder(tree.path("data/all/sub")));
  EXPECT_FALSE(harbor.keepsFile(tree.path("data/free/z.txt")));
  EXPECT_FALSE(harbor.keepsFile(tree.path("data/w.txt")));
  // With an open folder given, that folder decides, not the path text: x.txt under "anywhere" is
  // kept because the folder opened is data/keep.
  EXPECT_TRUE(harbor.keepsFile(platform::OpenFolder::openRoot(tree.path("data/keep")), tree.path("anywhere/x.txt")));
  EXPECT_FALSE(harbor.keepsFile(platform::OpenFolder::openRoot(tree.path("data/free")), tree.path("data/free/z")));
}

// Each of these entries names a folder above data/all or data/all itself. None becomes an inside
// entry, and nothing inside data/all is kept.
TEST_F(FolderHarborTest, AnEntryAboveTheFolderOrTheFolderItselfIsForTheWarningAlone) {
  for (const QString& entry : {tree.path("via-link*.*"), tree.path("via-link/all/"), tree.path("data/all*.*")}) {
    FolderHarbor harbor = harborFor(tree.path("data/all"), {entry});
    EXPECT_TRUE(harbor.entriesInside().isEmpty()) << entry.toStdString();
    EXPECT_FALSE(harbor.keepsFile(tree.path("data/all/x.txt"))) << entry.toStdString();
    EXPECT_FALSE(harbor.keepsFile(tree.path("data/all/sub/x.txt"))) << entry.toStdString();
  }
}

// mnt shows data through a bind mount. Entries written with data paths must still keep the files
// reached through mnt. The test is skipped when the mount cannot be made.
TEST_F(FolderHarborTest, AFolderRunThroughABindMountKeepsWhatTheEntriesProtect) {
  const QString mounted = tree.folder("mnt");
  const testkit::TestMount mount = testkit::TestMount::bind(tree.path("data"), mounted);
  if (!mount.mounted()) GTEST_SKIP() << mount.skipReason().toStdString();
  FolderHarbor harbor = harborFor(mounted, {tree.path("data/keep/"), tree.path("data/all*.*")});
  EXPECT_EQ(entryTexts(harbor), (QStringList{tree.path("data/all/*.*"), tree.path("data/keep/")}));
  EXPECT_TRUE(harbor.keepsFile(tree.path("mnt/keep/x.txt")));
  EXPECT_TRUE(harbor.keepsFile(tree.path("mnt/all/sub/y.txt")));
  EXPECT_TRUE(harbor.keepsFolder(tree.path("mnt/all")));
  EXPECT_FALSE(harbor.keepsFile(tree.path("mnt/free/z.txt")));
}

}  // namespace
}  // namespace tessaly
