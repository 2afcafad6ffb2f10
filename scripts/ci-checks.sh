#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks CI runs (.ci/run): scripts/ci-checks.sh [STEP...]
#   format    clang-format and the SPDX lines (scripts/check-format.sh)
#   gcc       the normal build (GCC) with warnings as errors, and the test suite (scripts/test.sh)
#   sanitize  clang build with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as
#             errors, and the whole test suite under it (build-asan/)
#   tsan      ThreadSanitizer build of the content search, walk and archive tests and their run (build-tsan/)
#   fuzz      each fuzz target for FUZZ_SECONDS (60) from its seeds (needs the sanitize build)
# With no STEP, all of them in this order. Each step prints a heading and its time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fuzz_seconds=${FUZZ_SECONDS:-60}
clang=${CLANG:-clang++-14}
asan_dir=${ASAN_BUILD_DIR:-build-asan}
tsan_dir=${TSAN_BUILD_DIR:-build-tsan}
llvm_bin=/usr/lib/llvm-14/bin

# Every finding fails: ASan and UBSan end the program at the first report, LSan reports leaks at
# exit, and the exit code fails the test. Suppressions name third-party code only.
# strict_string_checks stays off: it reports libxkbcommon's valid strndup of a buffer without a NUL.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/scripts/sanitizers/ubsan.supp:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/sanitizers/tsan.supp:${TSAN_OPTIONS:-}"
if [ -x "$llvm_bin/llvm-symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH="$llvm_bin/llvm-symbolizer" TSAN_SYMBOLIZER_PATH="$llvm_bin/llvm-symbolizer"
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

# The sanitizer builds: clang, -O1 with line tables only (reports name file and line, the build
# stays small), assertions on, no benchmarks.
configure_clang() {
  local dir=$1 sanitizers=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$clang" "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DTESSALY_SANITIZE="$sanitizers" -DTESSALY_WERROR=ON -DTESSALY_BENCHMARKS=OFF "$@" >/dev/null
}

step_format() {
  scripts/check-format.sh
}

step_gcc() {
  TESSALY_WERROR=ON scripts/test.sh
}

step_sanitize() {
  configure_clang "$asan_dir" address,undefined -DTESSALY_FUZZ=ON
  cmake --build "$asan_dir"
  (cd "$asan_dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)")
}

step_tsan() {
  configure_clang "$tsan_dir" thread
  cmake --build "$tsan_dir" --target test_search test_walk test_archive
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$tsan_dir/tests/search/test_search" --gtest_brief=1
  # The btrfs test runs mkfs and mount through fork, which trips a check of ThreadSanitizer's own.
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$tsan_dir/tests/walk/test_walk" --gtest_brief=1 --gtest_filter='-*Btrfs*'
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$tsan_dir/tests/archive/test_archive" --gtest_brief=1
}

step_fuzz() {
  local artifacts="$asan_dir/fuzz-artifacts"
  mkdir -p "$artifacts"
  for seeds in fuzz/*/seeds; do
    local name
    name=$(basename "$(dirname "$seeds")")
    local program="$asan_dir/fuzz/fuzz_$name"
    if [ ! -x "$program" ]; then
      echo "$program is missing: run the sanitize step first" >&2
      return 1
    fi
    # New inputs go to a scratch corpus; the seeds in the tree stay as they are.
    local corpus
    corpus=$(mktemp -d)
    cp "$seeds"/* "$corpus"/
    echo "-- fuzz_$name for ${fuzz_seconds}s from $(ls "$seeds" | wc -l) seeds"
    local log="$artifacts/$name.log" status=0
    "$program" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$corpus" >"$log" 2>&1 || status=$?
    rm -rf "$corpus"
    # Without libFuzzer's progress lines: the final figures, and any report in full.
    grep -v '^#[0-9]' "$log" || true
    if [ $status -ne 0 ]; then
      echo "fuzz_$name found a fault; the input is in $artifacts (keep it in fuzz/$name/regressions once mended)" >&2
      return 1
    fi
  done
}

steps=("$@")
if [ ${#steps[@]} -eq 0 ]; then steps=(format gcc sanitize tsan fuzz); fi
declare -A titles=(
  [format]="Format check (clang-format, SPDX lines)"
  [gcc]="GCC build with warnings as errors, and the test suite"
  [sanitize]="Clang build with AddressSanitizer and UndefinedBehaviorSanitizer, and the test suite under it"
  [tsan]="ThreadSanitizer build and run of the content search, walk and archive tests"
  [fuzz]="Fuzz runs (${fuzz_seconds}s per target)"
)
for step in "${steps[@]}"; do
  if [ -z "${titles[$step]:-}" ]; then
    echo "Unknown step: $step (format, gcc, sanitize, tsan, fuzz)" >&2
    exit 2
  fi
  echo
  echo "==== ${titles[$step]} ===="
  started=$SECONDS
  "step_$step"
  echo "==== passed: $step in $(((SECONDS - started) / 60))m$(((SECONDS - started) % 60))s ===="
done
