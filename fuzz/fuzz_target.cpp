// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry for one check of fuzz/checks/checks.h, named by TESSALY_FUZZ_CHECK.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList problems = tessaly::fuzz::TESSALY_FUZZ_CHECK(QByteArrayView(data, qsizetype(size)));
  if (problems.isEmpty()) return 0;
  for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
  std::abort();
}
