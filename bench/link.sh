#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Links the duplicates of the 100,000-file tree on a btrfs image: "tessaly-cli duplicates
# --match 7 --link" (clones, each copy compared byte for byte before) against "jdupes -B" (the
# kernel's dedupe of identical ranges), each on its own copy of the tree made by the same seed.
# Reports each tool's time and peak memory and the space freed (df after a sync), against the
# truth's reclaimable bytes of the files each tool looks at.
#   bench/link.sh [TESSALY_CLI]      default: a Release build in build-bench/
# Needs root (a loop mount). LINK_BENCH_IMAGE names the image file (removed at the end), MAKE_TREE
# the tree generator (the shared one beside the main repository by default).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/bench/release_build.sh"
if [ $# -ge 1 ]; then cli=$1; else build_release_target tessaly-cli; cli=$bench_build/src/app/cli/tessaly-cli; fi
[ -x "$cli" ] || { echo "no tessaly-cli at $cli" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "bench/link.sh makes a loop mount: run it as root" >&2; exit 2; }
for tool in jdupes mkfs.btrfs; do
  if ! command -v "$tool" >/dev/null; then
    echo "installing $tool ..."
    apt-get install -y -qq "$([ "$tool" = mkfs.btrfs ] && echo btrfs-progs || echo "$tool")" >/dev/null
  fi
done

files=100000
image=${LINK_BENCH_IMAGE:-${TMPDIR:-/tmp}/tessaly-link-bench.img}
image_size=16G  # two trees of 2.3 GB on the disk (one sparse file of 2.7 GB each takes little)
work=$(mktemp -d)
mount_point=$work/btrfs
cleanup() {
  mountpoint -q "$mount_point" && umount "$mount_point"
  rm -f "$image"
  rm -rf "$work"
}
trap cleanup EXIT

truncate -s "$image_size" "$image"
mkfs.btrfs -q -f "$image" >/dev/null
mkdir -p "$mount_point"
mount -o loop "$image" "$mount_point"

# One copy of the tree per tool, with its truth; the same seed makes the same tree.
for tool in tessaly jdupes; do
  echo "making $files files for $tool ..."
  python3 "$make_tree" --files "$files" --seed 1 --quiet \
    --truth "$work/$tool.truth.json" "$mount_point/$tool" >/dev/null
done

mkdir -p "$work/xdg/data/tessaly"
printf '/nonexistent-harbor/\r\n' > "$work/xdg/data/tessaly/folders.txt"  # nothing on the image is protected
export XDG_CONFIG_HOME=$work/xdg/config XDG_DATA_HOME=$work/xdg/data XDG_CACHE_HOME=$work/xdg/cache LC_ALL=C.UTF-8

used_bytes() {
  sync
  btrfs filesystem sync "$mount_point" >/dev/null
  df -B1 --output=used "$mount_point" | tail -n 1 | tr -d ' '
}

# Runs one tool's command with a cold cache; prints "seconds peak-KB freed-bytes".
measure() {
  local before after
  before=$(used_bytes)
  sync
  echo 3 > /proc/sys/vm/drop_caches
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" || true
  after=$(used_bytes)
  echo "$(cat "$work/time") $((before - after))"
}

# Both tools leave hidden files and folders alone (tessaly's duplicates never walk them, jdupes
# is given -A), and both take files of one byte or more.
read -r t_seconds t_kb t_freed < <(measure "$cli" duplicates --match 7 --larger 1 --unit bytes --link --quiet \
  "$mount_point/tessaly")
t_summary=$(tail -n 1 "$work/out")
t_left=$(grep -c '^Left in place' "$work/err" || true)
read -r j_seconds j_kb j_freed < <(measure jdupes -r -q -A -B "$mount_point/jdupes")

reclaimable() {  # truth file, key of the summary
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["summary"][sys.argv[2]]["reclaimable_bytes"])' "$1" "$2"
}
truth_visible=$(reclaimable "$work/tessaly.truth.json" dup_nohidden)
truth_all=$(reclaimable "$work/tessaly.truth.json" dup_root)

echo "btrfs image of $image_size, $files files, cold cache for each run"
echo "truth: reclaimable $truth_visible bytes without hidden files ($truth_all with them)"
printf '%-8s %8s s %8s MB peak   freed %12s bytes (%5.1f %% of the truth)   %s\n' \
  tessaly "$t_seconds" "$((t_kb / 1024))" "$t_freed" "$(awk -v f="$t_freed" -v t="$truth_visible" 'BEGIN { print 100 * f / t }')" \
  "$t_summary; $t_left left in place"
printf '%-8s %8s s %8s MB peak   freed %12s bytes (%5.1f %% of the truth)\n' \
  jdupes "$j_seconds" "$((j_kb / 1024))" "$j_freed" "$(awk -v f="$j_freed" -v t="$truth_visible" 'BEGIN { print 100 * f / t }')"
