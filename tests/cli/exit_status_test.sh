#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Exit status: 0 done, 1 done but something failed or was left (the message names what), 2 a
# wrong command line or a refusal, with nothing done.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
mkdir -p "$tree/a" "$tree/b"
head -c 300000 /dev/zero > "$tree/a/x"
head -c 300000 /dev/zero > "$tree/b/x"
missing=$work/nonexistent

# expected status | what stderr holds (a fixed string; empty: anything) | arguments
cases=(
  "0||file-hogs $tree"
  "0|No files found.|quick-clean $tree"
  "1|Can't open drive $missing|quick-clean $missing"
  "1|Can't open drive $missing|file-hogs $missing"
  "1|Can't open drive $missing|duplicates $tree $missing"
  "1|Can't open drive $missing|files-accessed --modified --on-or-after 2000-01-01 $missing"
  "1|Can't open drive $missing|folder-hogs $missing"
  "1|Can't open drive $missing|stats $missing"
  "1|Cannot find the file $missing|details $tree/a/x $missing"
  "1|Cannot read the file $missing|crc $missing"
  "1|No files found to clear|cache-files --days 100 $tree/a"
  "2|Unknown option \"--bogus\".|file-hogs --bogus $tree"
  "2|Unknown command \"bogus\".|bogus"
  "2|No command given.|"
  "2|Give one of --json and -0.|file-hogs --json -0 $tree"
  "2|--human goes with the text output only.|file-hogs --json --human $tree"
  "2|The option \"--between\" needs 2 values (N M).|duplicates --between 1"
  "2|No folder given.|stats"
  "2|--delete, --trash and --link go with the text output only|duplicates --json --delete $tree"
  "2|Cannot delete the root folder!|clean-folder --delete /"
  "2|--delete and --trash remove only duplicates proven by their contents|duplicates --trash $tree"
  "2|The Safe Harbor list of folders/files not to delete has not been created yet.|duplicates --match 7 --trash $tree"
)
check_status_cases "$cli" "${cases[@]}"
safe_harbor_built
"$cli" duplicates --match 7 --trash "$tree" >"$work/stdout" 2>"$work/stderr"
check "a removal that would leave no copy is refused" 2 $?
check_that "the refusal says so" grep -qF "Nothing was removed: every file of these duplicate groups would go" \
  "$work/stderr"
check "nothing was removed by the refusals" 2 "$(find "$tree" -type f | wc -l)"

finish
