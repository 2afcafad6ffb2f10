// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <iostream>
#include <optional>

#include "core/common/removal_totals.h"
#include "core/deletion/known_file_removal.h"
#include "deletion/removal_fakes.h"
#include "platform/directory_reader.h"
#include "platform/listed_copy_link.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly {
namespace {

using testkit::listed;
using testkit::listedFiles;
using testkit::OnceBeforeAct;
using testkit::ProgressRecorder;
using testkit::TempTree;
using testkit::TempXdg;

// An owner and group that differ from the test's own, so a check can tell the copy's owner apart
// from the kept file's.
constexpr uid_t kOtherOwner = 4321;
constexpr gid_t kOtherGroup = 8765;
// 256 KiB is 262144 bytes.
constexpr qint64 kCopyBytes = 256 * 1024;  // several blocks, so the copy frees something

// Gives the path in the local 8-bit encoding that the POSIX calls below take.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// lstat describes a symlink itself rather than its target; when it fails, the test fails but a
// zeroed stat is still returned.
struct stat statusOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(encoded(path).constData(), &status), 0) << path.toStdString();
  return status;
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  // A missing file reads as "<missing>", so it never matches expected bytes, including an empty
  // expectation.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray randomBytes(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  // The fixed seed 7 makes every call give the same bytes, so a kept file and a copy built from
  // two calls of one size are identical.
  QRandomGenerator generator(7);
  for (char& byte : bytes) byte = char(generator.bounded(256));
  return bytes;
}

void append(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
}

