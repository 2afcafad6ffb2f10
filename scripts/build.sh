#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into ./build (or $BUILD_DIR); compiles through ccache when it is installed.
# Arguments name the targets to build (all by default); BUILD_TESTING=OFF leaves out the tests,
# the benchmarks and the screenshot tool, and with them GoogleTest. TESSALY_WERROR=ON makes every
# warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
options=()
if command -v ccache >/dev/null 2>&1; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ -n "${TESSALY_WERROR:-}" ]; then options+=(-DTESSALY_WERROR="$TESSALY_WERROR"); fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DBUILD_TESTING=${BUILD_TESTING:-ON} "${options[@]}" >/dev/null
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
cmake --build "$build_dir" "${targets[@]}"
