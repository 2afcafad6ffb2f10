// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Same contents" search (match mode 7, files of 1 byte or more) on a tree, its reading
// either in the order the host chooses or in the disk's order as on a spinning disk, whatever
// the disk: the walk and each phase timed. Drop the caches before a run for a cold one
// (bench/disk_order.sh does).
//   disk_order_bench TREE [host|spinning]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "core/search/content_search.h"
#include "core/search/duplicate_search.h"

namespace {

// Every disk spins; the places are the host's.
class SpinningEverywhere final : public tessaly::DiskPlaces {
 public:
  bool spinning(quint64) const override { return true; }
  std::optional<quint64> firstPhysicalOffset(const tessaly::platform::ReadOnlyFile& file) const override {
    return file.firstPhysicalOffset();
  }
};

// Prints the time each phase began.
class PhaseTimes final : public tessaly::Progress {
 public:
  explicit PhaseTimes(const QElapsedTimer& clock) : clock_(clock) {}
  void report(const tessaly::ProgressStatus& status) override {
    if (status.phase == phase_) return;
    phase_ = status.phase;
    std::printf("%-26s at %7.2f s\n", qPrintable(phase_), clock_.elapsed() / 1000.0);
  }

 private:
  const QElapsedTimer& clock_;
  QString phase_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: disk_order_bench TREE [host|spinning]\n");
    return 2;
  }
  const QString tree = QString::fromLocal8Bit(argv[1]);
  const bool spinning = argc > 2 && qstrcmp(argv[2], "spinning") == 0;
  tessaly::SearchSettings settings;
  settings.findDups = false;  // only the walk: the content search runs below
  settings.limits = {tessaly::SizeCondition::LargerOrEqual, 1, 0};
  tessaly::DuplicateSearch walk(settings);
  QElapsedTimer clock;
  clock.start();
  tessaly::Progress silent;
  walk.scan({tessaly::WalkRoot{tree, tree}}, silent);
  const double walked = clock.elapsed() / 1000.0;
  std::printf("walk: %zu files in %.2f s, order: %s\n", size_t(walk.collection().files().size()), walked,
              spinning ? "the disk's (forced)" : "the host's choice");

  const SpinningEverywhere everywhere;
  PhaseTimes phases(clock);
  const tessaly::ContentGroups found =
      tessaly::ContentSearch(
          phases, spinning ? static_cast<const tessaly::DiskPlaces&>(everywhere) : tessaly::DiskPlaces::host())
          .run(walk.collection());
  std::printf("groups %zu, content search %.2f s, total %.2f s\n", found.groups.size(),
              clock.elapsed() / 1000.0 - walked, clock.elapsed() / 1000.0);
  return 0;
}
