#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The folder map of a tree of 1,000,000 files: the layout (target under 300 ms), a repaint from
# the cached picture (under 30 ms) and the memory the map adds at its peak (under 60 MB).
# Usage: bench/treemap.sh [FOLDER]   (a Release build in build-bench/, configured on first use)
# TREEMAP_BENCH_TREE names the tree made when no FOLDER is given (made once, kept for later runs).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/bench/release_build.sh"
build_release_target treemap_bench
tree=${1:-${TREEMAP_BENCH_TREE:-${TMPDIR:-/tmp}/tessaly-map-bench}}
if [ ! -d "$tree" ]; then
  echo "making 1,000,000 files in $tree ..."
  # Small contents: the map reads names and sizes, never data.
  python3 "$make_tree" --files 1000000 --seed 1 --median-size 512 --bulk-max 65536 \
    --large-frac 0 --sparse 1 --quiet "$tree"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export QT_QPA_PLATFORM=offscreen
du -s "$tree" >/dev/null 2>&1 || true  # warm the caches
"$bench_build/bench/treemap_bench" "$tree"
