// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace tessaly::testkit {

// A small tree where the length of the files and the space they take on the disk part ways.
struct DiskTreeCase {
  const char* what;
  std::function<void(TempTree&)> make;
};

// Hard links in one folder and across two, a sparse file, a file of one byte, a thousand
// symbolic links, a thousand hard links, empty folders, a hidden folder with a large file.
std::vector<DiskTreeCase> diskTreeCases();

// The test name of a case: its words joined by underscores.
std::string diskTreeCaseName(const ::testing::TestParamInfo<DiskTreeCase>& info);

}  // namespace tessaly::testkit
