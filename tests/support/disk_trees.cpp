// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/disk_trees.h"

#include <unistd.h>

#include <algorithm>

#include "platform/host_path.h"

namespace tessaly::testkit {
namespace {

constexpr qint64 kLinkedSize = 400'000;
// 2 << 30 is 2,147,483,648 bytes of length for a sparse file.
constexpr qint64 kSparseLength = qint64(2) << 30;
constexpr qint64 kHiddenSize = 5'000'001;
constexpr int kThousand = 1000;

}  // namespace

std::vector<DiskTreeCase> diskTreeCases() {
  return {
      {"hard links in one folder",
       [](TempTree& t) {
         t.file(QStringLiteral("a/x.bin"), kLinkedSize, 'x');
         // Both names share one inode, so their listed lengths add up to twice what the disk
         // holds.
         t.hardLink(QStringLiteral("a/x.bin"), QStringLiteral("a/y.bin"));
       }},
      {"hard links across two folders",
       [](TempTree& t) {
         t.file(QStringLiteral("a/x.bin"), kLinkedSize, 'x');
         // The second name lies in another branch, so a walk meets the same inode from two
         // folders.
         t.hardLink(QStringLiteral("a/x.bin"), QStringLiteral("b/deeper/y.bin"));
       }},
      {"a sparse file", [](TempTree& t) { t.sparseFile(QStringLiteral("a/disk.img"), kSparseLength); }},
      {"a one-byte file", [](TempTree& t) { t.file(QStringLiteral("a/one"), 1, 'x'); }},
      {"a thousand symbolic links",
       [](TempTree& t) {
         const QString target = t.file(QStringLiteral("a/target.txt"), 10, 'x');
         t.folder(QStringLiteral("links"));
         for (int n = 0; n < kThousand; ++n) {
           // Each link gets its own name, l0 to l999, and all of them point at the path that
           // file() returned.
           const QByteArray link = platform::encodePath(t.path(QStringLiteral("links/l%1").arg(n)));
           // symlink takes the target first and the new name second; a failed ASSERT here returns
           // only from this lambda.
           ASSERT_EQ(::symlink(platform::encodePath(target).constData(), link.constData()), 0);
         }
       }},
      {"a thousand hard links",
       [](TempTree& t) {
         t.file(QStringLiteral("a/f"), 50'000, 'x');
         for (int n = 0; n < kThousand; ++n)
           t.hardLink(QStringLiteral("a/f"), QStringLiteral("b/l") + QString::number(n));
       }},
      {"empty folders",
       [](TempTree& t) {
         t.folder(QStringLiteral("empty"));
         // Folders with no file in them add nothing to any length.
         t.folder(QStringLiteral("b/c"));
         t.file(QStringLiteral("a/x"), 5000, 'x');
       }},
      {"a hidden folder with a large file",
       [](TempTree& t) {
         // The large file sits under a folder whose name starts with a dot.
         t.file(QStringLiteral(".cache/big"), kHiddenSize, 'x');
         t.file(QStringLiteral("a/x"), 10, 'x');
       }},
  };
}

std::string diskTreeCaseName(const ::testing::TestParamInfo<DiskTreeCase>& info) {
  std::string name = info.param.what;
  // gtest accepts only letters, digits and underscores in test names, so spaces and hyphens become
  // underscores: "a one-byte file" becomes "a_one_byte_file".
  std::replace(name.begin(), name.end(), ' ', '_');
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

}  // namespace tessaly::testkit
