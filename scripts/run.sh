#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the program alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
BUILD_TESTING=OFF scripts/build.sh tessaly
exec "${BUILD_DIR:-build}/src/app/tessaly/tessaly" "$@"
