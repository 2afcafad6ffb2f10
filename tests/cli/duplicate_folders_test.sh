#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli duplicates --match folders: folders holding the same tree, listed once at the
# highest level, as text, JSON and NUL-ended paths; refused with the options that remove files.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
for top in a b c; do
  mkdir -p "$tree/$top/songs/live"
  head -c 3000 /dev/zero > "$tree/$top/songs/one.ogg"
  printf 'live' > "$tree/$top/songs/live/two.ogg"
  printf 'notes' > "$tree/$top/notes.txt"
done
printf 'NOTES' > "$tree/c/notes.txt"  # one byte of c differs: only its songs are a copy

out=$("$cli" duplicates --match folders --larger 0 "$tree")
check "exit code" 0 $?
check "heading row" $'Group\tFilename\tSize\tModified\tTime\tAccess\tFolder\tType' "$(head -n 1 <<<"$out")"
check "a and b at the top, c's songs with the songs of both, nothing deeper" \
  "1 a $tree 3009 Folder of 3 files|1 b $tree 3009 Folder of 3 files|2 songs $tree/a 3004 Folder of 2 files|2 songs $tree/b 3004 Folder of 2 files|2 songs $tree/c 3004 Folder of 2 files" \
  "$(tail -n +2 <<<"$out" | awk -F'\t' '{printf "%s%s %s %s %s %s", (NR > 1 ? "|" : ""), $1, $2, $7, $3, $8}')"
check "--match 8 is the same mode" "$out" "$("$cli" duplicates --match 8 --larger 0 "$tree")"
check "--match same-folders is the same mode" "$out" "$("$cli" duplicates --match same-folders --larger 0 "$tree")"

# The size condition picks folders by their total.
out=$("$cli" duplicates --match folders --larger 3005 --unit bytes "$tree")
check "only the larger trees" "$tree/a $tree/b" "$(tail -n +2 <<<"$out" | awk -F'\t' '{printf "%s%s/%s", (NR > 1 ? " " : ""), $7, $2}')"

"$cli" duplicates --match folders --larger 0 --json "$tree" > "$work/folders.json"
check "JSON: the groups of folders with their totals" \
  "same-folders True|1 $tree/a 3009 3 2|1 $tree/b 3009 3 2|2 $tree/a/songs 3004 2 1|2 $tree/b/songs 3004 2 1|2 $tree/c/songs 3004 2 1" \
  "$(python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
rows = ["%s %s" % (d["match"], d["verified"])]
for g in d["groups"]:
    for f in g["folders"]:
        rows.append("%d %s %d %d %d" % (g["id"], f["path"], f["bytes"], f["files"], f["folders"]))
print("|".join(rows))' "$work/folders.json")"

check "--null: each folder's path, each group ended by one more NUL" \
  "$tree/a|$tree/b||$tree/a/songs|$tree/b/songs|$tree/c/songs||" \
  "$("$cli" duplicates --match folders --larger 0 --null "$tree" | tr '\0' '|')"

# A link beside the files leaves its folder, and every folder above it, nobody's copy; the
# folders below it are still copies.
ln -s one.ogg "$tree/b/songs/link"
check "a link beside the files breaks the copy" \
  "$tree/a/songs|$tree/c/songs||$tree/a/songs/live|$tree/b/songs/live|$tree/c/songs/live||" \
  "$("$cli" duplicates --match folders --larger 0 --null "$tree" | tr '\0' '|')"

check_status_cases "$cli" \
  "2|mark and remove files|duplicates --match folders --keep first $tree" \
  "2|mark and remove files|duplicates --match folders --delete $tree" \
  "2|--match needs a number from 0 to 8|duplicates --match 9 $tree"

finish
