// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QStandardPaths>
#include <cstdlib>

#include "archive/zip_test_helpers.h"
#include "core/archive/zip_reader.h"
#include "core/archive/zip_writer.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// Files of kMebibyte - 1, kMebibyte and kMebibyte + 1 bytes (1,048,575 to 1,048,577) fall just
// under, exactly at and just over this length.
constexpr qint64 kMebibyte = 1 << 20;
constexpr qint64 kFirstTime = 981'173'106;  // 3 February 2001

// What each file must come back as after extraction: its absolute path, its contents, its
// permission bits and its write time in seconds.
struct Original {
  QString path;
  QByteArray bytes;
  quint32 permissions;
  qint64 writeSeconds;
};

// Files of every kind the window meets: empty, around the piece length, larger than all the
// pieces it holds at once (compressible and not), names that are not UTF-8, and more small
// files than it takes at once on a machine of a few cores.
std::vector<Original> variedTree(TempTree& tree) {
  std::vector<std::pair<QString, QByteArray>> files = {
      {"empty", {}},
      {"one.txt", "1"},
      {"piece-short.txt", varyingText(kMebibyte - 1, 1)},
      {"piece.txt", varyingText(kMebibyte, 2)},
      {"piece-long.txt", varyingText(kMebibyte + 1, 3)},
      {"large/text.log", varyingText(9 * kMebibyte + 12345, 4)},
      {"large/noise.bin", randomBytes(3 * kMebibyte + 1)},
      {platform::decodePath(QByteArray("caf\xE9.txt")), "latin"},
      {platform::decodePath(QByteArray("d\xFF/inner.txt")), varyingText(5000, 5)},
  };
  // Sizes run from 0 to 2999 bytes. File 100 gets 100 * 37 % 3000 = 700 bytes, and file 0 is
  // empty.
  for (int i = 0; i < 300; ++i)
    files.push_back({QStringLiteral("small/f%1.txt").arg(i), varyingText(i * 37 % 3000, i)});
  const quint32 modes[] = {0644, 0600, 0755, 0444};
  std::vector<Original> made;
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& [name, bytes] = files[i];
    // Each file gets its own write time, 61 seconds after the file before it. Modes cycle by
    // index, so the sixth file (i = 5) gets 0600.
    Original original{tree.file(name, bytes), bytes, modes[i % 4], kFirstTime + qint64(i) * 61};
    // Access and write time are set to the same value.
    tree.setTimes(name, original.writeSeconds, original.writeSeconds);
    EXPECT_EQ(chmod(platform::encodePath(original.path).constData(), original.permissions), 0);
    made.push_back(original);
  }
  return made;
}

TEST(ZipRoundTrip, AnArchiveDeflatedOnEveryCorePassesUnzipAndRestoresEveryFileExactly) {
  TempTree tree;
  const std::vector<Original> originals = variedTree(tree);
  TempTree archiveFolder;
  const QString archivePath = archiveFolder.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, "round trip");
  QString reason;
  for (const Original& original : originals)
    ASSERT_EQ(queue(writer, original.path, &reason), AddResult::Queued) << reason.toStdString();
  const CommitResult saved = writer.commit(nullptr);
  // The message is built only when the assertion fails, so first() is reached only while failed
  // holds an entry.
  ASSERT_TRUE(saved.failed.isEmpty()) << saved.failed.first().reason.toStdString();
  ASSERT_EQ(saved.archived.size(), qsizetype(originals.size()));

  TempTree out;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, &reason)) << reason.toStdString();
  QuietExtraction quiet;
  ASSERT_TRUE(reader.extractAll(out.root(), quiet).complete()) << quiet.failed.join('\n').toStdString();
  for (const Original& original : originals) {
    SCOPED_TRACE(original.path.toStdString());
    // The archive keeps each file's absolute path, so the file is restored under the output root
    // at that same path.
    const QString restoredPath = out.root() + original.path;
    QFile restored;
    ASSERT_TRUE(platform::openForReading(restoredPath, &restored, &reason)) << reason.toStdString();
    // EXPECT_TRUE on the comparison reports a mismatch without printing both arrays, some of which
    // are megabytes long.
    EXPECT_TRUE(restored.readAll() == original.bytes);
    platform::EntryStatus status;
    ASSERT_TRUE(platform::pathStatus(restoredPath, &status));
    EXPECT_EQ(status.writeSeconds, original.writeSeconds);
    EXPECT_EQ(status.permissions, original.permissions);
  }
  const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
  // When the test is skipped here, the checks of contents, times and permissions above have
  // already run and counted.
  if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh test installs it)";
  // Started through the C library: the thread sanitizer's runtime cannot follow the way Qt
  // starts a process.
  const QByteArray command = "'" + QFile::encodeName(unzip) + "' -tqq '" + QFile::encodeName(archivePath) + "'";
  // unzip -t tests every entry and -qq silences its listing. A zero status means it found no
  // error.
  EXPECT_EQ(std::system(command.constData()), 0) << command.toStdString();
}

}  // namespace
}  // namespace tessaly
