#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tessaly-cli remove --link: each marked copy of a plan's duplicate groups is replaced by a clone
# of (with --hard, on a file system without shared blocks: a hard link to) a copy that stays.
# The work folder's file system decides which; the clones themselves are tested on a btrfs image
# by the deletion tests.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
safe_harbor_built

tree=$work/tree
mkdir -p "$tree/a" "$tree/b"
head -c 300000 /dev/urandom > "$tree/a/photo.jpg"
cp "$tree/a/photo.jpg" "$tree/b/photo.jpg"
cp "$tree/a/photo.jpg" "$tree/b/photo-again.jpg"
"$cli" duplicates --match 7 --larger 0 --keep in:"$tree/a" --json "$tree" > "$work/plan.json"
check "the plan marks both copies in b" 2 "$(grep -o '"marked": *true' "$work/plan.json" | wc -l)"
inode() { stat -c %i "$1"; }
kept=$(inode "$tree/a/photo.jpg")

check_status_cases "$cli" \
  "2|--hard goes with --link.|remove --delete --hard $work/plan.json" \
  "2|Give one of --delete, --trash, --zip and --link.|remove --link --trash $work/plan.json"

out=$("$cli" remove --link --dry-run "$work/plan.json" 2>"$work/err")
check "the dry run tells what would be linked" "2 files (600000 bytes) would be linked" "$(tail -n 1 <<<"$out")"
check "the dry run touches nothing" "$kept" "$(inode "$tree/a/photo.jpg")"
check_that "the dry run leaves the copy its own file" test "$(inode "$tree/b/photo.jpg")" != "$kept"

if stat -f -c %T "$tree" | grep -qE '^(btrfs|xfs|bcachefs)$'; then
  "$cli" remove --link "$work/plan.json" >"$work/out" 2>"$work/err"
  check "clones: every copy linked" 0 $?
  check "the clones are files of their own" 1 "$(stat -c %h "$tree/a/photo.jpg")"
else
  "$cli" remove --link "$work/plan.json" >"$work/out" 2>"$work/err"
  check "without shared blocks nor --hard, the copies stay" 1 $?
  check "nothing was linked" "0 files (0 bytes) linked to a copy that stays" "$(cat "$work/out")"
  check_that "the reason is told" grep -qF "cannot share blocks between files" "$work/err"
  check_that "the copy is still its own file" test "$(inode "$tree/b/photo.jpg")" != "$kept"

  # An edit after the listing keeps that copy out.
  printf 'edited' >> "$tree/b/photo-again.jpg"
  "$cli" remove --link --hard "$work/plan.json" >"$work/out" 2>"$work/err"
  check "a run that left a changed copy exits 1" 1 $?
  check "one copy linked" "1 files (300000 bytes) linked to a copy that stays" "$(cat "$work/out")"
  check "the linked copy is the kept file" "$kept" "$(inode "$tree/b/photo.jpg")"
  check "the changed copy is named" \
    "Left in place, it changed since it was listed - $tree/b/photo-again.jpg" "$(cat "$work/err")"
  check_that "the changed copy is its own file" test "$(inode "$tree/b/photo-again.jpg")" != "$kept"
fi
check_that "no temporary file is left" test -z "$(find "$tree" -name '.tessaly-link-*')"
check "the kept copy is untouched" "$kept" "$(inode "$tree/a/photo.jpg")"

# duplicates --link links what the search found, through the same removal: every file of a
# group but its first, each compared with it byte for byte, whatever the match mode.
found=$work/found
mkdir -p "$found/a" "$found/b" "$found/c"
head -c 5000 /dev/urandom > "$found/a/x"
cp "$found/a/x" "$found/b/x"
cp "$found/a/x" "$found/b/y"
head -c 5000 /dev/urandom > "$found/c/z"
first=$(inode "$found/a/x")
check_status_cases "$cli" \
  "2|--hard goes with --link.|duplicates --match 7 --hard $found" \
  "2|Give one of --delete, --trash and --link.|duplicates --match 7 --link --trash $found" \
  "2|go with the text output only|duplicates --match 7 --link --json $found"
out=$("$cli" duplicates --match 3 --larger 0 --link --dry-run "$found" 2>"$work/err")
check "the dry run of duplicates --link counts all but each group's first" \
  "3 files (15000 bytes) would be linked" "$(tail -n 1 <<<"$out")"
check_that "the dry run links nothing" test "$(inode "$found/b/x")" != "$first"
if stat -f -c %T "$found" | grep -qE '^(btrfs|xfs|bcachefs)$'; then
  "$cli" duplicates --match 3 --larger 0 --link "$found" >"$work/out" 2>"$work/err"
  check "a file of the same size but other bytes is left" 1 $?
  check "the copies are cloned" "2 files (10000 bytes) linked to a copy that stays" "$(tail -n 1 "$work/out")"
  check "the clones stay files of their own" 1 "$(stat -c %h "$found/a/x")"
else
  "$cli" duplicates --match 3 --larger 0 --link --hard "$found" >"$work/out" 2>"$work/err"
  check "a file of the same size but other bytes is left" 1 $?
  check "the copies are linked" "2 files (10000 bytes) linked to a copy that stays" "$(tail -n 1 "$work/out")"
  check "both copies are now the first file" "$first $first" "$(inode "$found/b/x") $(inode "$found/b/y")"
fi
check "the other bytes are named" \
  "Left in place, no copy of it that stays holds its contents any more - $found/c/z" "$(cat "$work/err")"
check_that "the file of other bytes is its own" test "$(inode "$found/c/z")" != "$first"

finish
