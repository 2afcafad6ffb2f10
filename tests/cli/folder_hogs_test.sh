#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli folder-hogs: output (the design's with --apparent --no-hidden, disk usage and hidden
# folders by default), --html, bad options and a folder that cannot be entered.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree="$work/tree"
mkdir -p "$tree/Big/Deep/er" "$tree/small" "$tree/.hidden"
head -c 3000 /dev/zero > "$tree/Big/Deep/er/a"
head -c 100 /dev/zero > "$tree/Big/b"
head -c 7 /dev/zero > "$tree/small/c"
head -c 9 /dev/zero > "$tree/.hidden/d"
head -c 1 /dev/zero > "$tree/top"

main=$("$cli" folder-hogs --apparent --no-hidden "$tree")
check_that "main mode exits 0" test $? -eq 0
expected_heading=$(printf 'Size\t%% Used\t# Files\t# Sub-folders\tLatest File Access\tName\tOn Disk')
check_that "heading row first, the disk bytes last" test "$(head -n1 <<<"$main")" = "$expected_heading"
check_that "main mode lists the two visible main folders, largest first, path in its own case" \
  test "$(tail -n +2 <<<"$main" | cut -f1,3,4,6)" = "$(printf '3100\t2\t2\t%s\n7\t1\t0\t%s' "$tree/Big" "$tree/small")"

all=$("$cli" folder-hogs --all --apparent --no-hidden "$tree")
check_that "all mode lists every entered folder and the root" \
  test "$(tail -n +2 <<<"$all" | cut -f1,3,4,6)" = "$(printf '3000\t1\t0\t%s\n100\t1\t1\t%s\n7\t1\t0\t%s\n1\t1\t3\t%s\n0\t0\t1\t%s' \
    "$tree/Big/Deep/er" "$tree/Big" "$tree/small" "$tree" "$tree/Big/Deep")"

disk=$("$cli" folder-hogs "$tree")
check_that "by default the lengths are the last column" test "$(head -n1 <<<"$disk" | cut -f7)" = "Length"
check_that "by default hidden folders are walked and listed" grep -q "$(printf '\t%s\t' "$tree/.hidden")" <<<"$disk"
big_disk=$(du -s -B1 "$tree/Big" | cut -f1)
check_that "by default a folder's size is its space on disk as du counts it" \
  test "$(grep "$(printf '\t%s\t' "$tree/Big")" <<<"$disk" | cut -f1 | tr -d ,)" = "$big_disk"
check_that "--apparent puts the same disk bytes in the last column" \
  test "$(grep "$(printf '\t%s\t' "$tree/Big")" <<<"$main" | cut -f7 | tr -d ,)" = "$big_disk"

# --tree: the whole walk nested, every folder's bytes its items' sum, the root's disk bytes as
# du counts them, and a deep chain written to its end.
chain=$tree/Chain
for ((i = 0; i < 200; i++)); do chain=$chain/d; done
mkdir -p "$chain" && echo end > "$chain/last"
"$cli" folder-hogs --json --tree "$tree" >"$work/tree.json"
check "--tree: the tree as du and find see it" "$(du -s -B1 "$tree" | cut -f1) $(find "$tree" | wc -l) ok" \
  "$(python3 - "$work/tree.json" "$tree" <<'PY'
import json, sys
root = json.load(open(sys.argv[1]))["tree"][0]
names, sums_agree = 0, True
def walk(item):
    global names, sums_agree
    names += 1
    items = item.get("items", [])
    if item["kind"] == "folder" and sum(child["bytes"] for child in items) != item["bytes"]:
        sums_agree = False
    for child in items: walk(child)
walk(root)
print(root["disk_bytes"], names, "ok" if root["name"] == sys.argv[2] and sums_agree else "wrong")
PY
)"
rm -rf "$tree/Chain"
"$cli" folder-hogs --tree "$tree" >/dev/null 2>"$work/stderr"
check "--tree without --json is refused" 2 $?

check_that "--html writes a web page" "$cli" folder-hogs --all --html "$work/out.htm" "$tree"
check_that "the page holds the table" grep -q "<table border=1>" "$work/out.htm"
check_that "the page names the deepest folder" grep -q "$tree/Big/Deep/er" "$work/out.htm"

"$cli" folder-hogs --bogus "$tree" >"$work/stdout" 2>"$work/stderr"
check_that "a bad option fails" test $? -ne 0
check_that "a bad option is explained on stderr" grep -q 'Unknown option "--bogus"' "$work/stderr"
check_that "a bad option prints no result" test ! -s "$work/stdout"

"$cli" folder-hogs --html "$work/missing.htm" "$work/nowhere" >"$work/stdout" 2>"$work/stderr"
check_that "a missing folder fails" test $? -ne 0
check_that "a missing folder gets the program's message" grep -qx "Can't open drive $work/nowhere" "$work/stderr"
check_that "a missing folder writes no page" test ! -e "$work/missing.htm"

"$cli" folder-hogs --html >"$work/stdout" 2>"$work/stderr"
check_that "--html without a file fails" test $? -ne 0

check_that "--help lists folder-hogs" bash -c "\"$cli\" --help | grep -q '^  folder-hogs '"
check_that "folder-hogs --help tells --all" bash -c "\"$cli\" folder-hogs --help | grep -q '^  --all$'"

finish
