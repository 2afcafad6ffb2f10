#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --dry-run on every subcommand that removes files: it says what would go and touches nothing,
# and it refuses as the real run does.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
export HOME=$work/home
tree=$work/tree
mkdir -p "$HOME" "$tree/a" "$tree/b" "$work/archives"
head -c 300000 /dev/urandom > "$tree/a/copy"
cp "$tree/a/copy" "$tree/b/copy"
echo other > "$tree/a/note.txt"
safe_harbor_built
listing() { find "$tree" "$work/archives" "$XDG_DATA_HOME" -printf '%p %s %T@\n' | sort; }
listing_before=$(listing)

# expected status | text stdout holds (a fixed string) | arguments
cases=(
  "0|$tree/b/copy	300000|duplicates --match 7 --keep first --delete --dry-run $tree"
  "0|1 files (300000 bytes) would be removed|duplicates --match 7 --keep first --trash --dry-run $tree"
  "0|2 files (300006 bytes) would be removed|zip-delete --tag T --folder $work/archives --dry-run $tree/a/copy $tree/a/note.txt"
  "0|$tree would be deleted, freeing up to|clean-folder --delete --dry-run $tree"
  "0|would go to the trash, which frees nothing until it is emptied|clean-folder --trash --dry-run $tree"
  "0|$tree would be zipped and left in place|clean-folder --zip --keep-files --dry-run $tree"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected said arguments <<<"$entry"
  # shellcheck disable=SC2086
  "$cli" $arguments >"$work/stdout" 2>"$work/stderr"
  check "exit status of $arguments" "$expected" "$?"
  check_that "$arguments says: $said" grep -qF -- "$said" "$work/stdout"
done
check "the dry runs touched nothing" "$listing_before" "$(listing)"

# A dry run refuses what the run would refuse.
check_status_cases "$cli" "2|--dry-run goes with --delete, --trash or --link.|duplicates --match 7 --dry-run $tree"
"$cli" duplicates --match 7 --delete --dry-run "$tree" >/dev/null 2>"$work/stderr"
check "a dry run that would leave no copy is refused" 2 $?
check_that "the refusal says so" grep -qF "not one copy of them would be left" "$work/stderr"
check "the refused dry runs touched nothing" "$listing_before" "$(listing)"

finish