// The names the run's temporary files would have, left behind.
QStringList temporaryNames(const QString& folder) {
  // Hidden and System are needed because these names start with a dot.
  return QDir(folder).entryList({QStringLiteral(".tessaly-link-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Where the file's first block lies on the disk, and whether the file system says it is shared.
struct FirstExtent {
  // The byte offset on the disk where the file's first extent lies.
  quint64 physical = 0;
  bool shared = false;
};

FirstExtent firstExtentOf(const QString& path) {
  const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  // The map is followed by room for one extent.
  alignas(struct fiemap) char buffer[sizeof(struct fiemap) + sizeof(struct fiemap_extent)] = {};
  auto* map = reinterpret_cast<struct fiemap*>(buffer);
  // FIEMAP_MAX_OFFSET maps the whole file, and FIEMAP_FLAG_SYNC flushes it first so the extents
  // have real disk addresses.
  map->fm_length = FIEMAP_MAX_OFFSET;
  map->fm_flags = FIEMAP_FLAG_SYNC;
  map->fm_extent_count = 1;
  // With room for a single extent the call returns at most one, so exactly one mapped extent is
  // the success case.
  const bool mapped = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0 && map->fm_mapped_extents == 1;
  ::close(fd);
  EXPECT_TRUE(mapped) << path.toStdString();
  // If the mapping failed, the zeroed buffer yields physical 0 and not shared.
  return {map->fm_extents[0].fe_physical, (map->fm_extents[0].fe_flags & FIEMAP_EXTENT_SHARED) != 0};
}

void setImmutable(const QString& path, bool immutable) {
  const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int flags = 0;
  ASSERT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
  // The current flags are read first, so setting or clearing the immutable bit keeps every other
  // flag.
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ASSERT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0);
  ::close(fd);
}

// Each test gets fresh XDG folders, so the removal totals start empty, along with its own
// temporary tree and progress recorder.
class LinkRunTest : public ::testing::Test {
 protected:
  TempXdg xdg;  // fresh totals
  TempTree tree;
  ProgressRecorder progress;

  // Links the copies to the kept file, all of one "Same contents" group.
  RemovalReport link(const QString& kept, const QStringList& copies, bool hardLinks) {
    // The kept file comes first in the one group, which is marked true.
    return link(listedFiles(copies), {{listedFiles(QStringList{kept} + copies), true}}, hardLinks);
  }
  RemovalReport link(const std::vector<KnownFile>& copies, const std::vector<CopyGroup>& groups, bool hardLinks) {
    RemovalOptions options;
    options.method = RemovalMethod::Link;
    // hardLinks says whether a hard link is accepted when the file system cannot share blocks.
    options.hardLinks = hardLinks;
    return removeKnownFiles(copies, groups, options, progress);
  }
};

// --- Shared blocks, on a file system that has them ---

class SharedBlocksTest : public LinkRunTest {
 protected:
  // Mounts a btrfs image with a sub-volume at "volume" and skips the test when that mount is not
  // possible.
  void SetUp() override {
    volume = tree.folder(QStringLiteral("volume"));
    mount.emplace(testkit::TestMount::btrfsWithSubVolume(tree.path(QStringLiteral("volume.img")), volume));
    if (!mount->mounted()) GTEST_SKIP() << mount->skipReason().toStdString();
  }
  QString file(const QString& name, const QByteArray& bytes) {
    const QString path = volume + u'/' + name;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
  }

  QString volume;
  std::optional<testkit::TestMount> mount;
};

TEST_F(SharedBlocksTest, ACloneKeepsTheCopysNameOwnerModeModificationTimeAndAttributesAndSharesTheKeptBlocks) {
  const QByteArray bytes = randomBytes(kCopyBytes);
  const QString kept = file("kept.bin", bytes);
  const QString copy = file("copy.bin", bytes);
  const QByteArray path = encoded(copy);
  ASSERT_EQ(::chown(path.constData(), kOtherOwner, kOtherGroup), 0);
  ASSERT_EQ(::chmod(path.constData(), 0640), 0);
  ASSERT_EQ(::setxattr(path.constData(), "user.origin", "camera", 6, 0), 0);
  // The access time is the run's own: it reads the copy to compare it.
  const struct timespec times[2] = {{1'000'000'000, 0}, {1'100'000'000, 987'654'321}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
  const struct stat before = statusOf(copy);

  const RemovalReport report = link(kept, {copy}, false);

  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
  EXPECT_EQ(report.removedFiles, 1);
  EXPECT_EQ(report.removedBytes, kCopyBytes);
  // st_blocks counts 512-byte units, so a fully allocated 256 KiB copy of 512 blocks frees 262144
  // bytes.
  EXPECT_EQ(report.freedBytes, qint64(before.st_blocks) * 512);
  const struct stat after = statusOf(copy);
  // The inode differs from the old copy's and from the kept file's, so a new file took the copy's
  // name and it is not a hard link.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_NE(after.st_ino, statusOf(kept).st_ino);
  EXPECT_EQ(after.st_uid, kOtherOwner);
  EXPECT_EQ(after.st_gid, kOtherGroup);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_mtim.tv_sec, times[1].tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, times[1].tv_nsec);
  char origin[16] = {};
  EXPECT_EQ(::getxattr(path.constData(), "user.origin", origin, sizeof origin), 6);
  EXPECT_STREQ(origin, "camera");
  EXPECT_EQ(contentsOf(copy), bytes);
  const FirstExtent copyExtent = firstExtentOf(copy), keptExtent = firstExtentOf(kept);
  // Both files start at the same physical extent and the file system marks it shared, which shows
  // the clone uses the kept file's blocks.
  EXPECT_EQ(copyExtent.physical, keptExtent.physical);
  EXPECT_TRUE(copyExtent.shared);
  // No temporary ".tessaly-link-*" name is left in the volume.
  EXPECT_TRUE(temporaryNames(volume).isEmpty());
  const RemovalTotals totals = readRemovalTotals();
  EXPECT_EQ(totals.linkedFiles, 1);
  EXPECT_EQ(totals.linkedBytes, kCopyBytes);

  // The files stay independent: a write to the clone is its own.
  append(copy, "edited");
  // After a write to the clone, the kept file still holds the original bytes.
  EXPECT_EQ(contentsOf(kept), bytes);
}

// Whatever happens between the clone and its rename over the copy, the copy's name still holds
// the very file it held, and the clone is gone.
TEST_F(SharedBlocksTest, AFailureBetweenTheCloneAndTheRenameLeavesTheCopyAsItWas) {
  struct Case {
    const char* name;
    std::function<void(const QString& kept, const QString& copy)> inject;
    std::function<void(const RemovalReport&, const QString& copy)> expect;
  };
  const Case cases[] = {
      {"the rename is refused", [](const QString&, const QString& copy) { setImmutable(copy, true); },
       [&](const RemovalReport& report, const QString& copy) {
         // The immutable bit is cleared before any assertion, because a failing ASSERT returns and
         // would leave a file the temporary tree cannot remove.
         setImmutable(copy, false);
         ASSERT_EQ(report.failed.size(), 1);
         EXPECT_EQ(report.failed.front().path, copy);
         EXPECT_FALSE(report.failed.front().reason.isEmpty());
         EXPECT_TRUE(progress.failures.last().startsWith("Couldn't link file - " + copy));
       }},
      {"the copy is written", [](const QString&, const QString& copy) { append(copy, "more"); },
       [](const RemovalReport& report, const QString& copy) { EXPECT_EQ(report.changed, QStringList{copy}); }},
      {"the kept copy is written", [](const QString& kept, const QString&) { append(kept, "more"); },
       [](const RemovalReport& report, const QString& copy) { EXPECT_EQ(report.changed, QStringList{copy}); }},
  };
  // n gives each case its own file names in the shared volume.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = randomBytes(kCopyBytes);
    const QString kept = file(QStringLiteral("kept%1").arg(n), bytes);
    const QString copy = file(QStringLiteral("copy%1").arg(n++), bytes);
    const struct stat before = statusOf(copy);
    const QString copyName = QFileInfo(copy).fileName();
    // Set up to run the case's change once, at the Link act on the copy's file name.
    const OnceBeforeAct inject(platform::Act::Link, encoded(copyName), [&] { c.inject(kept, copy); });

    const RemovalReport report = link(kept, {copy}, false);

    c.expect(report, copy);
    EXPECT_EQ(report.removedFiles, 0);
    EXPECT_EQ(report.freedBytes, 0);
    // The copy keeps its inode and its original bytes; the write cases only appended to it.
    EXPECT_EQ(statusOf(copy).st_ino, before.st_ino);
    EXPECT_TRUE(contentsOf(copy).startsWith(bytes));
    EXPECT_TRUE(temporaryNames(volume).isEmpty()) << temporaryNames(volume).join(' ').toStdString();
  }
}

// --- Hard links, where blocks cannot be shared ---

TEST_F(LinkRunTest, WithoutSharedBlocksACopyBecomesAHardLinkOnlyWhenThatWasAccepted) {
  // On a file system that shares blocks the copy would be cloned instead, so the hard-link path
  // cannot be tested there.
  if (platform::sharesBlocks(platform::OpenFolder::openReal(tree.root())))
    GTEST_SKIP() << "the temporary folder's file system shares blocks";
  for (const bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "not accepted");
    // Separate folders keep the two runs' files apart.
    const QString folder = accepted ? QStringLiteral("yes/") : QStringLiteral("no/");
    const QString kept = tree.file(folder + "kept.bin", kCopyBytes, 'k');
    const QString copy = tree.file(folder + "copy.bin", kCopyBytes, 'k');
    const struct stat before = statusOf(copy);

    const RemovalReport report = link(kept, {copy}, accepted);

    EXPECT_EQ(report.removedFiles, accepted ? 1 : 0);
    EXPECT_EQ(report.freedBytes, accepted ? qint64(before.st_blocks) * 512 : 0);
    EXPECT_EQ(statusOf(copy).st_ino, accepted ? statusOf(kept).st_ino : before.st_ino);
    // A hard-linked kept file has two names, so st_nlink is 2; without the link it stays 1.
    EXPECT_EQ(statusOf(kept).st_nlink, accepted ? 2u : 1u);
    EXPECT_EQ(contentsOf(copy), QByteArray(kCopyBytes, 'k'));
    if (!accepted) {
      ASSERT_EQ(report.failed.size(), 1);
      EXPECT_TRUE(report.failed.front().reason.contains("cannot share blocks"));
    }
  }
}

TEST_F(LinkRunTest, AHardLinkIsRefusedForAnotherOwnerOrModeAndAcrossFileSystems) {
  struct Case {
    const char* name;
    std::function<QString(const QString& folder)> makeCopy;  // returns the copy, same bytes as "kept"
    const char* reason;
    bool needsRoot;
  };
  std::optional<testkit::TestMount> other;
  const Case cases[] = {
      {"another owner",
       [&](const QString& folder) {
         const QString copy = tree.file(folder + "copy", 5000, 'k');
         EXPECT_EQ(::chown(encoded(copy).constData(), kOtherOwner, kOtherGroup), 0);
         return copy;
       },
       "owner, group or permissions", true},
      {"another mode",
       [&](const QString& folder) {
         const QString copy = tree.file(folder + "copy", 5000, 'k');
         EXPECT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));
         return copy;
       },
       "owner, group or permissions", false},
      {"another file system",
       [&](const QString& folder) {
         const QString mountPoint = tree.folder(folder + "mounted");
         // The tmpfs is 1 << 20 bytes, which is 1 MiB.
         other.emplace(testkit::TestMount::tmpfs(mountPoint, 1 << 20));
         // An empty path signals that the mount failed, and the assertion below then prints the
         // mount's skip reason.
         return other->mounted() ? tree.file(folder + "mounted/copy", 5000, 'k') : QString();
       },
       "another file system", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) {
      std::cout << "skipped \"" << c.name << "\": needs root\n";
      continue;
    }
    // The case name doubles as the name of its folder.
    const QString folder = QString::fromLatin1(c.name) + u'/';
    const QString kept = tree.file(folder + "kept", 5000, 'k');
    const QString copy = c.makeCopy(folder);
    ASSERT_FALSE(copy.isEmpty()) << other->skipReason().toStdString();
    const struct stat before = statusOf(copy);

    const RemovalReport report = link(kept, {copy}, true);

    ASSERT_EQ(report.failed.size(), 1);
    EXPECT_TRUE(report.failed.front().reason.contains(c.reason)) << report.failed.front().reason.toStdString();
    EXPECT_EQ(report.removedFiles, 0);
    EXPECT_EQ(statusOf(copy).st_ino, before.st_ino);
    // The kept file still has one name, so no link was made.
    EXPECT_EQ(statusOf(kept).st_nlink, 1u);
    // Checks the copy's own folder, which in the file system case is on the mount.
    EXPECT_TRUE(temporaryNames(QFileInfo(copy).path()).isEmpty());
  }
}

