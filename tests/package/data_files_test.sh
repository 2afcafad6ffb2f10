#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata pass their validators and agree with each other,
# with the program's version and with the Debian changelog.
# Arguments: the source tree, the application id, the version.
source "$1/tests/cli/cli_checks.sh" ""
data=$1/data
id=$2
version=$3

skip_without package desktop-file-validate appstreamcli

entry=$data/$id.desktop
metainfo=$data/$id.metainfo.xml
# Hints count too: two main categories are only a hint, yet put the program in two menus.
check "desktop-file-validate finds nothing" "" "$(desktop-file-validate "$entry" 2>&1)"
check_that "appstreamcli finds no error or warning" appstreamcli validate --no-net "$metainfo"

check "the desktop entry's icon" "Icon=$id" "$(grep '^Icon=' "$entry")"
check "the desktop entry starts the program" "Exec=tessaly" "$(grep '^Exec=' "$entry")"
check_that "the icon it names is there" test -s "$data/$id.svg"
check "the metadata's id" "<id>$id</id>" "$(grep -o '<id>[^<]*</id>' "$metainfo")"
check "the metadata launches the desktop entry" "$id.desktop" \
  "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"
check "the metadata's icon" "$id" "$(sed -n 's|.*<icon type="stock">\(.*\)</icon>.*|\1|p' "$metainfo")"
check "the newest release is this version" "$version" \
  "$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)"
check "the Debian changelog's newest entry is this version" "tessaly ($version)" \
  "$(head -n 1 "$data/debian/changelog" | cut -d ' ' -f 1-2)"
finish
