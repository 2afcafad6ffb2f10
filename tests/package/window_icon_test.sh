#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X display: its window carries the icon, drawn from the compiled-in SVG
# through Qt's SVG plugin, and the window class that the desktop entry's StartupWMClass names.
# Arguments: the source tree, the program.
source "$1/tests/cli/cli_checks.sh" ""
program=$2
skip_without test Xvfb xprop xwininfo

# A display of its own: Xvfb picks a free number and writes it once it accepts clients, which
# two displays started at once (as by xvfb-run --auto-servernum) cannot both get wrong.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 2>"$work/xvfb.log" &
xvfb=$!
exec 3>&-
while [ ! -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")

# Starts the program, waits until its window is mapped (for at most a minute, as a loaded
# machine may start it slowly), and reads the window's class and icon.
"$program" -platform xcb 2>"$work/program.log" &
pid=$!
window=""
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ] && kill -0 "$pid" 2>/dev/null; do
  window=$(xwininfo -root -tree | awk '/\("tessaly" / {print $1; exit}')
  if [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable; then break; fi
  sleep 0.1
done
properties=""
if [ -n "$window" ]; then properties=$(xprop -id "$window" WM_CLASS _NET_WM_ICON); fi
kill "$pid" 2>/dev/null
kill "$xvfb"
wait
if [ -z "$window" ]; then cat "$work/xvfb.log" "$work/program.log"; fi

wm_class=$(grep '^StartupWMClass=' "$1"/data/*.desktop | cut -d = -f 2)
check "the window class is the desktop entry's" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" \
  "$(grep '^WM_CLASS' <<<"$properties")"
check_that "the window carries an icon" grep -q '^_NET_WM_ICON(CARDINAL)' <<<"$properties"
check_that "the icon has a 32 x 32 picture" grep -q 'Icon (32 x 32)' <<<"$properties"
check_that "the icon has a 64 x 64 picture" grep -q 'Icon (64 x 64)' <<<"$properties"
finish
