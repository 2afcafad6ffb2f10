# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler's checks, once for the whole tree; CI turns the strict ones on (scripts/ci-checks.sh).
option(TESSALY_WERROR "Treat every compiler warning as an error" OFF)
set(TESSALY_SANITIZE "" CACHE STRING "Sanitizers every target is built with, as -fsanitize= names them (address,undefined or thread)")
option(TESSALY_FUZZ "Build the libFuzzer targets in fuzz/ (clang only; instruments every target for coverage)" OFF)
option(TESSALY_BENCHMARKS "Build the benchmark programs in bench/" ON)

# A designated initializer that leaves out members with defaults is how options are given here;
# GCC 12 would warn on each.
add_compile_options(-Wall -Wextra -Werror=return-type -Wno-missing-field-initializers)
if(TESSALY_WERROR)
  add_compile_options(-Werror)
endif()

# Connects name signals and slots by member pointer: every source first reads a header that takes the
# SIGNAL and SLOT macros away, so a string-based connect does not compile.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/cmake/member_pointer_connects.h)

if(TESSALY_SANITIZE)
  # Every report ends the program, so a test with a finding fails.
  add_compile_options(-fsanitize=${TESSALY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSALY_SANITIZE})
endif()

if(TESSALY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSALY_FUZZ needs clang (libFuzzer); configure with CMAKE_CXX_COMPILER=clang++-14")
  endif()
  # The libraries get libFuzzer's coverage; only the fuzz programs link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
