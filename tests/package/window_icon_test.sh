#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X display: its window carries the icon, drawn from the compiled-in SVG
# through Qt's SVG plugin, and the window class that the desktop entry's StartupWMClass names.
# Arguments: the source tree, the program.
source "$1/tests/cli/cli_checks.sh" ""
program=$2
skip_without test xvfb-run xprop xwininfo

# Runs on the display: starts the program, waits until its window is mapped (for at most a
# minute, as a loaded machine may start it slowly), prints the window's class and icon.
probe() {
  "$1" -platform xcb &
  local pid=$! window="" deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
    window=$(xwininfo -root -tree | awk '/\("tessaly" / {print $1; exit}')
    if [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable; then break; fi
    sleep 0.1
  done
  if [ -n "$window" ]; then xprop -id "$window" WM_CLASS _NET_WM_ICON; fi
  kill "$pid"
}
# xvfb-run is a POSIX shell script, which drops exported functions: the function goes as text.
properties=$(xvfb-run --auto-servernum bash -c "$(declare -f probe); probe \"\$0\"" "$program" 2>"$work/display.log")
if ! grep -q '^WM_CLASS' <<<"$properties"; then cat "$work/display.log"; fi

wm_class=$(grep '^StartupWMClass=' "$1"/data/*.desktop | cut -d = -f 2)
check "the window class is the desktop entry's" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" \
  "$(grep '^WM_CLASS' <<<"$properties")"
check_that "the window carries an icon" grep -q '^_NET_WM_ICON(CARDINAL)' <<<"$properties"
check_that "the icon has a 32 x 32 picture" grep -q 'Icon (32 x 32)' <<<"$properties"
check_that "the icon has a 64 x 64 picture" grep -q 'Icon (64 x 64)' <<<"$properties"
finish
