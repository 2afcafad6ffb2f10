#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every comparison with the general tools in one table: folder hogs and statistics against du,
# gdu and ncdu; size-only duplicates against find | sort; "Same contents" against jdupes, fdupes
# and rmlint (also pinned to one core); zip, verify and delete against zip -r. Each figure is
# timed warm (every tool run once first) and, where it says cold, with the caches dropped
# before every run (as root only). Prints the median, min and max seconds, the peak memory and
# the ratio of tessaly-cli to the tool on that line.
#   bench/compare.sh [--runs N] [--only REGEX] [--tools REGEX] [--cli TESSALY_CLI]
#     --runs N       runs per figure (default 5; fewer while iterating)
#     --only REGEX   only the works whose name matches, e.g. 'content-100k|zip'
#     --tools REGEX  only the peers whose name matches, e.g. 'du|jdupes' (tessaly-cli always runs)
#     --cli PATH     the tessaly-cli to time (default: a Release build in build-bench/)
# The trees are made once and kept; COMPARE_TREE_WALK (100,000 small files),
# COMPARE_TREE_1M (1,000,000 small files) and COMPARE_TREE_CONTENT (100,000 files with real
# contents) name other folders to use instead.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/bench/release_build.sh"

runs=5
only=.
tools=.
cli=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --tools) tools=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--only REGEX] [--tools REGEX] [--cli TESSALY_CLI]" >&2; exit 2 ;;
  esac
done
if [ -z "$cli" ]; then build_release_target tessaly-cli; cli=$bench_build/src/app/cli/tessaly-cli; fi
[ -x "$cli" ] || { echo "no tessaly-cli at $cli" >&2; exit 2; }

tmp=${TMPDIR:-/tmp}
# The same trees as walk.sh, search_common.sh (SEARCH_BENCH_FILES=1000000) and content.sh make.
walk_tree=${COMPARE_TREE_WALK:-$tmp/tessaly-walk-bench}
million_tree=${COMPARE_TREE_1M:-$tmp/tessaly-search-bench-1000000}
content_tree=${COMPARE_TREE_CONTENT:-$tmp/tessaly-content-bench-100000}

missing=()
for tool in du gdu ncdu find jdupes fdupes rmlint zip; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing ${missing[*]} ..." >&2
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

wanted() { [[ $1 =~ $only ]]; }

# Small contents: the walks read names and sizes, never data.
small_tree() {
  [ -d "$2" ] && return
  echo "making $1 files in $2 ..." >&2
  python3 "$make_tree" --files "$1" --seed 1 --median-size 512 --bulk-max 65536 --large-frac 0 --sparse 1 --quiet "$2"
}
content_tree() {
  [ -d "$1" ] && return
  echo "making 100000 files in $1 ..." >&2
  python3 "$make_tree" --files 100000 --seed 1 --quiet "$1" >/dev/null
}

