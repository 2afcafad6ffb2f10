#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The "Same contents" search on a cold cache, its files read in the host's order and then in the
# disk's order as on a spinning disk (forced, whatever the disk is), one after the other.
#   bench/disk_order.sh [TREE] [RUNS]   default: the content benchmark's tree, 3 runs
# Run as root: the caches are dropped before each run.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/bench/release_build.sh"
build_release_target disk_order_bench
tree=${1:-${TMPDIR:-/tmp}/tessaly-content-bench-100000}
runs=${2:-3}
[ "$(id -u)" = 0 ] || { echo "run as root: the caches are dropped before each run" >&2; exit 2; }
[ -d "$tree" ] || { echo "no tree at $tree (bench/content.sh makes it)" >&2; exit 2; }
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 1; i <= runs; i++)); do
  for order in host spinning; do
    sync
    echo 3 >/proc/sys/vm/drop_caches
    echo "== run $i, $order"
    "$bench_build/bench/disk_order_bench" "$tree" "$order"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
