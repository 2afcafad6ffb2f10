#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-package/ (or $PACKAGE_BUILD_DIR) without the tests, then
# checks it as a distribution would: lintian on the .deb, and the AppStream and desktop-entry
# validators on the files it installs. Fails on any error; prints the .deb's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build package
build_dir=${PACKAGE_BUILD_DIR:-build-package}

# Debian's hardening flags (fortified calls, stack protector, read-only relocations, bind now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "${launcher[@]}" >/dev/null
cmake --build "$build_dir"
rm -f "$build_dir"/tessaly_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/tessaly_*.deb)

echo "lintian $deb"
lintian --fail-on error "$deb"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
for metainfo in "$contents"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo"
done
for entry in "$contents"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
done
echo "Package: $deb"
