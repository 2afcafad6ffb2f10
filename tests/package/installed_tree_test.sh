#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A stripped install into a temporary prefix: the programs, the desktop files under the
# application id, and a manual whose every link and picture resolves where it is installed.
# Arguments: the source tree, cmake, the build tree, the application id.
source "$1/tests/cli/cli_checks.sh" ""
cmake=$2
build=$3
id=$4
prefix=$work/prefix

check_that "the install with --strip succeeds" \
  "$cmake" --install "$build" --prefix "$prefix" --strip >"$work/install.log"
for program in tessaly tessaly-cli; do
  check_that "$program is installed" test -x "$prefix/bin/$program"
  check "$program carries no debugging sections" "" \
    "$(readelf -S "$prefix/bin/$program" 2>&1 | grep -o '\.debug_[a-z]*' | head -n 1)"
done
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" share/doc/tessaly/copyright share/doc/tessaly/changelog.gz \
  share/tessaly/manual/index.html; do
  check_that "$file is installed" test -s "$prefix/$file"
done

# Every local link and picture of every installed page, without its anchor.
manual=$prefix/share/tessaly/manual
missing=()
for page in "$manual"/*.html; do
  while read -r target; do
    if [ ! -e "$manual/$target" ]; then missing+=("$(basename "$page") -> $target"); fi
  done < <(grep -o -E '(src|href)="[^"#:]+' "$page" | cut -d '"' -f 2)
done
check "no page of the installed manual points at a missing file" "" "${missing[*]}"
check_that "the manual shows its pictures" grep -q -E 'src="[^"]+\.png"' "$manual"/*.html
finish
