#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The text output is the same under every locale: numbers without separators, ISO dates,
# 24-hour times, English type names; --human asks for the user's own formats.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
mkdir -p "$tree/a" "$tree/b"
for folder in a b; do
  head -c 1234567 /dev/zero > "$tree/$folder/report.pdf"
  head -c 2000 /dev/zero > "$tree/$folder/notes.tmp"
done
touch -d '2026-12-13 19:21:28' "$tree"/*/*
mkdir "$work/cache"
cp "$tree/a/report.pdf" "$work/cache/entry"
touch -a -d '2020-01-02 03:04:05' "$work/cache/entry"

listings=(
  "file-hogs $tree"
  "duplicates --match 3 --larger 1 --unit bytes $tree"
  "files-accessed --modified --on-or-after 2026-01-01 $tree"
  "quick-clean $tree"
  "folder-hogs --all $tree"
  "stats $tree/a"
  "details $tree/a/report.pdf"
  "cache-files $work/cache"
)
for listing in "${listings[@]}"; do
  # shellcheck disable=SC2086
  LC_ALL=C "$cli" $listing >"$work/c" 2>&1
  for locale in de_DE.UTF-8 ar_EG.UTF-8 en_US.UTF-8; do
    # shellcheck disable=SC2086
    LC_ALL=$locale LANG=$locale LANGUAGE=${locale%%.*} "$cli" $listing >"$work/other" 2>&1
    check_that "${listing%% *} writes the same under $locale as under C" cmp -s "$work/c" "$work/other"
  done
done

out=$(LC_ALL=de_DE.UTF-8 "$cli" file-hogs "$tree/a")
check "script form: bytes, ISO date, 24-hour time" "1234567 2026-12-13 19:21:28" \
  "$(tail -n +2 <<<"$out" | head -n 1 | cut -f1-3 | tr '\t' ' ')"
check "the type in English" "PDF document" "$(tail -n +2 <<<"$out" | head -n 1 | cut -f6)"
out=$(LC_ALL=de_DE.UTF-8 "$cli" file-hogs --human "$tree/a")
check "--human: the German thousands separator and date" "1.234.567 13.12.2026" \
  "$(tail -n +2 <<<"$out" | head -n 1 | cut -f1,2 | tr '\t' ' ')"
out=$(LC_ALL=de_DE.UTF-8 "$cli" stats "$tree/a")
check "stats: plain numbers" "1234567" "$(awk -F'\t' '$1 == ".PDF" {print $3}' <<<"$out")"

finish
