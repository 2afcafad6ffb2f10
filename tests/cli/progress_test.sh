#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Progress on a terminal: one line on stderr with the phase, files and bytes, redrawn in place
# and cleared at the end; --quiet and a stderr that is no terminal show none.
set -u
source "$(dirname "$0")/cli_checks.sh" "$1"

tree=$work/tree
mkdir -p "$tree/sub"
python3 -c '
import sys
data = bytes(range(256)) * 1600
for name in ("a", "b", "sub/c"):
    open(sys.argv[1] + "/" + name, "wb").write(data)' "$tree"

# Runs the command with stderr on a pseudo-terminal; prints what the terminal received.
on_terminal() {
  python3 - "$@" <<'PY'
import os, pty, subprocess, sys
master, slave = pty.openpty()
run = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=slave)
os.close(slave)
received = b""
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:
        break
    if not chunk:
        break
    received += chunk
run.wait()
sys.stdout.write(repr(received))
PY
}

shown=$(on_terminal "$cli" duplicates --match 7 --larger 1 --unit bytes "$tree")
check_that "the walk's line names its phase, files, bytes and folder" \
  grep -qF "\\r\\x1b[KReading: 0 files, 0 bytes: $tree" <<<"$shown"
check_that "each phase of the comparison gets its line" grep -qF "\\r\\x1b[KComparing byte by byte: " <<<"$shown"
check_that "the line is cleared at the end" grep -q '\\r\\x1b\[K.$' <<<"$shown"

check "--quiet shows nothing" "b''" "$(on_terminal "$cli" duplicates --quiet --match 7 "$tree")"
"$cli" duplicates --match 7 --larger 1 --unit bytes "$tree" >/dev/null 2>"$work/stderr"
check_that "a stderr that is no terminal gets no progress" test ! -s "$work/stderr"

finish
