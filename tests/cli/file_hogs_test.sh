#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli file-hogs: largest first by the real 64-bit size, paths in their own case.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/Tree
mkdir -p "$tree/Mixed"
truncate -s 3G "$tree/Mixed/Huge.IMG"
head -c 400000 /dev/zero > "$tree/Mixed/Second.Dat"
head -c 300000 /dev/zero > "$tree/Mixed/Third.dat"
head -c 100 /dev/zero > "$tree/tiny.txt"

out=$("$cli" file-hogs "$tree")
check "exit code" 0 $?
check "heading row, the disk bytes last" $'Size\tModified\tTime\tAccess\tFileName\tType\tOn disk' \
  "$(head -n 1 <<<"$out")"
check "the most space on the disk first: the sparse file takes none" \
  "$tree/Mixed/Second.Dat|$tree/Mixed/Third.dat|$tree/Mixed/Huge.IMG" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{printf "%s%s", (NR > 1 ? "|" : ""), $5}')"

out=$("$cli" file-hogs --apparent --no-hidden "$tree")
check "--apparent: the design's heading" $'Size\tModified\tTime\tAccess\tFileName\tType' "$(head -n 1 <<<"$out")"
check "--apparent: largest first with real sizes and paths" \
  "3221225472 $tree/Mixed/Huge.IMG|400000 $tree/Mixed/Second.Dat|300000 $tree/Mixed/Third.dat" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{gsub(/,/, "", $1); printf "%s%s %s", (NR > 1 ? "|" : ""), $1, $5}')"

out=$("$cli" file-hogs --smaller 10000 --pattern '*.dat' "$tree")
check "smaller than 10000 KB with a pattern leaves out the 3 GB file" \
  "$tree/Mixed/Second.Dat|$tree/Mixed/Third.dat" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{printf "%s%s", (NR > 1 ? "|" : ""), $5}')"

out=$("$cli" file-hogs --larger 1 --unit GB "$tree")
check "at least 1 GB finds the 3 GB file alone" "$tree/Mixed/Huge.IMG" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{print $5}')"
out=$("$cli" file-hogs --between 300 400 --unit MB "$tree" 2>/dev/null)
check "300 to 400 MB finds nothing" "Size" "$(awk -F'\t' '{print $1}' <<<"$out")"
out=$("$cli" file-hogs --smaller 2147483647 --unit GB --pattern '*.img' "$tree")
check "the largest number in gigabytes still takes the 3 GB file" "$tree/Mixed/Huge.IMG" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{print $5}')"

out=$("$cli" file-hogs --unit TB "$tree" 2>/dev/null)
check "unknown unit fails" 1 "$(( $? != 0 ))"
check "nothing written on failure" "" "$out"

finish
