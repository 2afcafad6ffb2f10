// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder map of a walked tree: the space tree's memory, the layout and the cushion picture
// at the map's usual size, one repaint from the cached picture, and the memory the map adds at
// its peak. Medians of several runs.
//   treemap_bench FOLDER [WIDTH HEIGHT]   defaults: 1000 700
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/space/space_tree_builder.h"
#include "core/treemap/treemap_layout.h"
#include "ui/hogs/folder_map.h"

namespace {

constexpr int kRuns = 7;

// A figure of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024;
  }
  return 0;
}

// Starts the peak (VmHWM) again from what the process holds now.
void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

template <typename Work>
double medianMilliseconds(Work work) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer clock;
    clock.start();
    work();
    times.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: treemap_bench FOLDER [WIDTH HEIGHT]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QSize size(argc > 3 ? std::atoi(argv[2]) : 1000, argc > 3 ? std::atoi(argv[3]) : 700);

  const double before = statusMegabytes("VmRSS");
  auto tree = std::make_shared<tessaly::SpaceTree>();
  {
    tessaly::SpaceTreeBuilder builder(*tree);
    tessaly::WalkRequest request;
    request.fileMask = tessaly::kAllEntriesMask;
    request.enterHiddenFolders = true;
    tessaly::Progress silent;
    tessaly::DirectoryWalk walk(request, builder, silent);
    QElapsedTimer clock;
    clock.start();
    if (!walk.walk(folder)) {
      std::fprintf(stderr, "cannot walk %s\n", argv[1]);
      return 1;
    }
    tree->finish();
    std::printf("walked %u items in %.0f ms; the tree holds %.1f MB (%.1f MB more resident)\n", tree->itemCount(),
                double(clock.nsecsElapsed()) / 1e6, double(tree->memoryBytes()) / 1048576,
                statusMegabytes("VmRSS") - before);
  }
  const tessaly::SpaceItemId root = tree->firstChild(tessaly::SpaceTree::kTop);

  tessaly::TreemapLayout layout;
  const double layOut = medianMilliseconds([&] { layout.layOut(*tree, root, tessaly::SpaceMeasure::DiskBytes, size); });
  std::printf("layout at %dx%d: %.1f ms, %zu tiles\n", size.width(), size.height(), layOut, layout.tiles().size());

  const double resident = statusMegabytes("VmRSS");
  resetPeak();
  tessaly::FolderMap map;
  map.resize(size);
  map.setTree(tree);
  QImage screen(size, QImage::Format_RGB32);
  const auto paint = [&] { map.render(&screen); };
  const double first = medianMilliseconds([&] {
    map.setMeasure(tessaly::SpaceMeasure::DiskBytes);  // lays out and paints the picture again
    paint();
  });
  const double repaint = medianMilliseconds(paint);
  std::printf("map laid out and painted: %.1f ms; repainted from its picture: %.2f ms\n", first, repaint);
  std::printf("memory the map added at its peak: %.1f MB\n", statusMegabytes("VmHWM") - resident);
  return 0;
}
