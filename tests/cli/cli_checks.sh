# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every tessaly-cli test script: $1 is the program. Gives a work folder that is
# removed at exit, XDG folders inside it, and the checks that count failures.
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
failures=0

check() {  # description, expected, actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; echo "  expected: $2"; echo "  actual:   $3"; failures=$((failures + 1))
  fi
}

check_that() {  # description, then a command that must succeed
  local what="$1"; shift
  if ! "$@"; then echo "FAIL: $what"; failures=$((failures + 1)); fi
}

# Skips the test (CTest's SKIP_RETURN_CODE 77) unless every tool is installed.
skip_without() {  # the install-deps.sh group that installs them, then the tools
  local group=$1 tool; shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh $group installs it)"
      exit 77
    fi
  done
}

# Runs each case "STATUS|MESSAGE|ARGUMENTS" of the program: the exit status must be STATUS and
# stderr must hold MESSAGE (when given); a refusal (2) writes nothing on stdout.
check_status_cases() {  # program, cases...
  local program=$1 entry expected message arguments status; shift
  for entry in "$@"; do
    IFS='|' read -r expected message arguments <<<"$entry"
    # shellcheck disable=SC2086
    "$program" $arguments >"$work/stdout" 2>"$work/stderr"
    status=$?
    check "exit status of ${program##*/} $arguments" "$expected" "$status"
    if [[ -n $message ]]; then
      check_that "${program##*/} $arguments says: $message" grep -qF -- "$message" "$work/stderr"
    fi
    if [[ $expected == 2 ]]; then check_that "${program##*/} $arguments writes nothing" test ! -s "$work/stdout"; fi
  done
}

finish() { exit $((failures > 0)); }

# Removals refuse to run until the safe harbor list exists: one entry outside the work folder.
safe_harbor_built() {
  mkdir -p "$XDG_DATA_HOME/tessaly"
  printf '/nonexistent-harbor/\r\n' > "$XDG_DATA_HOME/tessaly/folders.txt"
}
