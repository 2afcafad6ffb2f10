// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/statistics_run.h"

#include <gtest/gtest.h>

#include "support/recording_progress.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// The second entry is a folder inside the first, yet each file counts once: three are processed,
// and only a.doc passes the include filter, so one is selected.
TEST(StatisticsRunWalk, CountsHiddenFilesAndEachFileOnceAcrossOverlappingEntries) {
  testkit::TempTree tree;
  tree.file(QStringLiteral(".hidden"), 10, 'h');
  tree.file(QStringLiteral("sub/a.doc"), 4097, 'a');
  tree.file(QStringLiteral("sub/b.exe"), 100, 'b');
  StatisticsRun run(
      {{tree.root(), QStringLiteral("first")}, {tree.path(QStringLiteral("sub")), QStringLiteral("second")}},
      TypeFilter(TypeChoice::Include, {QStringLiteral("*.doc\tWord")}));
  EXPECT_GT(run.computePickListTotal(), 0);
  Progress progress;
  run.run(progress);
  const StatisticsRecord& record = run.record();
  EXPECT_EQ(record.filesProcessed, 3);
  EXPECT_EQ(record.filesSelected, 1);
  // With two entries the overhang stays off, so waste4K stays zero even though a.doc's 4097 bytes
  // would leave slack in a 4096-byte block.
  EXPECT_FALSE(run.overhangEnabled());
  EXPECT_EQ(record.waste4K, 0);
  EXPECT_EQ(run.statusText(), QStringLiteral("Finished - 3 files processed 1 file found"));
  // The caption holds each entry's label followed by a space, in entry order.
  EXPECT_EQ(run.caption(), QStringLiteral("Stats done for first second "));
}

TEST(StatisticsRunWalk, OneEntryAccumulatesOverhangAndCountsHiddenFiles) {
  testkit::TempTree tree;
  tree.file(QStringLiteral(".hidden"), 10, 'h');
  tree.file(QStringLiteral("deep/er/a.doc"), 4097, 'a');
  StatisticsRun run({{tree.root(), tree.root()}}, TypeFilter());
  Progress progress;
  run.run(progress);
  EXPECT_TRUE(run.overhangEnabled());
  EXPECT_EQ(run.record().hiddenCount, 1);
  // This is the slack up to the next 4096-byte boundary. .hidden takes 10 bytes and leaves 4086;
  // a.doc's 4097 bytes fill one block and one byte of the next, leaving 8192 - 4097 = 4095.
  EXPECT_EQ(run.record().waste4K, 4086 + 4095);
  EXPECT_GT(run.clusterSize(), 0);
  // Without a type filter the status names no found files, only the processed count.
  EXPECT_EQ(run.statusText(), QStringLiteral("Finished - 2 files processed"));
}

TEST(StatisticsRunWalk, AbortDuringTheFirstEntryLeavesTheSecondUnscanned) {
  testkit::TempTree tree;
  tree.file(QStringLiteral("one/a"), 1, 'a');
  tree.file(QStringLiteral("two/b"), 1, 'b');
  StatisticsRun run({{tree.path(QStringLiteral("one")), QStringLiteral("one")},
                     {tree.path(QStringLiteral("two")), QStringLiteral("two")}},
                    TypeFilter());
  testkit::RecordingProgress progress;
  // Cancelling at the first pump stops the walk inside the first entry, so at most one of the two
  // files is processed and "two" is never opened.
  progress.onPump = [&progress] { progress.cancel(); };
  run.run(progress);
  EXPECT_TRUE(run.scanAborted());
  EXPECT_LT(run.record().filesProcessed, 2);
  EXPECT_EQ(run.caption(), QStringLiteral("Statistics for drive(s) incomplete ... aborted."));
  EXPECT_TRUE(run.statusText().endsWith(QStringLiteral(" INCOMPLETE ... ABORTED")));
}

TEST(StatisticsRunWalk, AnAddedFolderThatIsGoneGetsCantOpenDriveAndTheRunGoesOn) {
  testkit::TempTree tree;
  tree.file(QStringLiteral("kept/a.txt"), 10, 'a');
  // The system's drive table: a folder that is gone answers no free-space query of its own.
  const QString gone = tree.path(QStringLiteral("gone"));
  // As the only entry it still has its drive's size, so the run is not refused.
  StatisticsRun alone({{gone, gone}}, TypeFilter());
  EXPECT_GT(alone.computePickListTotal(), 0);
  testkit::RecordingProgress progress;
  alone.run(progress);
  // The missing folder is reported exactly once, through the progress failures, by its path.
  EXPECT_EQ(progress.failures, QStringList{QStringLiteral("Can't open drive ") + gone});

  progress.failures.clear();
  // The same gone folder now comes first; the run still goes on to "kept", and the caption lists
  // both labels.
  StatisticsRun both({{gone, gone}, {tree.path(QStringLiteral("kept")), QStringLiteral("kept")}}, TypeFilter());
  both.run(progress);
  EXPECT_EQ(progress.failures, QStringList{QStringLiteral("Can't open drive ") + gone});
  EXPECT_EQ(both.record().filesProcessed, 1);
  EXPECT_EQ(both.caption(), QStringLiteral("Stats done for ") + gone + QStringLiteral(" kept "));
}

}  // namespace
}  // namespace tessaly
