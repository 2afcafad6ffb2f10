#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, when a C++ source is not as clang-format (.clang-format) would write it
# or does not begin with the two SPDX lines. Checks the files git knows: scripts/check-format.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: $clang_format is not installed (scripts/install-deps.sh checks installs it)" >&2
  exit 2
fi

spdx_lines=$'// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers\n// SPDX-License-Identifier: GPL-3.0-or-later'

if [ $# -gt 0 ]; then
  files=("$@")
else
  # Files deleted in the working tree but not yet in the index are skipped.
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' | while read -r file; do [ -f "$file" ] && echo "$file"; done)
fi

# One clang-format run for all files; each would-be change is reported as "FILE:LINE:COL: warning: ...".
# Without --Werror it exits non-zero only when it cannot run (a missing file, a broken .clang-format).
if ! report=$("$clang_format" --style=file --dry-run "${files[@]}" 2>&1); then
  echo "$report" >&2
  echo "check-format: $clang_format failed" >&2
  exit 2
fi
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: .*/\1/p' <<<"$report" | sort -u)
without_spdx=()
for file in "${files[@]}"; do
  if [ "$(head -n 2 "$file")" != "$spdx_lines" ]; then
    without_spdx+=("$file")
  fi
done

status=0
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "clang-format would change these files (run: $clang_format -i FILE):"
  printf '  %s\n' "${unformatted[@]}"
  status=1
fi
if [ ${#without_spdx[@]} -gt 0 ]; then
  echo "These files do not begin with the two SPDX lines:"
  printf '  %s\n' "${without_spdx[@]}"
  status=1
fi
if [ $status -eq 0 ]; then
  echo "Format check: ${#files[@]} files formatted, each with its SPDX lines."
fi
exit $status
