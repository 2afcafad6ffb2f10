#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named groups (build, test and package when none is named):
#   build    building and running the program (scripts/run.sh)
#   test     the tests, the benchmarks and the screenshots (scripts/test.sh)
#   package  making and checking the .deb (scripts/package.sh)
#   checks   the format check, the sanitizer builds and the fuzz runs (scripts/ci-checks.sh)
# Idempotent: packages that are already installed are skipped.
set -euo pipefail

build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libzip-dev zlib1g-dev libglib2.0-dev libxxhash-dev
  qt6-qpa-plugins libqt6svg6 fonts-dejavu-core fonts-liberation
)
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils imagemagick
  zip unzip python3 time bc btrfs-progs poppler-utils
  groff-base zsh fish
)
package_packages=(
  dpkg-dev file fakeroot lintian appstream desktop-file-utils
)
# The checks of scripts/ci-checks.sh: clang-format, clang with its sanitizer and libFuzzer
# runtimes, and llvm-symbolizer for reports that name file and line.
check_packages=(clang-format-14 clang-14 libclang-rt-14-dev llvm-14)

groups=("$@")
if [ ${#groups[@]} -eq 0 ]; then groups=(build test package); fi
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    build) packages+=("${build_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    checks) packages+=("${check_packages[@]}") ;;
    *) echo "install-deps.sh: unknown group '$group' (build, test, package or checks)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
