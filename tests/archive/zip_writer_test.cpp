// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/zip_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "archive/zip_test_helpers.h"
#include "core/archive/archive_naming.h"
#include "core/archive/deflate_window.h"
#include "core/archive/zip_reader.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

using testkit::TempTree;

// When the archive cannot be opened, this gives a one-item list naming no real entry. A comparison
// with the expected names then fails instead of matching an empty list.
QStringList entriesOf(const QString& archivePath) {
  ZipReader reader;
  return reader.open(archivePath, nullptr) ? reader.entries() : QStringList{"<unreadable>"};
}

// The archived list and the reader's entries both follow the order the files were queued in.
// Passing nullptr to commit runs it without progress reports.
TEST(ZipWriter, SavesEachFileUnderItsPathWithTheCommentAndChecksItBeforeReportingIt) {
  TempTree tree;
  const QString a = tree.file("docs/a.txt", "alpha");
  const QString b = tree.file("docs/deep/b.txt", "beta");
  const QString archivePath = tree.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, "kept for later");
  QString reason;
  ASSERT_EQ(queue(writer, a, &reason), AddResult::Queued);
  ASSERT_EQ(queue(writer, b, &reason), AddResult::Queued);
  const CommitResult saved = writer.commit(nullptr);
  EXPECT_EQ(saved.archived, (QStringList{archiveEntryName(a), archiveEntryName(b)}));
  EXPECT_TRUE(saved.failed.isEmpty());
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, nullptr));
  EXPECT_EQ(reader.entries(), (QStringList{archiveEntryName(a), archiveEntryName(b)}));
  EXPECT_EQ(reader.comment(), "kept for later");
}

TEST(ZipWriter, StoresWhatDeflateCannotShrinkAndDeflatesTheRest) {
  TempTree tree;
  // 100000 identical bytes deflate to a small fraction, while the seeded random bytes cannot be
  // shrunk, so each method must be used once.
  const QString text = tree.file("text.txt", QByteArray(100000, 'a'));
  const QString noise = tree.file("noise.bin", randomBytes(100000));
  const QString archivePath = tree.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, {});
  QString reason;
  // The add results are not checked here; the archived count below covers both files.
  queue(writer, text, &reason);
  queue(writer, noise, &reason);
  ASSERT_EQ(writer.commit(nullptr).archived.size(), 2);
  EXPECT_EQ(storedMethod(archivePath, archiveEntryName(text).toUtf8()), ZIP_CM_DEFLATE);
  EXPECT_EQ(storedMethod(archivePath, archiveEntryName(noise).toUtf8()), ZIP_CM_STORE);
}

// Reading this pseudo file fails even for root: address 0 is never mapped.
const QString kUnreadable = QStringLiteral("/proc/self/mem");

TEST(ZipWriter, ASmallFileThatCannotBeReadIsRefusedWhenQueued) {
  TempTree tree;
  ZipWriter writer(tree.path("Drive-root-X.zip"), {});
  QString reason;
  // Opening the pseudo file succeeds, as the next test relies on. Being small, it is read while
  // queued, and that read fails.
  EXPECT_EQ(queue(writer, kUnreadable, &reason), AddResult::Refused);
  EXPECT_FALSE(reason.isEmpty());
  // A refused file leaves nothing queued.
  EXPECT_EQ(writer.pendingCount(), 0);
}

TEST(ZipWriter, ALargeFileThatCannotBeReadIsLeftOutWithTheReasonAndTheRestIsSaved) {
  TempTree tree;
  const QString good = tree.file("good.txt", "fine");
  const QString archivePath = tree.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, {});
  QString reason;
  auto unreadable = std::make_unique<QFile>();
  ASSERT_TRUE(platform::openForReading(kUnreadable, unreadable.get(), &reason));
  platform::EntryStatus status;
  ASSERT_TRUE(platform::descriptorStatus(unreadable->handle(), &status));
  status.size = 1 << 20;  // the file claims a length, so it is read only by the save
  // The file is added directly rather than through queue, because queue would take its real status
  // and refuse it at once.
  ASSERT_EQ(writer.add(std::move(unreadable), status, archiveEntryName(kUnreadable), &reason), AddResult::Queued);
  ASSERT_EQ(queue(writer, good, &reason), AddResult::Queued);
  const CommitResult saved = writer.commit(nullptr);
  EXPECT_EQ(saved.archived, QStringList{archiveEntryName(good)});
  ASSERT_EQ(saved.failed.size(), 1);
  EXPECT_EQ(saved.failed.first().entryName, archiveEntryName(kUnreadable));
  EXPECT_FALSE(saved.failed.first().reason.isEmpty());
  // The reason must be the read error itself, not the text given for a file that changed while it
  // waited.
  EXPECT_NE(saved.failed.first().reason, fileChangedText());
  // The failed file leaves no partial entry in the archive.
  EXPECT_EQ(entriesOf(archivePath), QStringList{archiveEntryName(good)});
}

