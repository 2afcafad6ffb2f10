// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/deletion/folder_refusals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/fake_host.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

const QString kRoot = QStringLiteral(
    "Cannot delete the root folder! To delete a folder including all files and sub-folders double click on the desired "
    "folder shown in the left panel.");
const QString kSystem = QStringLiteral("You cannot delete a system folder using Tessaly 99");
const QString kHome = QStringLiteral("You cannot delete your home folder using Tessaly 99");

TEST(FolderRefusals, RootsSystemFoldersAndTheHomeFolderAreRefusedInEverySpelling) {
  testkit::TempTree tree;
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  drives.add(QStringLiteral("/media/usb"), platform::DriveKind::Removable);
  const QString home = tree.folder("home");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home));
  ASSERT_TRUE(QFile::link(QStringLiteral("/usr"), tree.path("usr-link")));

  struct Case {
    QString folder;
    QString refusal;
  };
  const Case cases[] = {
      {QStringLiteral("/"), kRoot},
      {QStringLiteral("/media/usb"), kRoot},
      {QStringLiteral("/media/usb/"), kRoot},
      {QStringLiteral("/usr"), kSystem},
      {QStringLiteral("/var/lib"), kSystem},
      {QStringLiteral("/etc/../usr"), kSystem},
      {tree.path("usr-link"), kSystem},
      {home, kHome},
      {home + QStringLiteral("/"), kHome},
      // ".." after a link is the folder above its target.
      {tree.path("usr-link/share/.."), kSystem},
      // Below a system folder the safe harbor warning speaks instead.
      {QStringLiteral("/usr/share"), QString()},
      {QStringLiteral("/media/usb/photos"), QString()},
      {tree.folder("home/projects"), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(folderDeletionRefusal(c.folder), c.refusal) << c.folder.toStdString();
  // On a merged /usr, /lib is a link to /usr/lib: deleting /usr/lib deletes the system folder.
  const bool merged = QFileInfo(QStringLiteral("/lib")).canonicalFilePath() == QStringLiteral("/usr/lib");
  EXPECT_EQ(folderDeletionRefusal(QStringLiteral("/usr/lib")), merged ? kSystem : QString());
  qputenv("HOME", savedHome);
}

// An empty folder to mount on, outside any tree a test removes with all its contents: if the
// mount were still there, such a removal would reach into the folder shown.
class MountPoint {
 public:
  MountPoint() {
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/tessaly-mount-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = QFile::decodeName(pattern);
  }
  ~MountPoint() { ::rmdir(QFile::encodeName(path_).constData()); }
  const QString& path() const { return path_; }

 private:
  QString path_;
};

TEST(FolderRefusals, ARefusedFolderReachedThroughABindMountIsRefusedToo) {
  testkit::TempTree tree;
  testkit::FakeDriveTable drives;
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed);
  const QString home = tree.folder("home");
  tree.file("home/notes.txt", "n");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(home));
  struct Case {
    const char* name;
    QString source;
    QString refusal;
  };
  const Case cases[] = {{"a system folder", QStringLiteral("/etc"), kSystem}, {"the home folder", home, kHome}};
  for (const Case& c : cases) {
    const MountPoint target;
    ASSERT_FALSE(target.path().isEmpty());
    const testkit::TestMount mount = testkit::TestMount::bind(c.source, target.path());
    if (!mount.mounted()) GTEST_SKIP() << "no bind mount: " << mount.skipReason().toStdString();
    EXPECT_EQ(folderDeletionRefusal(target.path()), c.refusal) << c.name;
  }
  qputenv("HOME", savedHome);
}

}  // namespace
}  // namespace tessaly
