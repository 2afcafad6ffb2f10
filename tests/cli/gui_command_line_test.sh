#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program on the command line: --help and --version answer without a display; a
# wrong command line and a folder that cannot be opened are refused before any window shows.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"
tessaly=$4

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${no_display[@]}" "$tessaly" --help)
check "--help without a display" 0 $?
check "--help gives the usage" "Usage: tessaly [OPTION]... [FOLDER]" "$(head -n 1 <<<"$out")"
check_that "--help tells FOLDER" grep -q "Opens folder hogs on the folder" <<<"$out"
check "--version without a display" "tessaly 3.1 (Tessaly 99)" "$("${no_display[@]}" "$tessaly" --version)"

export QT_QPA_PLATFORM=offscreen
# status | what stderr says | arguments
cases=(
  "2|Unknown option \"--bogus\". Usage: tessaly [OPTION]... [FOLDER]|--bogus"
  "2|Give one folder.|$work $work"
  "2|Can't open drive $work/nowhere|$work/nowhere"
)
check_status_cases "$tessaly" "${cases[@]}"

finish