TEST(ZipWriter, RefusesWhatIsNotARegularFile) {
  TempTree tree;
  ZipWriter writer(tree.path("Drive-root-X.zip"), {});
  QString reason;
  // The tree's root is a folder, not a regular file.
  EXPECT_EQ(queue(writer, tree.root(), &reason), AddResult::Refused);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(writer.pendingCount(), 0);
}

TEST(ZipWriter, AFileChangedBeforeTheSaveIsLeftOutAndTheRestOfTheBatchIsSaved) {
  TempTree tree;
  const QString good = tree.file("good.txt", "fine");
  const QString changing = tree.file("changing.bin", randomBytes(200000));
  const QString archivePath = tree.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, {});
  QString reason;
  ASSERT_EQ(queue(writer, changing, &reason), AddResult::Queued);
  ASSERT_EQ(queue(writer, good, &reason), AddResult::Queued);
  // The same file written over while it waits, as another program would.
  tree.file("changing.bin", randomBytes(200000).replace(0, 5, "other"));
  // The new contents keep the length of 200000 bytes, so the change must be caught by something
  // other than the length. The other file of the batch is still saved.
  const CommitResult saved = writer.commit(nullptr);
  EXPECT_EQ(saved.archived, QStringList{archiveEntryName(good)});
  ASSERT_EQ(saved.failed.size(), 1);
  EXPECT_EQ(saved.failed.first().entryName, archiveEntryName(changing));
  EXPECT_EQ(entriesOf(archivePath), QStringList{archiveEntryName(good)});
}

TEST(ZipWriter, NeverReplacesAnEntryThatAnEarlierRunSaved) {
  TempTree tree;
  const QString file = tree.file("same.txt", "first");
  const QString archivePath = tree.path("Drive-root-X.zip");
  QString reason;
  {
    // The scope ends the first writer before the second one opens the same archive.
    ZipWriter first(archivePath, {});
    queue(first, file, &reason);
    ASSERT_EQ(first.commit(nullptr).archived.size(), 1);
  }
  tree.file("same.txt", "second, longer");
  ZipWriter second(archivePath, {});
  queue(second, file, &reason);
  const CommitResult saved = second.commit(nullptr);
  // An entry already in the archive under the same name is reported as failed, not replaced.
  EXPECT_TRUE(saved.archived.isEmpty());
  ASSERT_EQ(saved.failed.size(), 1);

  TempTree out;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, nullptr));
  QuietExtraction quiet;
  // The extraction result is not checked; the restored contents below show which run's data the
  // entry holds.
  reader.extractAll(out.root(), quiet);
  QFile restored(out.root() + file);
  ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
  EXPECT_EQ(restored.readAll(), "first");
}

TEST(ZipWriter, AnAbortedSaveLeavesTheEarlierArchiveAsItWas) {
  TempTree tree;
  const QString kept = tree.file("kept.txt", "saved before");
  const QString late = tree.file("late.bin", randomBytes(1 << 20));
  const QString archivePath = tree.path("Drive-root-X.zip");
  QString reason;
  ZipWriter writer(archivePath, {});
  queue(writer, kept, &reason);
  // One writer commits twice. The first commit saves kept.txt, and the second is cancelled before
  // it starts.
  ASSERT_EQ(writer.commit(nullptr).archived.size(), 1);
  queue(writer, late, &reason);
  Progress cancelled;
  cancelled.cancel();
  const CommitResult saved = writer.commit(&cancelled);
  EXPECT_TRUE(saved.archived.isEmpty());
  // A cancelled file is listed as abandoned rather than failed, and the earlier entry stays the
  // only one in the archive.
  EXPECT_EQ(saved.abandoned, QStringList{archiveEntryName(late)});
  EXPECT_EQ(entriesOf(archivePath), QStringList{archiveEntryName(kept)});
}

// Records the percentages told while the archive is saved; cancels from a given one on.
class GaugeRecorder final : public Progress {
 public:
  // The default of 101 lies above the largest percentage, 100, so a recorder built without an
  // argument never cancels.
  explicit GaugeRecorder(int cancelAt = 101) : cancelAt_(cancelAt) {}
  void report(const ProgressStatus& status) override {
    EXPECT_TRUE(status.item.isEmpty());  // the item is the caller's to tell
    percents.append(status.itemPercent);
    // Cancel is called on every report at or above the threshold, not only the first.
    if (status.itemPercent >= cancelAt_) cancel();
  }
  QList<int> percents;

 private:
  int cancelAt_;
};

