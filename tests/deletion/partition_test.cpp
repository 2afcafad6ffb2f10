// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/partition.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "support/fake_protection_check.h"
#include "support/known_files.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::FakeProtectionCheck;
using testkit::pathsOf;

// Gives each file a snapshot that differs only in its second field, which counts 1, 2, 3 and on in
// list order, so a test can tell which listed entry a snapshot came from.
std::vector<KnownFile> named(const QStringList& paths) {
  std::vector<KnownFile> files;
  // files.size() is read before push_back, so the first path gets 1, the second 2, and so on.
  for (const QString& path : paths) files.push_back({path, {1, quint64(files.size() + 1), 10, 20}});
  return files;
}

TEST(Partition, ProtectedFilesGoToTheSafeHarborAndBothPanelsAreSortedWithoutRegardToCase) {
  FakeProtectionCheck check;
  check.protect("/usr/lib/libx.so", SystemFolderReason);
  check.protect("/home/ann/B.dll", ProtectedTypeReason);
  QList<int> examined;
  const std::vector<KnownFile> files =
      named({"/home/ann/c.txt", "/usr/lib/libx.so", "/home/ann/B.dll", "/home/ann/a.txt", "/home/ann/Bz.txt"});
  // The callback is handed an index for each file the partition examines.
  const Partition p = partitionFiles(files, check, [&](int n) { examined.append(n); });
  // 'B' (0x42) sorts before 'a' (0x61) by code, so a case-sensitive sort would put "Bz.txt" first;
  // a.txt, Bz.txt, c.txt shows that case is ignored.
  EXPECT_EQ(pathsOf(p.toDelete), (QStringList{"/home/ann/a.txt", "/home/ann/Bz.txt", "/home/ann/c.txt"}));
  EXPECT_EQ(pathsOf(p.protectedFiles), (QStringList{"/home/ann/B.dll", "/usr/lib/libx.so"}));
  // Each file keeps what the listing saw of it.
  EXPECT_EQ(p.protectedFiles.back().snapshot, files[1].snapshot);
  // Every file is reported, protected ones too, with its index in the input order rather than the
  // sorted order.
  EXPECT_EQ(examined, (QList<int>{0, 1, 2, 3, 4}));
}

TEST(Partition, TheReasonNamesTheSafeHarborRuleOrSaysTheUserMovedTheFile) {
  FakeProtectionCheck check;
  check.protect("/usr/bin/tool", SystemFolderReason);
  check.protect("/opt/app/run", SearchPathReason);
  check.protect("/srv/x.cfg", InstalledSoftwareReason);
  check.protect("/home/ann/a.dll", ProtectedTypeReason);
  // The four folder and type rules share this wording and differ only in the rule's own text at
  // the end.
  const QString since = QStringLiteral("\" is on the Safe Harbor List since the folder that it is stored in is ");
  struct Case {
    QString path, expected;
  } cases[] = {
      {"/usr/bin/tool", "This file \"/usr/bin/tool" + since + exceptionReasonText(SystemFolderReason)},
      {"/opt/app/run", "This file \"/opt/app/run" + since + exceptionReasonText(SearchPathReason)},
      {"/srv/x.cfg", "This file \"/srv/x.cfg" + since + exceptionReasonText(InstalledSoftwareReason)},
      {"/home/ann/a.dll", "This file \"/home/ann/a.dll" + since + exceptionReasonText(ProtectedTypeReason)},
      {"/home/ann/moved.txt",
       "This file \"/home/ann/moved.txt\" is on the Safe Harbor List because you moved it here."},
  };
  // "/home/ann/moved.txt" was never given to the fake check, so it falls to the wording for a file
  // the user moved.
  for (const Case& c : cases) EXPECT_EQ(protectionReasonMessage(c.path, check), c.expected);
}

TEST(Partition, AFileReachedThroughALinkedFolderIsProtectedLikeItsRealPlace) {
  testkit::TempTree tree;
  const QString real = tree.file("system/lib/libx.so", "x");
  tree.folder("home");
  // home/sys becomes a link to system/lib, so viaLink reaches the same file as real by another
  // path.
  ASSERT_TRUE(QFile::link(tree.path("system/lib"), tree.path("home/sys")));
  const QString viaLink = tree.path("home/sys/libx.so");
  const QString ordinary = tree.file("home/notes.txt", "n");
  SafeHarbor harbor([] { return HostFolders{}; });
  // The pattern names the link-free folder of real, so viaLink can only match it once its links
  // are resolved.
  harbor.setFolderLists({QFileInfo(real).canonicalPath() + QStringLiteral("/*.*")}, true, {});

  // An empty progress callback is passed here; the partition must run without one.
  const Partition p = partitionFiles(named({viaLink, ordinary}), harbor, {});
  EXPECT_EQ(pathsOf(p.protectedFiles), QStringList{viaLink});
  EXPECT_EQ(pathsOf(p.toDelete), QStringList{ordinary});
  // A match on these folder lists is reported as the installed-software rule.
  EXPECT_TRUE(protectionReasonMessage(viaLink, harbor).endsWith(exceptionReasonText(InstalledSoftwareReason)));
}

TEST(Partition, AFileOfAFolderHeldOpenIsProtectedAsThatFolderWhereverItsPathLeadsNow) {
  testkit::TempTree tree;
  tree.file("system/lib/libx.so", "x");
  tree.folder("home/free");
  ASSERT_TRUE(QFile::link(tree.path("system/lib"), tree.path("home/sys")));
  SafeHarbor harbor([] { return HostFolders{}; });
  harbor.setFolderLists({QFileInfo(tree.path("system/lib")).canonicalFilePath() + QStringLiteral("/")}, true, {});
  // The folder is opened through the link while the link still leads to system/lib.
  const platform::OpenFolder held = platform::OpenFolder::openRoot(tree.path("home/sys"));
  // The link is turned to a free folder after the folder was opened.
  ASSERT_TRUE(QFile::remove(tree.path("home/sys")));
  ASSERT_TRUE(QFile::link(tree.path("home/free"), tree.path("home/sys")));
  // Asked through the folder it holds open, the check follows that folder, which is still
  // system/lib, and finds it protected.
  EXPECT_EQ(protectionReasonOf(held, tree.path("home/sys/libx.so"), harbor), InstalledSoftwareReason);
  // By path alone the link is resolved anew and now leads to home/free, which no rule covers.
  EXPECT_EQ(protectionReasonOf(tree.path("home/sys/libx.so"), harbor), NotProtected);
}

}  // namespace
}  // namespace tessaly
