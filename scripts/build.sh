#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into ./build (or $BUILD_DIR); compiles through ccache when it is installed.
# TESSALY_WERROR=ON makes every warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
options=()
if command -v ccache >/dev/null 2>&1; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ -n "${TESSALY_WERROR:-}" ]; then options+=(-DTESSALY_WERROR="$TESSALY_WERROR"); fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${options[@]}" >/dev/null
cmake --build "$build_dir"