// --- Which copies are linked ---

TEST_F(LinkRunTest, ACopyIsLeftWhenItOrEveryKeptCopyChangedSinceTheListing) {
  struct Case {
    const char* name;
    bool sameContents;  // how the group was found
    char copyFill;      // the kept copy holds 'k'
    std::function<void(const QString& kept, const QString& copy)> change;
    bool copyChanged;  // else no kept copy holds its bytes
  };
  // If the copy itself changed, it is reported in changed. If the kept file changed, is gone or
  // never held the copy's bytes, the copy is reported in noMatchingCopy instead.
  const Case cases[] = {
      {"the copy grew", true, 'k', [](const QString&, const QString& copy) { append(copy, "more"); }, true},
      {"the copy is gone", true, 'k', [](const QString&, const QString& copy) { QFile::remove(copy); }, true},
      {"the kept copy grew", true, 'k', [](const QString& kept, const QString&) { append(kept, "more"); }, false},
      {"the kept copy is gone", true, 'k', [](const QString& kept, const QString&) { QFile::remove(kept); }, false},
      // A link gives the copy the kept bytes, so they are compared whatever found the group.
      {"found by name, other bytes", false, 'm', [](const QString&, const QString&) {}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = QStringLiteral("case%1/").arg(n++);
    const QString kept = tree.file(folder + "kept", 3000, 'k');
    const QString copy = tree.file(folder + "copy", 3000, c.copyFill);
    // The group is listed before the change, so the run compares against the state at listing
    // time.
    const std::vector<CopyGroup> groups = {{listedFiles({kept, copy}), c.sameContents}};
    const std::vector<KnownFile> copies = listedFiles({copy});
    // The inode is taken before the change, so the check below can show the copy was never
    // replaced.
    const ino_t copyInode = statusOf(copy).st_ino;
    c.change(kept, copy);

    const RemovalReport report = link(copies, groups, true);

    EXPECT_EQ(report.removedFiles, 0);
    EXPECT_EQ(report.changed, c.copyChanged ? QStringList{copy} : QStringList());
    EXPECT_EQ(report.noMatchingCopy, c.copyChanged ? QStringList() : QStringList{copy});
    // One case removes the copy, so its inode can be checked only when it still exists.
    if (QFile::exists(copy)) {
      EXPECT_EQ(statusOf(copy).st_ino, copyInode);
    }
  }
  EXPECT_TRUE(progress.failures.isEmpty()) << progress.failures.join(" | ").toStdString();
}

TEST_F(LinkRunTest, AGroupWhoseEveryCopyWasHandedOverKeepsItsFirstForTheOthersToShare) {
  const QString first = tree.file("a", 3000, 'k');
  const QString second = tree.file("b", 3000, 'k');
  const QString third = tree.file("c", 3000, 'k');
  const ino_t firstInode = statusOf(first).st_ino;
  const std::vector<KnownFile> all = listedFiles({first, second, third});

  // All three files are handed over; the first stays as it is and the other two are linked to it,
  // which gives 2 removed files.
  const RemovalReport report = link(all, {{all, true}}, true);

  EXPECT_EQ(report.removedFiles, 2);
  EXPECT_EQ(report.leftInPlace(), 0);
  EXPECT_EQ(statusOf(first).st_ino, firstInode);
  EXPECT_EQ(contentsOf(first), QByteArray(3000, 'k'));
  // Inodes are shared only with hard links; a clone on a file system that shares blocks gets its
  // own inode.
  if (!platform::sharesBlocks(platform::OpenFolder::openReal(tree.root()))) {
    EXPECT_EQ(statusOf(second).st_ino, firstInode);
    EXPECT_EQ(statusOf(third).st_ino, firstInode);
  }
}

}  // namespace
}  // namespace tessaly
