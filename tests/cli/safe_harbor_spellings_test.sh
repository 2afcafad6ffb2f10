#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A folder of the safe harbor keeps its protection whatever path reaches it: through a link, and
# (as root, in a mount namespace of its own) through a bind mount, in zip-delete, duplicates
# --delete and clean-folder.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
export HOME=$work/home
mkdir -p "$HOME" "$work/archives" "$XDG_DATA_HOME/tessaly" "$work/tree/data/keep" "$work/tree/data/free"
printf '%s\r\n' "$work/tree/data/keep/" > "$XDG_DATA_HOME/tessaly/folders.txt"

fill() {  # fresh files: one protected, one free, with equal contents
  echo same > "$work/tree/data/keep/dup.txt"
  echo same > "$work/tree/data/free/dup.txt"
}

# Each removal, reached through the path given; the protected file must stay every time.
removals() {  # base path that shows the data folder
  local base=$1
  fill
  "$cli" zip-delete --tag TempClean --folder "$work/archives" "$base/keep/dup.txt" "$base/free/dup.txt" >/dev/null 2>&1
  check "zip-delete through $base: the protected file makes the run fail" 1 $?
  check_that "zip-delete through $base keeps the protected file" test -f "$work/tree/data/keep/dup.txt"
  check_that "zip-delete through $base removes the free file" test ! -e "$work/tree/data/free/dup.txt"
  fill
  "$cli" duplicates --match 7 --larger 0 --unit bytes --delete --all-copies "$base" >/dev/null 2>&1
  check "duplicates --delete through $base: the protected file makes the run fail" 1 $?
  check_that "duplicates --delete through $base keeps the protected file" test -f "$work/tree/data/keep/dup.txt"
  check_that "duplicates --delete through $base removes the free file" test ! -e "$work/tree/data/free/dup.txt"
  fill
  "$cli" clean-folder --delete --yes "$base" >/dev/null 2>&1
  check_that "clean-folder through $base keeps the protected file" test -f "$work/tree/data/keep/dup.txt"
  check_that "clean-folder through $base removes the free file" test ! -e "$work/tree/data/free/dup.txt"
  mkdir -p "$work/tree/data/free"
}

ln -s "$work/tree" "$work/shortcut"
removals "$work/shortcut/data/keep/.."

if [ "$(id -u)" -ne 0 ] || ! unshare -m --propagation private true 2>/dev/null; then
  echo "SKIP: a bind mount needs root and a mount namespace"
  finish
fi
mkdir -p "$work/mnt"
export -f removals fill check check_that
export cli work failures
unshare -m --propagation private bash -c '
  mount --bind "$work/tree" "$work/mnt" || exit 3
  removals "$work/mnt/data"
  exit $((failures > 0))'
status=$?
check "the bind mount checks ran and passed" 0 $status
finish