can_drop=0
[ "$(id -u)" = 0 ] && can_drop=1
drop_caches() {
  sync
  echo 3 >/proc/sys/vm/drop_caches
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache LC_ALL=C.UTF-8

table=$work/table
: >"$table"

# measure WORK CACHE TOOL COMMAND: times the command line (run by bash, so pipes work) over the
# runs and adds a line to the table: work, cache, tool, median, min, max seconds, peak MB of
# the largest process.
measure() {
  local work_name=$1 cache=$2 tool=$3 command=$4 seconds=() peaks=() start end
  for ((i = 0; i < runs; i++)); do
    [ "$cache" = cold ] && drop_caches
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/peak" bash -c "$command" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    seconds+=("$(awk -v n=$((end - start)) 'BEGIN { printf "%.3f", n / 1e9 }')")
    peaks+=("$(tail -1 "$work/peak")")
  done
  summarise "$work_name" "$cache" "$tool" "${seconds[*]}" "${peaks[*]}"
}

# summarise WORK CACHE TOOL "SECONDS..." "PEAK_KB...": one line of the table.
summarise() {
  local sorted
  sorted=$(printf '%.3f\n' $4 | sort -g)
  local median min max peak
  median=$(sed -n "$((($(wc -l <<<"$sorted") + 1) / 2))p" <<<"$sorted")
  min=$(head -1 <<<"$sorted")
  max=$(tail -1 <<<"$sorted")
  peak=$(printf '%s\n' $5 | sort -g | tail -1)
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$median" "$min" "$max" \
    "$(awk -v k="${peak:-0}" 'BEGIN { printf "%.0f", k / 1024 }')" >>"$table"
  echo "  $1 $2 $3: $median s" >&2
}

# compare WORK CACHES TREE ours COMMAND [TOOL COMMAND]...: warms the caches with every command
# once, then measures each in turn for each cache state.
compare() {
  local work_name=$1 caches=$2 tree=$3
  shift 3
  wanted "$work_name" || return 0
  local -a pairs=()
  while [ $# -gt 0 ]; do
    if [ "$1" = ours ] || [[ $1 =~ $tools ]]; then pairs+=("$1" "$2"); fi
    shift 2
  done
  for cache in $caches; do
    if [ "$cache" = cold ] && [ $can_drop = 0 ]; then
      echo "  $work_name: cold runs need root to drop the caches; skipped" >&2
      continue
    fi
    if [ "$cache" = warm ]; then
      for ((p = 1; p < ${#pairs[@]}; p += 2)); do bash -c "${pairs[p]}" >/dev/null 2>&1 || true; done
    fi
    for ((p = 0; p < ${#pairs[@]}; p += 2)); do measure "$work_name" "$cache" "${pairs[p]}" "${pairs[p + 1]}"; done
  done
}

hogs() { echo "'$cli' folder-hogs --all '$1'"; }
stats() { echo "'$cli' stats '$1'"; }
du_s() { echo "du -s '$1'"; }
gdu_n() { echo "gdu -n -p '$1'"; }
ncdu_o() { echo "ncdu -0 -o /dev/null '$1'"; }
content() { echo "'$cli' duplicates --match 7 --larger 1 --unit bytes '$1'"; }
jdupes_r() { echo "jdupes -r -q -A '$1'"; }
fdupes_r() { echo "fdupes -r -q -A '$1'"; }
rmlint_r() { echo "rmlint -T df -o fdupes '$1'"; }
find_sort() { echo "find '$1' -type f -printf '%s %p\n' | sort -n"; }

if wanted 'walk-100k|stats-100k'; then small_tree 100000 "$walk_tree"; fi
if wanted 'walk-1m|dups-1m|content-1m'; then small_tree 1000000 "$million_tree"; fi
if wanted 'content-100k'; then content_tree "$content_tree"; fi

for name_tree in "100k:$walk_tree" "1m:$million_tree" "usr:/usr"; do
  name=${name_tree%%:*} tree=${name_tree#*:}
  compare "walk-$name" "cold warm" "$tree" ours "$(hogs "$tree")" du "$(du_s "$tree")" gdu "$(gdu_n "$tree")" \
    ncdu "$(ncdu_o "$tree")"
done
compare stats-100k "cold warm" "$walk_tree" ours "$(stats "$walk_tree")" du "$(du_s "$walk_tree")"
compare dups-1m warm "$million_tree" ours "'$cli' duplicates --match 3 --larger 0 --unit bytes '$million_tree'" \
  "find|sort" "$(find_sort "$million_tree")"
compare content-100k "cold warm" "$content_tree" ours "$(content "$content_tree")" jdupes "$(jdupes_r "$content_tree")" \
  fdupes "$(fdupes_r "$content_tree")" rmlint "$(rmlint_r "$content_tree")"
compare content-100k-1core warm "$content_tree" ours "taskset -c 0 $(content "$content_tree")" \
  jdupes "taskset -c 0 $(jdupes_r "$content_tree")"
compare content-1m cold "$million_tree" ours "$(content "$million_tree")" jdupes "$(jdupes_r "$million_tree")" \
  rmlint "$(rmlint_r "$million_tree")"

# zip: archive.sh makes a fresh set of files for every run and times both.
if wanted zip; then
  ours=() zips=()
  for ((i = 0; i < runs; i++)); do
    out=$("$repo/bench/archive.sh" "$cli")
    zips+=("$(awk '/^zip -r:/ { print $3 }' <<<"$out")")
    ours+=("$(awk '/^archive \+ delete:/ { print $4 }' <<<"$out")")
  done
  summarise zip-5000 warm ours "${ours[*]}" ""
  summarise zip-5000 warm "zip -r" "${zips[*]}" ""
fi

echo
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $runs runs per figure; ratio: tessaly-cli / tool"
# The ratio divides the median of tessaly-cli ("ours") by the median of the tool on that line.
awk -F'\t' '
  { line[NR] = $0; work[NR] = $1 "/" $2; tool[NR] = $3; median[NR] = $4
    if ($3 == "ours") ours[$1 "/" $2] = $4 }
  END {
    printf "%-20s %-5s %-9s %9s %9s %9s %8s %7s\n", "work", "cache", "tool", "median s", "min s", "max s", "peak MB", "ratio"
    for (i = 1; i <= NR; i++) {
      split(line[i], f, "\t")
      ratio = (tool[i] == "ours" || median[i] == 0) ? "" : sprintf("%.2f", ours[work[i]] / median[i])
      peak = f[7] == 0 ? "" : f[7]
      printf "%-20s %-5s %-9s %9s %9s %9s %8s %7s\n", f[1], f[2], f[3], f[4], f[5], f[6], peak, ratio
    }
  }' "$table"
