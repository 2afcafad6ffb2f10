#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures one window on a virtual X display: scripts/screenshot.sh [NAME [OUTPUT]].
# NAME is a window's scenario (scripts/screenshot.sh --list names them; "main" by default),
# OUTPUT the PNG file (docs/screenshots/NAME.png by default). Builds first when the program is
# not there yet. The desktop it shows on is set by the environment:
#   QT_SCALE_FACTOR=1.5          the window scaled
#   SCREEN=1366x768              the screen's size (1920x1200 by default)
#   PALETTE=dark                 a dark theme's colours
#   FONT_POINTS=11               the desktop font's size
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
program="$build_dir/src/app/shots/tessaly-shots"
name=${1:-main}

if [ ! -x "$program" ]; then
  scripts/install-deps.sh
  BUILD_DIR="$build_dir" scripts/build.sh
fi

if [ "$name" = "--list" ]; then
  exec "$program" --list -platform offscreen
fi
output=${2:-docs/screenshots/$name.png}

session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
# A fresh user: no settings, no safe harbor, nothing of the real user's touched.
export XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data" XDG_CACHE_HOME="$session/cache"

mkdir -p "$(dirname "$output")"
export TESSALY_SHOTS_PALETTE=${PALETTE:-} TESSALY_SHOTS_FONT_POINTS=${FONT_POINTS:-}
xvfb-run --auto-servernum --server-args="-screen 0 ${SCREEN:-1920x1200}x24 -dpi 96" \
  "$program" "$name" "$output" -platform xcb
