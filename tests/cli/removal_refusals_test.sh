#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every removal of tessaly-cli refuses as the windows do while the safe harbor list is missing,
# and `safe-harbor --build` makes it; duplicates are removed only when proven by their contents.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
mkdir -p "$tree/a" "$tree/b" "$work/archives"
echo "alpha" > "$tree/a/notes.txt"
echo "bravo" > "$tree/b/notes.txt"

refusals=(
  "duplicates --match 7 --keep first --delete $tree"
  "duplicates --match 7 --keep first --trash $tree"
  "zip-delete --tag T --folder $work/archives $tree/a/notes.txt"
  "clean-folder --delete --yes $tree/b"
)
for command in "${refusals[@]}"; do
  $cli $command >/dev/null 2>"$work/err"
  check "refused without a safe harbor list: $command" 2 $?
  check_that "the refusal says how to build it: $command" grep -q "Run tessaly-cli safe-harbor --build" "$work/err"
done
check "nothing was removed" 2 "$(find "$tree" -type f | wc -l)"

mkdir -p "$XDG_DATA_HOME/tessaly"
printf '%s\r\n' "/opt/kept-by-build/*.*" "/dropped-by-build/" > "$XDG_DATA_HOME/tessaly/folders.txt"
out=$("$cli" safe-harbor --build)
check "the build succeeds" 0 $?
check_that "it says where the list is" grep -q "folders in $XDG_DATA_HOME/tessaly/folders.txt$" <<<"$out"
check_that "an entry with *.* stays" grep -q "^/opt/kept-by-build/\*\.\*.$" "$XDG_DATA_HOME/tessaly/folders.txt"
check_that "another entry is dropped" test -z "$(grep "dropped-by-build" "$XDG_DATA_HOME/tessaly/folders.txt")"
"$cli" safe-harbor >/dev/null 2>&1
check "safe-harbor without --build is a usage error" 2 $?

# Same name, other bytes: the default match pairs them, and removing one would lose data.
"$cli" duplicates --larger 1 --unit bytes --keep first --trash "$tree" >/dev/null 2>"$work/err"
check "removing duplicates not proven by their contents is refused" 2 $?
check_that "the refusal names --match 7 and --unverified" grep -q -- "--match 7.*--unverified" "$work/err"
check "both files stay" 2 "$(find "$tree" -type f | wc -l)"
out=$("$cli" duplicates --larger 1 --unit bytes --keep first --trash --unverified "$tree" 2>/dev/null)
check "--unverified removes them all the same" 0 $?
check "one of the two went to the trash" "1 files (6 bytes) moved to the trash" "$(tail -n 1 <<<"$out")"

finish
