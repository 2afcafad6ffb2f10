// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of the duplicate search: either the real search on a tree (the walk, for "Same
// contents" (match mode 7) the reading, the grouping and the grid rows), with the peak at the
// start of each phase, or a million synthetic files fed to the engine without a disk.
//   dup_memory TREE [MATCH_MODE]                            e.g. a tree of make_tree.py
//   dup_memory [FILES] [MATCH_MODE] [DUPLICATE_PERCENT]   defaults: 1000000 0 25
#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "core/search/duplicate_search.h"
#include "synthetic_files.h"

namespace {

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The peak of the resident memory so far, and what the heap holds now.
void printPeak(const char* stage, const QElapsedTimer& clock) {
  std::printf("%-30s peak %7.1f MB  heap in use %7.1f MB  at %6.2f s\n", stage, peakKilobytes() / 1024.0,
              double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024.0 * 1024.0), clock.elapsed() / 1000.0);
}

// Reports the peak whenever the search enters another phase.
class PhaseReports final : public tessaly::Progress {
 public:
  explicit PhaseReports(const QElapsedTimer& clock) : clock_(clock) {}
  void report(const tessaly::ProgressStatus& status) override {
    if (status.phase == phase_) return;
    phase_ = status.phase;
    printPeak(("before " + phase_.toStdString()).c_str(), clock_);
  }

 private:
  const QElapsedTimer& clock_;
  QString phase_;
};

int searchTree(const QString& tree, int mode) {
  tessaly::SearchSettings settings;
  settings.matchMode = tessaly::MatchMode(mode);
  settings.limits = {tessaly::SizeCondition::LargerOrEqual, mode == int(tessaly::MatchMode::SameContents) ? 1 : 0, 0};
  tessaly::DuplicateSearch search(settings);
  QElapsedTimer clock;
  clock.start();
  PhaseReports phases(clock);
  printPeak("start", clock);
  search.scan({tessaly::WalkRoot{tree, tree}}, phases);
  printPeak("searched, grid rows built", clock);
  std::printf("tree %s, files %zu, match mode %d, result rows %zu\n", qPrintable(tree),
              size_t(search.collection().files().size()), mode, search.table().rows.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc > 1 && QDir(QString::fromLocal8Bit(argv[1])).exists())
    return searchTree(QString::fromLocal8Bit(argv[1]), argc > 2 ? std::atoi(argv[2]) : 0);
  const qint64 fileCount = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const int mode = argc > 2 ? std::atoi(argv[2]) : 0;
  const int duplicatePercent = argc > 3 ? std::atoi(argv[3]) : 25;

  tessaly::SearchSettings settings;
  settings.matchMode = tessaly::MatchMode(mode);
  settings.limits = {tessaly::SizeCondition::LargerOrEqual, 0, 0};
  tessaly::DuplicateSearch search(settings);
  tessaly::Progress silent;
  QElapsedTimer clock;
  clock.start();
  printPeak("start", clock);
  bench::makeSyntheticFiles(
      fileCount, duplicatePercent,
      [&search](const QString& folder, const tessaly::WalkEntry& entry) { search.collection().add(folder, entry); });
  printPeak("collected", clock);
  search.present(silent);
  printPeak("grouped, grid rows built", clock);
  std::printf("files %lld, match mode %d, result rows %zu\n", fileCount, mode, search.table().rows.size());
  return 0;
}
