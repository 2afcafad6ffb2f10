#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test package
BUILD_TESTING=ON scripts/build.sh
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)"