TEST(ZipWriter, TellsThePercentageOfTheSaveAndStopsItWhenAsked) {
  TempTree tree;
  // Stored data, whose percentage moves with every block written.
  const QString big = tree.file("big.bin", randomBytes(8 << 20));
  const QString archivePath = tree.path("Drive-root-X.zip");
  QString reason;
  {
    ZipWriter writer(archivePath, {});
    ASSERT_EQ(queue(writer, big, &reason), AddResult::Queued);
    GaugeRecorder whole;
    ASSERT_EQ(writer.commit(&whole).archived.size(), 1);
    EXPECT_EQ(whole.percents.first(), 0);
    EXPECT_EQ(whole.percents.last(), 100);
    EXPECT_GE(whole.percents.size(), 9);  // the start, then once a mebibyte
    EXPECT_TRUE(std::is_sorted(whole.percents.begin(), whole.percents.end()));
  }
  const QString second = tree.file("second.bin", randomBytes(8 << 20));
  ZipWriter writer(archivePath, {});
  ASSERT_EQ(queue(writer, second, &reason), AddResult::Queued);
  // Eight mebibytes reported once a mebibyte move about 12 percent a step, so a stop at 30 comes
  // well before the end.
  GaugeRecorder stopped(30);
  const CommitResult saved = writer.commit(&stopped);
  EXPECT_EQ(saved.abandoned, QStringList{archiveEntryName(second)});
  // Stopped at the first report of 30 percent or more, part-way through the save.
  ASSERT_GE(stopped.percents.size(), 2);
  EXPECT_GE(stopped.percents.last(), 30);
  EXPECT_LT(stopped.percents.last(), 100);
  // The cancelled file leaves the archive holding only the first run's entry.
  EXPECT_EQ(entriesOf(archivePath), QStringList{archiveEntryName(big)});
}

TEST(ZipWriter, NeedsNoTemporaryFolder) {
  TempTree tree;
  const QString text = tree.file("text.txt", QByteArray(100000, 'a'));
  const QByteArray savedTemp = qgetenv("TMPDIR");
  // A TMPDIR that names a missing folder makes any temporary file fail, so the writer must
  // compress without one.
  qputenv("TMPDIR", QFile::encodeName(tree.path("no-such-folder")));
  ZipWriter writer(tree.path("Drive-root-X.zip"), {});
  QString reason;
  const AddResult added = queue(writer, text, &reason);
  const CommitResult saved = writer.commit(nullptr);
  // The variable is restored before any assertion, because a failing ASSERT returns at once and
  // would leave it changed for later tests.
  qputenv("TMPDIR", savedTemp);
  ASSERT_EQ(added, AddResult::Queued) << reason.toStdString();
  EXPECT_EQ(saved.archived, QStringList{archiveEntryName(text)});
  // The deflate method shows that the compressing path ran too, not only a stored copy.
  EXPECT_EQ(storedMethod(tree.path("Drive-root-X.zip"), archiveEntryName(text).toUtf8()), ZIP_CM_DEFLATE);
}

TEST(ZipWriter, ANameThatIsNotUtf8IsStoredAsItsBytesAndComesBackAsItself) {
  TempTree tree;
  const QString latin = tree.file(platform::decodePath(QByteArray("caf\xE9.txt")), "latin");
  // A second name, given as UTF-8, must stay an entry separate from the first.
  const QString marked = tree.file(QString::fromUtf8("caf\xEF\xBF\xBD.txt"), "marked");
  const QString archivePath = tree.path("Drive-root-X.zip");
  ZipWriter writer(archivePath, {});
  QString reason;
  ASSERT_EQ(queue(writer, latin, &reason), AddResult::Queued) << reason.toStdString();
  ASSERT_EQ(queue(writer, marked, &reason), AddResult::Queued) << reason.toStdString();
  ASSERT_EQ(writer.commit(nullptr).archived, (QStringList{archiveEntryName(latin), archiveEntryName(marked)}));
  // The first name is stored as its raw path bytes, not as a UTF-8 conversion of the decoded name.
  EXPECT_TRUE(holdsRawName(archivePath, platform::encodePath(archiveEntryName(latin))));
  EXPECT_FALSE(holdsRawName(archivePath, archiveEntryName(latin).toUtf8()));
  // Reading back decodes both names to the same strings they were queued under.
  EXPECT_EQ(entriesOf(archivePath), (QStringList{archiveEntryName(latin), archiveEntryName(marked)}));

  TempTree out;
  ZipReader reader;
  ASSERT_TRUE(reader.open(archivePath, nullptr));
  QuietExtraction quiet;
  ASSERT_TRUE(reader.extractAll(out.root(), quiet).complete());
  QFile restored;
  // openForReading takes the decoded name, so the restored file must sit under the same name bytes
  // on disk.
  ASSERT_TRUE(platform::openForReading(out.root() + latin, &restored, nullptr));
  EXPECT_EQ(restored.readAll(), "latin");
}

}  // namespace
}  // namespace tessaly
