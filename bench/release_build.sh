# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: builds a target in the Release tree build-bench/ (configured on
# first use) so every figure comes from the same optimised build.
#   build_release_target TARGET   then $bench_build holds the tree's folder
# It also names the generator of the benchmark trees, $make_tree: the one beside the main
# checkout (a worktree's too), or MAKE_TREE.
bench_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_build=${BENCH_BUILD_DIR:-$bench_repo/build-bench}
bench_main_checkout=$(cd "$(git -C "$bench_repo" rev-parse --git-common-dir 2>/dev/null || echo "$bench_repo/.git")/.." && pwd)
make_tree=${MAKE_TREE:-$bench_main_checkout/../shared/bench/make_tree.py}

build_release_target() {
  if [ ! -f "$bench_build/CMakeCache.txt" ]; then
    cmake -S "$bench_repo" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$bench_build" -j2 --target "$1" >/dev/null
}
