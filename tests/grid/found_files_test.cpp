// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/grid/found_files.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The names lie in shared blocks: each must come back exactly, however the blocks filled up,
// and a file's name must hold while more files are added after it.
TEST(FoundFilesNames, EveryNameComesBackExactlyWhileThousandsMoreAreAdded) {
  const QString longName(40000, u'x');  // more than a block of names holds
  // Lone surrogates stand for bytes that are not UTF-8; a pair is a character beyond 16 bits.
  const QString rawBytes = QStringLiteral("caf") + QChar(0xDCE9) + QChar(0xDCFF);
  const QString beyond16Bits = QString::fromUtf16(u"smile \U0001F600.txt");
  const QString blanks = QStringLiteral("  spaced  ");

  FoundFiles files;
  std::vector<QString> names;
  for (int i = 0; i < 20000; ++i) {
    switch (i % 500) {
      case 7: names.push_back(longName); break;
      case 11: names.push_back(QString()); break;
      case 13: names.push_back(rawBytes); break;
      case 17: names.push_back(beyond16Bits); break;
      case 19: names.push_back(blanks); break;
      default: names.push_back(QStringLiteral("file-%1.dat").arg(i));
    }
    files.add(QStringLiteral("/data/%1").arg(i / 100), names.back(), {}, {1, quint64(i) + 1, i, 0});
  }
  const FoundFile& first = files.files().front();
  const QStringView firstName = first.name();

  ASSERT_EQ(files.files().size(), names.size());
  for (quint32 i = 0; i < files.files().size(); ++i) {
    const FoundFile& file = files.files()[i];
    ASSERT_EQ(file.name(), names[i]) << "file " << i;
    ASSERT_EQ(file.inode, quint64(i) + 1);
    ASSERT_EQ(file.size, qint64(i));
  }
  EXPECT_EQ(&files.files().front(), &first);
  EXPECT_EQ(firstName, names.front());
  EXPECT_FALSE(files.files()[11].name().isNull());  // an empty name is an empty text, not a missing one
  EXPECT_EQ(files.fullPath(files.files()[13]), QStringLiteral("/data/0/") + rawBytes);

  // A copy outlives the listing it was made from: its names are its own.
  auto original = std::make_unique<FoundFiles>(files);
  const FoundFiles copy(*original);
  EXPECT_NE(copy.files()[7].name().data(), original->files()[7].name().data());
  original.reset();
  for (quint32 i = 0; i < copy.files().size(); ++i) ASSERT_EQ(copy.files()[i].name(), names[i]) << "file " << i;
}

// A folder row keeps its flag, type, sizes and device beside a file's: they share packed fields.
TEST(FoundFilesNames, AFolderRowAndFilesKeepTheirOwnFlagTypeSizesAndDevices) {
  FoundFiles files;
  const qint64 beyond32Bits = (qint64(1) << 40) + 5;
  files.addFolder(QStringLiteral("/a"), QStringLiteral("tree"), QStringLiteral("Folder of 3 files"), {7, 0, 0},
                  {2, 3, beyond32Bits, 99}, beyond32Bits + 4096);
  files.add(QStringLiteral("/a"), QStringLiteral("b.txt"), {8, 9, 10}, {quint64(-2), 4, 12, 100}, 4096);
  files.add(QStringLiteral("/a"), QStringLiteral("c.txt"), {}, {2, 5, 1, 1});  // the first device again

  const FoundFile& folder = files.files()[0];
  const FoundFile& file = files.files()[1];
  EXPECT_TRUE(folder.isFolder);
  EXPECT_FALSE(file.isFolder);
  EXPECT_EQ(files.typeText(folder), QStringLiteral("Folder of 3 files"));
  EXPECT_NE(files.typeText(file), files.typeText(folder));
  EXPECT_EQ(files.snapshot(folder), (platform::FileSnapshot{2, 3, beyond32Bits, 99}));
  EXPECT_EQ(folder.allocatedBytes, beyond32Bits + 4096);
  EXPECT_EQ(files.snapshot(file), (platform::FileSnapshot{quint64(-2), 4, 12, 100}));
  EXPECT_EQ(files.snapshot(files.files()[2]), (platform::FileSnapshot{2, 5, 1, 1}));
  EXPECT_EQ(file.writeStamp, 8u);
  EXPECT_EQ(file.accessStamp, 9u);
  EXPECT_EQ(file.creationStamp, 10u);
  EXPECT_EQ(files.folderText(file), QStringLiteral("/a"));
}

}  // namespace
}  // namespace tessaly
