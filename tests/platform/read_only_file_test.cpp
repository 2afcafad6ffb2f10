// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/read_only_file.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/file_sync.h"
#include "support/temp_tree.h"

namespace tessaly::platform {
namespace {

using testkit::TempTree;

// 64 * 1024 = 65536 bytes, which is 16 blocks of 4096, so each file stores data on the device.
constexpr qint64 kStoredSize = 64 * 1024;

struct statfs fileSystemOf(const QString& path) {
  // The struct is zeroed first, so a failing call reports a failure and returns zeros rather than
  // leftover bytes.
  struct statfs fs {};
  EXPECT_EQ(::statfs(QFile::encodeName(path).constData(), &fs), 0);
  return fs;
}

// The file is opened read-only and asked where its data starts. The optional is empty when no
// place is known.
std::optional<quint64> firstPlaceOf(const QString& path) {
  ReadOnlyFile file;
  EXPECT_TRUE(file.open(path)) << path.toStdString();
  return file.firstPhysicalOffset();
}

TEST(FirstPhysicalOffset, FilesWrittenOutLieOnBlockBoundariesEachInItsOwnPlace) {
  TempTree tree;
  const QString one = tree.file(QStringLiteral("one.bin"), kStoredSize, 'a');
  const QString two = tree.file(QStringLiteral("two.bin"), kStoredSize, 'b');
  // Both files are synced before asking, so their data has been written out to the device.
  ASSERT_TRUE(syncToDisk(one));
  ASSERT_TRUE(syncToDisk(two));
  const struct statfs fs = fileSystemOf(one);
  const std::optional<quint64> placeOne = firstPlaceOf(one);
  // A file system that gives no place makes the test skip rather than fail, and the skip message
  // names its type in hexadecimal.
  if (!placeOne)
    GTEST_SKIP() << "the test folder's file system (type 0x" << std::hex << fs.f_type
                 << ") does not tell where a file lies";
  const std::optional<quint64> placeTwo = firstPlaceOf(two);
  ASSERT_TRUE(placeTwo);
  EXPECT_GT(*placeOne, 0u);  // a place on the device, not an offset in the file
  // Both places are whole multiples of the block size f_bsize: with 4096, a place of 8192 passes
  // and 8200 fails.
  EXPECT_EQ(*placeOne % quint64(fs.f_bsize), 0u);
  EXPECT_EQ(*placeTwo % quint64(fs.f_bsize), 0u);
  // Two files each holding their own data cannot start at the same place on the device.
  EXPECT_NE(*placeOne, *placeTwo);
}

TEST(FirstPhysicalOffset, AFileThatStoresNothingOrIsClosedHasNoPlace) {
  TempTree tree;
  EXPECT_FALSE(firstPlaceOf(tree.file(QStringLiteral("empty"))));
  // A default-constructed file was never opened, so it has no place.
  EXPECT_FALSE(ReadOnlyFile().firstPhysicalOffset());
}

TEST(FirstPhysicalOffset, AFileSystemThatDoesNotTellGivesNoPlace) {
  QTemporaryDir memory(QStringLiteral("/dev/shm/tessaly-test-XXXXXX"));
  // The test skips unless /dev/shm exists and really is tmpfs, because another file system there
  // could legitimately report places.
  if (!memory.isValid() || fileSystemOf(memory.path()).f_type != TMPFS_MAGIC)
    GTEST_SKIP() << "no tmpfs at /dev/shm to try";
  const QString path = memory.path() + QStringLiteral("/data.bin");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(QByteArray(kStoredSize, 'm')), kStoredSize);
  file.close();
  EXPECT_FALSE(firstPlaceOf(path));
}

}  // namespace
}  // namespace tessaly::platform
