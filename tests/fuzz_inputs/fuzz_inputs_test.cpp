// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/checks/checks.h"

namespace tessaly::fuzz {
namespace {

struct FuzzTarget {
  const char* folder;
  QStringList (*problems)(QByteArrayView input);
};

const FuzzTarget kTargets[] = {
    {"version_resource", versionResourceProblems},
    {"zip_extraction", zipExtractionProblems},
    {"viewer_lines", viewerLinesProblems},
};

class FuzzInputsTest : public ::testing::TestWithParam<FuzzTarget> {};

// The seeds, and every input a fuzzer once found a fault with (kept in regressions/ after the
// fault was mended), pass the target's checks.
TEST_P(FuzzInputsTest, EveryStoredInputPassesTheChecks) {
  const FuzzTarget& target = GetParam();
  const QDir folder(QStringLiteral(TESSALY_FUZZ_INPUTS "/") + QLatin1String(target.folder));
  int inputs = 0;
  for (const char* kind : {"seeds", "regressions"}) {
    const QDir stored(folder.filePath(QLatin1String(kind)));
    for (const QString& name : stored.entryList(QDir::Files, QDir::Name)) {
      QFile file(stored.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
      const QStringList problems = target.problems(file.readAll());
      EXPECT_TRUE(problems.isEmpty()) << kind << '/' << qPrintable(name) << ": " << qPrintable(problems.join(u'\n'));
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no stored inputs in " << qPrintable(folder.path());
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputsTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                           return std::string(info.param.folder);
                         });

}  // namespace
}  // namespace tessaly::fuzz
